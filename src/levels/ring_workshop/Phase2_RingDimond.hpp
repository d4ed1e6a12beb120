#pragma once

#include <bitset>

#include "levels/ring_workshop/RingScreen.hpp"
#include "levels/ring_workshop/RingShowcase.hpp"
#include "levels/ring_workshop/RingTabs.hpp"

namespace zv {

class Phase2_DimondZoom;

/// The second screen of level 3: the repaired ring gets a colour, a designed diamond and two kinds of stone.
class Phase2_RingDimond : public RingScreen {
public:
    static ScreenPtr createScene() { return makeScreen<Phase2_RingDimond>(); }
    bool init() override;

    /// Sets the diamond that the designer has just saved on the ring.
    void setMasking() { showcase.showDesign(); }

    static void Tap_Sound() { TapSound(); }
    /// Slides a picture 1500 to the right if the flags are equal, and to the left if not.
    static void EntryExitSprite(Node* picture, bool first, bool second, Seconds duration);

private:
    enum Tab { Colours, Designer, MiddleDiamonds, SmallDiamonds };

    bool onTouchesBegan(const Touch&, const Event&) override;

    void createPanel();
    void ViewStartEntry();
    void MainPanelAction(Tab tab);
    void chooseItem(int index);
    void NextAction() { turnPage(+1); }
    void PrevAction() { turnPage(-1); }
    void turnPage(int step);
    /// Notes a step, and brings the banner in once all four have been taken.
    void ViewComplete(Tab step);
    void endLevel();
    /// A moment before the hand-over, at which nothing is left to do.
    void LoadingScreenCall() {}
    void ViewChange();

    Phase2_DimondZoom* designerLayer = nullptr;
    Picture* checkButton = nullptr;
    Picture* completeBanner = nullptr;
    Picture* leftPanel = nullptr;
    RingShowcase showcase;
    RingTabs tabs;
    PagedPanel panel;
    std::bitset<RingTabs::kCount> stepsDone;
};

}  // namespace zv
