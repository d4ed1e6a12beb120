/*
 * Plays praise from a timer, and spaces out rubbing sounds with one flag that a timer or endRub
 * clears.
 */
#include "levels/face_spa/SpaSounds.hpp"

namespace zv::face {
namespace {

void audioSound(const Praise& words) {
    sound().stopAllEffects();
    sound().play(words.jingle);
    sound().play(words.voice);
}

}  // namespace

void SpaSounds::praise(const Praise& words) {
    timers->scheduleOnce("audioSound", 0s, [words] { audioSound(words); });
}

void SpaSounds::rub(const char* file, SoundId& id) {
    if (!rubSoundBusy) id = sound().play(file);
    pauseRubbing();
}

void SpaSounds::pauseRubbing() {
    // Later calls do not extend the pause: one made 0.4 s in returns here, and the flag still
    // clears at 0.5 s.
    if (rubSoundBusy) return;
    rubSoundBusy = true;
    timers->scheduleOnce("soundReset", 0.5s, [this] { soundReset(); });
}

void SpaSounds::endRub(SoundId id) {
    soundReset();
    sound().stop(id);
}

}  // namespace zv::face
