#pragma once

// What the shell's screens remember from one to the next. It lasts for the run and is not stored.

namespace zv {

/// 1 to 11 once a tile has been tapped.
inline int whichLevelSelected = 0;
/// The level selection's page, 0 or 1.
inline int nextPrevCount = 0;
/// The main screen's switches for the music and the effect channel.
inline bool isPlayBackgroundMusic = true;
inline bool isPlayVocal = true;

/// The settings key of the vertical scale that every incoming screen gets.
inline constexpr const char* kScaleRatioKey = "Scale_Ratio";

}  // namespace zv
