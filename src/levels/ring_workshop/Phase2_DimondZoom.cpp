/*
 * Lets the child design the diamond in a popup that grows out of the ring design screen and
 * shrinks back into it. handleTap sends a touch to a sticker, the check button, a tab, the pencil,
 * an item or an arrow, and the choices end up in the DiamondDesign. Pictures saved to files carry
 * the design onwards: TakePhoto for the pencil popup, TakePhotoForParent for the ring. The popup's
 * tag tells both this screen and its parent who owns the touches.
 */
#include "levels/ring_workshop/Phase2_DimondZoom.hpp"

#include "levels/ring_workshop/Phase2_PencileView.hpp"
#include "levels/ring_workshop/Phase2_RingDimond.hpp"
#include "levels/ring_workshop/RingChoices.hpp"

namespace zv {
namespace {

constexpr int kPanelZ = 5;
constexpr int kPencilZ = 10000;
/// Its centre is then just below the window.
constexpr Point kClosedPoint{-78.87, -423.3};

constexpr std::array kOpeningLines{"pick some more diamonds from the latest collection.mp3",
                                   "lpick some more diamonds from the latest collection.mp3"};

}  // namespace

bool Phase2_DimondZoom::init() {
    runPrologue("Phase2_DimondZoom");
    burstLayer = add(makeLayer<ParticleSetup>(), kBurstZ);
    // First, because its prologue empties the picture cache.
    pencilView = add(makeLayer<Phase2_PencileView>(), kPencilZ);
    diamond.build(this);
    addExitButtons(designPoint(270, 700) - inset(0.9f), designPoint(840, 70000) + inset(0.9f), diamond.zoomBackdrop);
    checkButton = createSprite(this, "CheckList_right.png", {-7.71, 650}, kButtonZ);
    createPanel();

    scheduleOnce(&Phase2_DimondZoom::Start_Vocal, 1.5s);
    startClosed();
    listenForTouches();
    return true;
}

// The groups must be added in the order of the Tab enum, since MainPanelAction passes a tab's
// number to the panel as a group number and chooseItem reads it back. Shapes is group 0 and
// Patterns group 3.
void Phase2_DimondZoom::createPanel() {
    const Point edge = inset(1.1f);
    createSprite(this, "Common_DoublePanel.png", Point(69, 431) - edge, kPanelZ);
    createSprite(this, "Common_DoublePanel.png", Point(956, 431) + edge, kPanelZ)->setMirroredX(true);
    addPageArrows(panel, Point(1015, 680) + edge, Point(935, 179) + edge, kPanelZ);
    tabs.build(this, "p2_Dimond__button0%d.png", {587, 483, 380, 277}, kPanelZ);
    pencilButton = createSprite(this, "p2_Dimond__button05.png", {797, 237}, kPanelZ);

    const std::vector<Point> slots = columnOfSlots(972 + inset(1).x, {604, 517, 431, 343, 254});
    panel.addGroup(this, {"p2_Dimond_panel_%d.png", 10, slots, 0.9f}, kPanelZ);
    panel.addGroup(this, {"p2_Ring_color-01 (%d).png", 10, slots, 0.9f}, kPanelZ);
    panel.addGroup(this, {"p2_Dimond__sticker_01 (%d).png", 15, slots}, kPanelZ);
    panel.addGroup(this, {"p2_Dimond_Pattern_%d.png", 10, slots, 0.8f}, kPanelZ);
}

// The tag given to growFrom marks the popup as open: the ring design screen then ignores touches,
// and this one starts to accept them.
void Phase2_DimondZoom::ViewStartEntry() {
    sound().play(kOpeningLines[randomBelow(kOpeningLines.size())]);
    growFrom(kClosedPoint, kDesignerOpenTag);
    scheduleOnce("masking", 0.5s, [this] { diamond.setMasking(); });
}

// The order matters: the sticker in hand is let go, the picture is saved, and only then is the
// ring screen told to use it. Without a ring screen as parent, the picture is still saved and the
// popup still shrinks.
void Phase2_DimondZoom::ViewEnd() {
    diamond.dropSticker();
    diamond.TakePhotoForParent();
    if (auto* ringScreen = dynamic_cast<Phase2_RingDimond*>(parent())) ringScreen->setMasking();
    shrinkTo(kClosedPoint);
}

bool Phase2_DimondZoom::onTouchesBegan(const Touch&, const Event&) {
    // From the moment it starts to shrink, touches belong to the ring design screen again.
    if (tag() != kDesignerOpenTag || childWithTag(kPencilOpenTag)) return true;
    if (levelExit.handleTouch(touchPoint)) return false;
    chainButtons.handleTouch(touchPoint);
    if (!touchHold.isHeld()) handleTap();
    return true;
}

void Phase2_DimondZoom::onTouchesMoved(const Touch&, const Event&) {
    // Moves made while the pencil popup is open must not drag a sticker on the diamond beneath it.
    if (!childWithTag(kPencilOpenTag)) diamond.dragSticker(touchPoint);
}

void Phase2_DimondZoom::handleTap() {
    // The check button reaches over the first tab's frame.
    const auto tab = tabs.tabAt(touchPoint);
    // Stickers come first, so one that lies on the diamond wins over whatever else is under the
    // point.
    if (diamond.pickUpSticker(touchPoint)) {
        TapSound();
    } else if (isTapped(checkButton) && isMeant(checkButton, {tabs.buttonOf(tab)})) {
        TapSound();
        // Covers the half second before ViewEnd, so that a second tap cannot schedule another
        // closing.
        HoldTouchOFF(kUntilFurtherNotice);
        scheduleOnce(&Phase2_DimondZoom::ViewEnd, 0.5s);
    } else if (tab) {
        MainPanelAction(*tab);
    } else if (isTapped(pencilButton)) {
        openPencil();
    } else if (const auto item = panel.itemAt(touchPoint)) {
        chooseItem(*item);
    } else if (const int step = panel.arrowAt(touchPoint)) {
        step > 0 ? NextAction() : PrevAction();
    }
}

void Phase2_DimondZoom::turnPage(int step) {
    HoldTouchOFF(kTapPause);
    // The pencil has no pages.
    if (selectedTab != Pencil) panel.turn(step);
}

void Phase2_DimondZoom::MainPanelAction(int tab) {
    TapSound();
    HoldTouchOFF(kTapPause);
    selectedTab = tab;
    tabs.highlight(tab);
    panel.show(tab);
}

void Phase2_DimondZoom::openPencil() {
    TapSound();
    HoldTouchOFF(kTapPause);
    // Keeps turnPage from turning pages until the pencil popup closes and calls setPanelNo, which
    // restores the tab of the panel that still shows.
    selectedTab = Pencil;
    // Must come before ViewStartEntry, which loads the picture saved here.
    diamond.TakePhoto();
    pencilView->ViewStartEntry();
}

// The panel counts from 0 and the diamond from 1, so index 0 gives shape 1, while a colour's index
// is used as it is. Stickers return early and get no burst.
void Phase2_DimondZoom::chooseItem(int index) {
    TapSound();
    RandomAprs();
    HoldTouchOFF(kTapPause);
    switch (panel.shownGroup()) {
        case Stickers: return diamond.addSticker(index + 1);
        case Shapes: diamond.setShape(index + 1); break;
        case Colours: diamond.setColour(kRingColours[index]); break;
        case Patterns: diamond.setPattern(index + 1); break;
    }
    burstLayer->ResetParticle(false, diamond.position(), 0.1s, 0.7f, true);
}

// Entering on the left and leaving on the right both move to the right; the other two cases move
// to the left. The picture is shown before it slides in and hidden only after it has slid out, so
// the whole movement is visible. An entering picture must start one full slide away from its
// place.
void Phase2_DimondZoom::EntryExitSprite(Node* picture, bool left, bool entering, Seconds delay, Seconds duration) {
    const Point way = Point(1500, 0) + inset(1);
    Effect slide = chain(waitFor(delay), moveBy(left == entering ? way : -way, duration));
    picture->run(entering ? chain(show(), std::move(slide)) : chain(std::move(slide), hide()));
}

}  // namespace zv
