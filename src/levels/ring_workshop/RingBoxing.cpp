/*
 * Follows one drag of the ring from the touch that takes it to its drop or its return.
 * `ringDragging` carries the state: a touch on the panel's ring sets it, each move tests for the
 * drop, and either the drop or the release clears it. The drop also sends the panel away and
 * starts the shaping step.
 */
#include "levels/ring_workshop/RingBoxing.hpp"

#include <utility>

#include "levels/common/ToolDrag.hpp"
#include "levels/ring_workshop/Phase2.hpp"

namespace zv {
namespace {

constexpr Point kBoxPoint{547.94, 519.78};

}  // namespace

// The position drops by half the height to make up for the new anchor. A picture 80 high at y 536
// moves to y 496 and still covers 496 to 576.
Picture* heldByTheFoot(Picture* picture) {
    picture->setAnchor({0.5f, 0});
    picture->setPosition(picture->position() - Point(0, picture->size().y / 2));
    return picture;
}

void RingBoxing::build() {
    ringPanel = createSprite(&screen, "p2_ring_Panel.png", Point(97, 535) - kOffstage);
    panelRing = heldByTheFoot(createSprite(&screen, "p2_ring_Tool_Panel_1.png", Point(99, 536) - kOffstage));
    dragRing = heldByTheFoot(createSprite(&screen, "p2_ringUse.png", kParked, Phase2::kInHandZ));
}

// The hint waits 1.6 s, longer than the 1 s and 1.2 s given to the slides, so it doesn't point at
// a ring still on its way.
void RingBoxing::enter() {
    showTheWayIn(1.6s);
    screen.EntrySpriteTool(screen.bench.arrivals(), Phase2::Side::Right, 1s);
    screen.EntrySpriteTool({ringPanel, panelRing}, Phase2::Side::Left, 1.2s);
}

void RingBoxing::handleTouch(Point point) {
    if (!screen.checkSpriteInTouch(panelRing, point)) return;
    TapSound();
    screen.introVoice.stop();
    screen.hints.setIndication(RingHints::Step::Box);
    screen.playSound("choose a nice shape for the ring.mp3");
    ringDragging = true;
    ToolDrag::take(panelRing, dragRing, point);
}

// The drop happens as soon as the dragged picture covers the box point, without waiting for the
// finger to lift.
void RingBoxing::drag(Point point) {
    if (!ringDragging) return;
    screen.HideOnShare();
    dragRing->setPosition(point);
    if (dragRing->contains(kBoxPoint)) dropIntoBox();
}

void RingBoxing::release() {
    // Reads and clears the flag in one go. After a drop it is already false, so lifting the finger
    // doesn't fly the ring back to its cushion.
    if (!std::exchange(ringDragging, false)) return;
    showTheWayIn(0.5s);
    ToolDrag::flyBack(panelRing, dragRing, panelRing->position());
}

void RingBoxing::dropIntoBox() {
    ringDragging = false;
    screen.ShowOnShare();
    screen.playSound("choose the perfect fit.mp3");
    screen.hints.setIndication(RingHints::Step::None);
    TapSound();

    // `dragRing` is held by its foot, so half its height is taken off to centre it on the box
    // point. At a height of 100 the foot lands at y 469.78.
    const Point landing = kBoxPoint - Point(0, dragRing->size().y / 2);
    dragRing->run(chain(jumpTo(landing, 150, 1, 1s), waitFor(1s), place(kParked)));
    screen.ExitSpriteTool({ringPanel, panelRing}, Phase2::Side::Left, 1.2s);
    screen.beginStep(Phase2::Step::Shaping, 1s);
}

void RingBoxing::showTheWayIn(Seconds delay) {
    screen.scheduleOnce("boxing hint", delay, [this] { screen.hints.setIndication(RingHints::Step::RingToBox); });
}

}  // namespace zv
