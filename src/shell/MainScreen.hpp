#pragma once

#include "engine/skeleton/SkeletalFigure.hpp"
#include "shell/GameScreen.hpp"

namespace zv {

/// The home screen: the title, the couple, the play button and the two sound switches.
class MainScreen : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<MainScreen>(); }
    bool init() override;

    /// Once in a run, makes every screen lower, to leave room for a banner.
    void ViewScaleFirstTime();

private:
    struct SoundSwitch;

    void addTitle();
    void addButtons();
    Picture* addSwitch(const SoundSwitch& kind, float y, Seconds delay);
    void addCouple();
    void addPrivacyCaption();

    void RandomAnimation();
    void Start_Vocal();
    void showMoreBtn();
    void Btn_Idle_Effect();
    void Title_Idle_Effect();

    bool onTouchesBegan(const Touch& touch, const Event& event) override;
    void onKeyReleased(int keyCode) override;
    bool isPressed(const Picture* button) const;
    void tickleCouple();
    void playJingle();
    void play();
    void share();
    static void flip(const SoundSwitch& kind, Picture* button);

    static const SoundSwitch kMusicSwitch;
    static const SoundSwitch kVoiceSwitch;

    ParticleSetup* MSParObj = nullptr;
    /// Busy while the couple answers a tap.
    Picture* backdrop = nullptr;
    Picture* titlePicture = nullptr;
    Picture* playButton = nullptr;
    Picture* soundButton = nullptr;
    Picture* voiceButton = nullptr;
    Picture* shareButton = nullptr;
    SkeletalFigure* couple = nullptr;
    /// Busy while the jingle plays.
    Picture* jingleMarker = nullptr;
    Caption* privacyCaption = nullptr;
};

}  // namespace zv
