#pragma once

namespace zv {

void TapSound();
void TapButtonSound();
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
/// One of four sparkles.
void PlaySparkle();

}  // namespace zv
