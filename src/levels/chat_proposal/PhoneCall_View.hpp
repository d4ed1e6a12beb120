#pragma once

#include "levels/chat_proposal/ChatSpeaker.hpp"
#include "levels/common/ChainButtons.hpp"

namespace zv {

/// Level 1: the bride and the groom chat on the phone, and the player sends each line when it has been typed.
class PhoneCall_View : public GameScreen {
public:
    PhoneCall_View();
    static ScreenPtr createScene() { return makeScreen<PhoneCall_View>(); }
    bool init() override;

    /// These start the speaker's current line.
    void Girl_Story();
    void Boy_Story();
    void StartStory(Seconds start) { girl.play(start); }
    void StartStory1(Seconds start) { boy.play(start); }
    void Girl_IdleAnim() { girl.startIdling(); }
    void Boy_IdleAnim() { boy.startIdling(); }

    void ToolCompletePar(Point point, Seconds delay) { P1ParObj->ResetParticle(false, point, delay, 1, true); }
    void ViewComplete(Seconds delay) { P1ParObj->ResetParticle(true, windowCentre(), delay, 1, true); }
    void ToolTouchEnd() { ShowOnShare(); }
    void ShowOnShare() { homeButton->setVisible(true); }
    void HideOnShare() { homeButton->setVisible(false); }
    void HoldTouchOff(Seconds time) { TouchMethod(time); }
    void Appreciation();

private:
    void addScenery();
    void addSpeakers();
    void Start_Vocal() { Entry_Sound(); }

    bool onTouchesBegan(const Touch& touch, const Event& event) override;
    void onTouchesEnded(const Touch& touch, const Event& event) override;
    void pressHome();
    void endChat();
    void LevelScreenReplace();
    void PhaseComplete();

    ChatSpeaker girl;
    ChatSpeaker boy;
    ChainButtons chainButtons;
    ParticleSetup* P1ParObj = nullptr;
    Picture* homeButton = nullptr;
    /// Taps count only while it is idle.
    Picture* backdrop = nullptr;
    Picture* chatPopup = nullptr;
};

}  // namespace zv
