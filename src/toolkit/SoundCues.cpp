/*
 * Starts the interface sounds by fixed file names through the shared player, and returns nothing
 * by which a caller could stop them.
 */
#include "toolkit/SoundCues.hpp"

#include "engine/audio/SoundPlayer.hpp"
#include "engine/core/RandomSource.hpp"
#include "toolkit/Builders.hpp"

namespace zv {

void TapSound() {
    sound().play("main panel tap.mp3");
}
void TapButtonSound() {
    sound().play("Other button.mp3");
}
void PopupOpenSound() {
    sound().play("window pop up open.mp3");
}
void PopupCloseSound() {
    sound().play("window pop up close.mp3");
}
void PutSound() {
    sound().play("put sound.mp3");
}
void ToolEntrySound() {
    sound().play("tool entry.mp3");
}
void PlaySparkle() {
    // `randomBelow(4)` gives 0 to 3, so the file numbers run from 2 to 5.
    sound().play(getFormatedString("Sparkle %d.mp3", 2 + randomBelow(4)));
}

}  // namespace zv
