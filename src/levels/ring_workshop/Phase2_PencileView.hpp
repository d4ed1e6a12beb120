#pragma once

#include "levels/common/CutOutMask.hpp"
#include "levels/ring_workshop/RingScreen.hpp"

namespace zv {

/// The pencil popup of the diamond designer: the child paints on the diamond in thirteen colours, of which the
/// first is a rainbow. It keeps every stroke while it is closed, and hands the painting back each time it closes.
class Phase2_PencileView : public RingScreen {
public:
    static ScreenPtr createScene() { return makeScreen<Phase2_PencileView>(); }
    bool init() override;

    /// Opens on the diamond that the designer has just saved.
    void ViewStartEntry();

    /// As on the other screens, but a hit is heard.
    static bool checkSpriteInterection(const Node* picture, Point point);
    /// Slides a picture 1000 to the right if the flags are equal, and to the left if not.
    static void EntryExitSprite(Node* picture, bool first, bool second, Seconds delay, Seconds duration);

private:
    bool onTouchesBegan(const Touch& touch, const Event&) override;
    void onTouchesMoved(const Touch& touch, const Event&) override;

    void createDiamond();
    void createPanel();
    void handleTap();
    void acknowledgeTap(Seconds hold);
    void playClicks();
    void chooseColour(int index);
    void setMasking() { cutOutCanvas->cut({popupPicture}, *maskPicture); }
    void setIsDraw() { drawEnabled = true; }
    void NextAction() { turnPage(+1); }
    void PrevAction() { turnPage(-1); }
    void turnPage(int step);
    void ViewEnd();
    /// Saves the strokes and hands them to the designer.
    void TakePhoto();

    Picture* doneButton = nullptr;
    Picture* popupPicture = nullptr;
    Picture* diamondPicture = nullptr;
    Picture* diamondUpPicture = nullptr;
    Picture* maskPicture = nullptr;
    Picture* brushTip = nullptr;
    BrushCanvas* paintCanvas = nullptr;
    CutOutMask* cutOutCanvas = nullptr;
    PagedPanel panel;

    bool drawEnabled = false;
    /// Only the finger that came down last on the open popup paints, so that no line joins two fingers.
    std::optional<int> paintingFinger;
    Point strokeStart{0, 0};
};

}  // namespace zv
