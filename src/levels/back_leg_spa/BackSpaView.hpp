#pragma once

#include "levels/back_leg_spa/StepScene.hpp"

namespace zv {

/// Whether the back spa's intro has been spoken; it is once in a run.
inline bool Back_Spa_Start_Vocal = false;

/// Level 9: soap, shampoo, shower and towel for the bride's back, then a mask that is rubbed off by hand.
class BackSpaView : public StepScene {
public:
    static ScreenPtr createScene() { return makeScreen<BackSpaView>(); }

    BackSpaView() : StepScene(backSpaSteps(), createScene) {}

private:
    bool init() override;
    void buildButtons();
    void presentTool();
    void Start_Vocal();
    static void Appreciation();

    bool onTouchesBegan(const Touch& touch, const Event& event) override;
    bool pickUp() override;
    void drag(Point from) override;
    void release() override;

    void completeStep();
    void rubMask();
    void completeLevel();
    void celebrate();
    Effect toolAtRest();

    bool levelDone = false;
};

}  // namespace zv
