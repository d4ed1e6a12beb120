/*
 * Lets the child paint on the diamond by stamping a hidden brush picture along the finger's path
 * onto a canvas. ViewStartEntry loads the diamond that the designer saved and cuts its outline
 * into a copy of the popup, which covers any paint outside it. Drawing starts only after a short
 * wait and with a new touch. On the way out, ViewEnd saves the canvas to a file, tells the
 * designer to show it and shrinks the popup.
 */
#include "levels/ring_workshop/Phase2_PencileView.hpp"

#include "levels/common/PictureSnapshot.hpp"
#include "levels/common/RainbowBrush.hpp"
#include "levels/ring_workshop/Phase2_DimondZoom.hpp"

namespace zv {
namespace {

// From back to front: the diamond's body, the paint, the cut-out at 4 that hides paint beyond the
// outline, and the facets at 5. What lies at kUnseenZ is only a source for stamping or cutting.
enum Z { kUnseenZ = -10, kDiamondZ = 1, kPaintZ = 3, kCutOutZ, kFrontZ };

constexpr Point kEntryPoint{0, 0};
/// Where the brush's centre may go.
constexpr Rect kPaintArea{366.24f, 321.1f, 299.51f, 231.62f};

constexpr const char* kClick = "Tap Button.mp3";

constexpr int kRainbow = 0;
// The length of this table also sets the number of brush buttons, so a new colour needs a numbered
// brush picture too. The first entry is only a start value, since the rainbow loop then changes
// the colour.
constexpr Colour kPencilColours[] = {{255, 255, 255}, {240, 8, 115},   {240, 4, 0},   {240, 240, 240}, {255, 179, 64},
                                     {228, 244, 1},   {25, 105, 16},   {1, 235, 6},   {1, 222, 142},   {0, 150, 165},
                                     {84, 160, 255},  {164, 116, 255}, {222, 87, 255}};

}  // namespace

bool Phase2_PencileView::init() {
    runPrologue("Phase2_PencileView");
    Picture* backdrop = createBackground(this, "Complete_PopupBg.png");
    if (isIphone5) backdrop->setScaleX(1.3f);
    doneButton = createSprite(this, "CheckList_right.png", {824, 717}, kButtonZ);
    popupPicture = createSprite(this, "p2_Pencile_popup.png", {512, 428});
    createDiamond();
    brushTip = createSprite(this, "p1_fire3.png", {386.99, 672.74}, kUnseenZ);
    brushTip->run(rainbowLoop());
    createPanel();

    scheduleOnce(&Phase2_PencileView::Start_Vocal, 1.5s);
    startClosed();
    listenForTouches();
    return true;
}

void Phase2_PencileView::createDiamond() {
    const auto addPart = [this](const std::string& file, Point point, int z) {
        Picture* part = createSprite(this, file, point, z);
        part->setScale(kPencilDiamondScale);
        return part;
    };
    diamondPicture = addPart(diamondBodyFile(), kPencilDiamondPoint, kDiamondZ);
    diamondUpPicture = addPart(diamondFacetsFile(), kPencilDiamondPoint, kFrontZ);
    addPart("p2_Dimond___middle-diamond-up-part.png", {513, 319}, kFrontZ);
    // A second copy of the body, at the same place and scale, gives setMasking the outline to cut.
    // It stays hidden itself.
    maskPicture = addPart(diamondBodyFile(), kPencilDiamondPoint, kUnseenZ);
    maskPicture->setVisible(false);
    paintCanvas = add(std::make_shared<BrushCanvas>(), kPaintZ);
    cutOutCanvas = add(std::make_shared<CutOutMask>(), kCutOutZ);
}

void Phase2_PencileView::createPanel() {
    const Point edge = inset(1.1f);
    createSprite(this, "p2_Panel_Pencile_popup.png", Point(958, 430) + edge, kFrontZ);
    addPageArrows(panel, Point(1015, 678) + edge, Point(935, 177) + edge, kFrontZ);
    panel.addGroup(this,
                   {.file = "p2_Paint_BrushPanel_%d.png",
                    .count = std::size(kPencilColours),
                    .slots = columnOfSlots(970 + edge.x, {565, 476, 388, 301, 211}),
                    .anchor = {0.5f, 0}},
                   kFrontZ);
}

// The designer must have saved its picture before this call. The facets and the mask are reloaded
// each time because the shape may have changed since the last opening, and the mask must be in
// place before setMasking runs.
void Phase2_PencileView::ViewStartEntry() {
    PictureSnapshot::show(*diamondPicture, kDiamondViewFile);
    diamondUpPicture->setImage(diamondFacetsFile());
    maskPicture->setImage(diamondBodyFile());
    growFrom(kEntryPoint, kPencilOpenTag);
    scheduleOnce(&Phase2_PencileView::setMasking, 0.2s);

    drawEnabled = false;
    // The finger that opened the popup may still be down. Its moves are ignored, even once drawing
    // is enabled, until a new touch begins.
    paintingFinger.reset();
    scheduleOnce(&Phase2_PencileView::setIsDraw, 0.5s);
}

void Phase2_PencileView::ViewEnd() {
    TakePhoto();
    shrinkTo(kEntryPoint);
}

// Saves the canvas alone, so the strokes go out without the cut-out. The file must be written
// before takePainting, which shows it.
void Phase2_PencileView::TakePhoto() {
    PictureSnapshot::save(*paintCanvas, kPencilViewFile);
    if (auto* designer = dynamic_cast<Phase2_DimondZoom*>(parent())) {
        designer->takePainting();
        designer->setPanelNo();
    }
}

// A new finger takes over the stroke and starts it afresh at its own point. Nothing is stamped
// here, so a tap without a move leaves no paint.
bool Phase2_PencileView::onTouchesBegan(const Touch& touch, const Event&) {
    paintingFinger = touch.id;
    strokeStart = touchPoint;
    brushTip->setPosition(kPaintArea.clamp(touchPoint));
    if (!touchHold.isHeld()) handleTap();
    return true;
}

void Phase2_PencileView::onTouchesMoved(const Touch& touch, const Event&) {
    // An empty paintingFinger is unequal to every id, so it rejects all moves.
    if (!drawEnabled || touch.id != paintingFinger) return;
    const Stroke stroke = Stroke::towards(touchPoint, strokeStart);
    // Points outside the area are pulled to its edge: (700, 300) is painted at (665.75, 321.1).
    for (const Point& point : stroke.dabs) paintCanvas->dab(*brushTip, kPaintArea.clamp(point));
    // Moves too short for a dab add up.
    if (!stroke.dabs.empty()) strokeStart = touchPoint;
}

void Phase2_PencileView::handleTap() {
    if (isTapped(doneButton)) {
        acknowledgeTap(10s);
        // Stops the strokes at once, so nothing is added between the tap and the saving. The hold
        // of 10 s outlasts the half second to ViewEnd and keeps out a second tap.
        drawEnabled = false;
        scheduleOnce(&Phase2_PencileView::ViewEnd, 0.5s);
    } else if (const auto colour = panel.itemAt(touchPoint)) {
        acknowledgeTap(kTapPause);
        chooseColour(*colour);
    } else if (const int step = panel.arrowAt(touchPoint)) {
        playClicks();
        step > 0 ? NextAction() : PrevAction();
    }
}

void Phase2_PencileView::turnPage(int step) {
    HoldTouchOFF(kTapPause);
    panel.turn(step);
}

void Phase2_PencileView::acknowledgeTap(Seconds hold) {
    playClicks();
    HoldTouchOFF(hold);
}

void Phase2_PencileView::playClicks() {
    sound().play(kClick);
    TapSound();
}

// The button chosen before is not remembered, so all of them are stopped and set back to full
// size.
void Phase2_PencileView::chooseColour(int index) {
    for (Picture* button : panel.items(0)) {
        button->stopEffects();
        button->setScale(1);
    }
    panel.items(0)[index]->run(scaleThrough({1.05f, 1.0f}, 0.5s));

    // A rainbow loop left running would overwrite the colour set next.
    brushTip->stopEffects();
    brushTip->setColour(kPencilColours[index]);
    if (index == kRainbow) brushTip->run(rainbowLoop());
}

// This hides the base's static function rather than overriding it, so calls made inside RingScreen
// still reach the silent one.
bool Phase2_PencileView::checkSpriteInterection(const Node* picture, Point point) {
    const bool hit = RingScreen::checkSpriteInterection(picture, point);
    if (hit) sound().play(kClick);
    return hit;
}

void Phase2_PencileView::EntryExitSprite(Node* picture, bool first, bool second, Seconds delay, Seconds duration) {
    picture->run(chain(waitFor(delay), moveBy({first == second ? 1000 : -1000, 0}, duration)));
}

}  // namespace zv
