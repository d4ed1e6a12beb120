#pragma once

#include <optional>

#include "levels/back_leg_spa/FootTub.hpp"
#include "levels/back_leg_spa/RosePetals.hpp"
#include "levels/back_leg_spa/StepScene.hpp"

namespace zv {

/// Level 10: a foot bath with rose petals, cream and a razor, nail paint, and a pack that is rubbed off by hand.
class LegSpaView : public StepScene {
public:
    static ScreenPtr createScene() { return makeScreen<LegSpaView>(); }

    LegSpaView() : StepScene(legSpaSteps(), createScene) {}

private:
    bool init() override;
    void buildButtons();
    void buildFootBath();
    static void Appreciation() { sound().play("Wow.mp3"); }

    bool pickUp() override;
    bool takeHand();
    void drag(Point from) override;
    void release() override;

    void pourWater();
    void carryPetal();
    void treatLegs(Point from);
    void rubPack();
    /// While the tool rubs, its sound starts again whenever `timer` has waited out the one before.
    void paceRubSound(Node* timer, bool rubs);

    void cheer(const char* sparkle);
    void finishFootBathStep();
    void completeLevel();
    void inviteHome();
    void switchInputOff();

    FootTub* tub = nullptr;
    std::optional<RosePetals> petals;
    Node* rubTimer = nullptr;
    bool levelDone = false;
};

}  // namespace zv
