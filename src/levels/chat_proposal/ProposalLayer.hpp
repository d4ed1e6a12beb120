#pragma once

#include "shell/GameScreen.hpp"

namespace zv {

/// What the proposal screen and its popups have in common: the global input switch, and their sounds.
class ProposalLayer : public GameScreen {
public:
    void Touch_Enable() { input().setEnabled(true); }
    void Touch_Disable() { input().setEnabled(false); }
    /// Switches input off for a time. A layer's later hold replaces its earlier one, be it shorter or longer.
    void HoldTouchOff(Seconds time) {
        Touch_Disable();
        scheduleOnce(&ProposalLayer::Touch_Enable, time);
    }

    static void Tap_Sound() { TapSound(); }
    static SoundId PlaySfx(const std::string& file) { return sound().play(file); }
    static SoundId PlayVocal(const std::string& file) { return sound().play(file); }

protected:
    static constexpr const char* kOpenSound = "pop up Window open.mp3";
    static constexpr const char* kCloseSound = "pop up Window close.mp3";

    /// Plays the first 0.4 s of a sound after a delay.
    void playBriefly(const char* file, Seconds delay) {
        run(chain(waitFor(delay), CCSoundAction::create(file, 0.4s, 0)));
    }
};

}  // namespace zv
