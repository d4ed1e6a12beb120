/*
 * Turns finger moves into prints of a tinted, scaled sprite on a canvas. build must come first,
 * since the other methods use the sprite or the canvas. A stroke runs from previousPoint to the
 * new point, both held inside kCardPaintArea.
 */
#include "levels/chat_proposal/CardBrush.hpp"

#include <utility>

#include "levels/common/RainbowBrush.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr Colour kBrushColours[] = {{255, 255, 255}, {255, 89, 163},  {255, 101, 101}, {240, 240, 240}, {255, 179, 64},
                                    {228, 244, 1},   {92, 175, 88},   {1, 235, 6},     {1, 222, 142},   {1, 195, 218},
                                    {84, 160, 255},  {164, 116, 255}, {222, 87, 255}};
constexpr int kRainbowIndex = 0;
constexpr float kTipScales[] = {1.0f, 0.6f, 1.4f};
constexpr int kTipTag = 123;
constexpr int kTipZ = -1000;

}  // namespace

void CardBrush::build(Node* editor, int canvasZ) {
    paintCanvas = editor->add(std::make_shared<BrushCanvas>(), canvasZ);
    brushTip = createSprite(editor, "p1_fire3.png", kParked, kTipZ);
    brushTip->setTag(kTipTag);
    chooseColour(kRainbowIndex);
}

// The index must be 0 to 12. The rainbow has to stop first, or it would go on changing the tint of
// a plain colour.
void CardBrush::chooseColour(int index) {
    brushTip->stopEffects();
    brushTip->setColour(kBrushColours[index]);
    if (index == kRainbowIndex) brushTip->run(rainbowLoop());
}

// Sizes go 1, 2, 3, 1, with scales 1.0, 0.6 and 1.4, so size 2 is the thinnest.
int CardBrush::nextSize() {
    brushSize = brushSize % 3 + 1;
    brushTip->setScale(kTipScales[brushSize - 1]);
    return brushSize;
}

void CardBrush::startStroke(int finger, Point point) {
    strokeFinger = finger;
    previousPoint = kCardPaintArea.clamp(point);
}

void CardBrush::paint(int finger, Point from, Point to) {
    if (finger != strokeFinger) startStroke(finger, from);
    const Point currentPoint = kCardPaintArea.clamp(to);
    if (std::exchange(firstStroke, false)) previousPoint = currentPoint;

    const Stroke stroke = Stroke::towards(currentPoint, previousPoint);
    // previousPoint stays put here, so moves too short for a dab add up until one is due.
    if (stroke.dabs.empty()) return;
    paintCanvas->lay(*brushTip, stroke);
    playRubSFX("color paint.mp3");
    previousPoint = currentPoint;
}

void CardBrush::endStroke() {
    strokeFinger = kNoFinger;
    rubId.stop();
}

// endStroke does not reset rubPlaying, so a stroke begun within the half second starts silent.
void CardBrush::playRubSFX(const std::string& file) {
    if (std::exchange(rubPlaying, true)) return;
    brushTip->scheduleOnce("rub", 0.5s, [this] { setIsRub(); });
    rubId.say(file);
}

}  // namespace zv
