#pragma once

#include "levels/ring_workshop/DiamondDesign.hpp"
#include "levels/ring_workshop/RingScreen.hpp"
#include "levels/ring_workshop/RingTabs.hpp"

namespace zv {

class Phase2_PencileView;

/// The diamond designer, a popup of the ring design screen: shapes, colours, stickers, patterns and a pencil.
/// It keeps its design while it is closed, and hands it to the ring each time it closes.
class Phase2_DimondZoom : public RingScreen {
public:
    static ScreenPtr createScene() { return makeScreen<Phase2_DimondZoom>(); }
    bool init() override;

    void ViewStartEntry();
    /// Lays what the pencil popup has just saved on the diamond.
    void takePainting() { diamond.showPainting(); }
    /// The pencil popup calls this as it closes: the panel that shows is again the one in use.
    void setPanelNo() { selectedTab = panel.shownGroup(); }

    /// Shows a picture and slides it in, or slides it out and hides it, on the left or on the right.
    static void EntryExitSprite(Node* picture, bool left, bool entering, Seconds delay, Seconds duration);

private:
    /// The tabs, and the panel's groups. The pencil button is a fifth tab, with no group.
    enum Tab { Shapes, Colours, Stickers, Patterns, Pencil };

    bool onTouchesBegan(const Touch&, const Event&) override;
    void onTouchesMoved(const Touch&, const Event&) override;
    void onTouchesEnded(const Touch&, const Event&) override { diamond.dropSticker(); }

    void createPanel();
    void handleTap();
    void MainPanelAction(int tab);
    void NextAction() { turnPage(+1); }
    void PrevAction() { turnPage(-1); }
    void turnPage(int step);
    void openPencil();
    void chooseItem(int index);
    void ViewEnd();

    ParticleSetup* burstLayer = nullptr;
    Phase2_PencileView* pencilView = nullptr;
    Picture* checkButton = nullptr;
    Picture* pencilButton = nullptr;
    DiamondDesign diamond;
    RingTabs tabs;
    PagedPanel panel;
    int selectedTab = Shapes;
};

}  // namespace zv
