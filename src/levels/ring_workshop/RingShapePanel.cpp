/*
 * Runs the choice of the ring's shape, from the panel's entry to the tick that starts the repairs.
 * Six buttons share four slots, and paging changes their scale rather than their place. A choice
 * is stored in `p2_RingNo`, where later screens find it, and shown at once on the bench's ring.
 */
#include "levels/ring_workshop/RingShapePanel.hpp"

#include "levels/ring_workshop/Phase2.hpp"
#include "levels/ring_workshop/RingChoices.hpp"

namespace zv {
namespace {

constexpr int kShapes = 6;
constexpr int kPerPage = 4;
constexpr float kSlotHeights[kPerPage] = {577, 472, 369, 266};

}  // namespace

void RingShapePanel::build() {
    addItem("Common_Panel_1.png", {68, 419});
    for (int index = 0; index < kShapes; ++index) {
        // The slot repeats after four, so shapes 5 and 6 stand exactly where 1 and 2 do, at
        // heights 577 and 472.
        const Point slot{50, kSlotHeights[index % kPerPage]};
        shapeButtons.push_back(addItem(getFormatedString("p2_ring_Panel_%d.png", index + 1), slot));
    }
    shapeDownArrow = addItem("Common_Down.png", {57, 170});
    shapeUpArrow = addItem("Common_Up.png", {57, 660});
    shapeTick = addItem("CheckList_right.png", {145, 649});
    showPage(0);
}

// Whatever is added here also joins `items`, and so enters and leaves with the panel. It is
// created 1000 to the left, since the panel comes in from that side.
Picture* RingShapePanel::addItem(const std::string& file, Point position) {
    Picture* item = createSprite(&screen, file, position - inset(1.1f) - kOffstage);
    items.push_back(item);
    return item;
}

void RingShapePanel::enter() {
    screen.EntrySpriteTool(items, Phase2::Side::Left, 1s);
}

void RingShapePanel::handleTouch(Point point) {
    for (Picture* arrow : {shapeDownArrow, shapeUpArrow}) {
        // An arrow that is still swelling from the last tap is passed over, so quick taps don't
        // stack their effects.
        if (!Phase2::checkSpriteInterection(arrow, point) || !BusyNode::isIdle(arrow)) continue;
        TapSound();
        arrow->run(scaleThrough({1.1f, 1.0f}, 0.3s));
        showPage(arrow == shapeDownArrow ? 1 : 0);
    }
    // All six are tested, whatever the page. Those of the other page have scale 0, which leaves
    // them no area to touch in the shared slots.
    for (int index = 0; index < kShapes; ++index) {
        if (screen.checkSpriteInTouch(shapeButtons[index], point)) return choose(index);
    }
    if (screen.checkSpriteInTouch(shapeTick, point)) confirm();
}

void RingShapePanel::showPage(int page) {
    // Whole-number division gives the page: indices 0 to 3 yield 0, and 4 and 5 yield 1.
    for (int index = 0; index < kShapes; ++index) shapeButtons[index]->setScale(index / kPerPage == page ? 1 : 0);
    shapeUpArrow->setOpacity(page == 0 ? OpacityState::kDimmed : OpacityState::kLive);
    shapeDownArrow->setOpacity(page == 0 ? OpacityState::kLive : OpacityState::kDimmed);
}

void RingShapePanel::choose(int index) {
    TapSound();
    screen.RandomAprs();
    screen.burstOn(screen.bench.ringPicture, 0s, 0.7f);
    // A second tap on the same shape gets the sound and the burst but changes nothing. `chosen`
    // starts as null, so the first tap goes through even for the shape that `p2_RingNo` already
    // names.
    if (chosen == shapeButtons[index]) return;

    chosen = shapeButtons[index];
    chosen->run(ringButtonNod());
    p2_RingNo = index + 1;
    screen.bench.ringPicture->setImage(getFormatedString("p2_ring_use%d.png", p2_RingNo));
}

// No choice is required: without one, `p2_RingNo` keeps the number it had.
void RingShapePanel::confirm() {
    TapSound();
    screen.burstOn(screen.bench.ringPicture, 0.1s, 0.6f);
    shapeTick->run(ringButtonNod());
    screen.ExitSpriteTool(items, Phase2::Side::Left, 1s);
    screen.beginStep(Phase2::Step::Repairing, 0.5s);
}

}  // namespace zv
