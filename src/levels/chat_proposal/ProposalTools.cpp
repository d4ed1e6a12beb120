/*
 * Slides the tool panel into view and moves each tool between its slot, the finger and the bride.
 * A tool's enum value is its index in the picture arrays and the slot table and, plus one, the
 * number in its file names, so these must keep the same order. `build` comes first, since the
 * other calls use the pictures it creates. After that, `take` leads to either `putBack` or
 * `handOver`.
 */
#include "levels/chat_proposal/ProposalTools.hpp"

#include "levels/common/ToolDrag.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr std::array<float, 5> kSlotHeights{611, 505, 410, 300, 199};
// Added to the resting places in `build`, so that `enter` only has to move everything to the
// places without it.
constexpr Point kOffstage{1500, 0};
constexpr int kPanelZ = 3;
constexpr int kInHandZ = 25;

Point panelPos() {
    return Point(76, 414) - inset(1.1f);
}
Point toolSlot(ProposalTools::Tool tool) {
    return Point(67, kSlotHeights[tool]) - inset(1.1f);
}
Effect reappear() {
    return chain(waitFor(ToolDrag::kFlightHome), fadeTo(OpacityState::kLive, 0s));
}

Effect hopDown(Point place, float scale) {
    return chain(moveTo(place, 0.2s), together(scaleTo(scale, 0.5s), jumpTo(place, 20, 1, 0.5s)));
}

Effect landing(ProposalTools::Tool tool) {
    constexpr Point kCardHand{358, 435};
    constexpr Point kMouth{549, 646};
    switch (tool) {
        case ProposalTools::Note: return chain(moveTo(kCardHand, 0.2s), jumpTo(kCardHand, 50, 1, 0.4s));
        case ProposalTools::Cake:
            // The second move goes to the place already reached, so the cake stays at the mouth
            // while it tilts.
            return chain(moveTo(kMouth, 0.2s), together(rotateTo(-10, 1.5s), moveTo(kMouth, 1.5s)));
        case ProposalTools::Flower: return hopDown({705, 411}, 0.4f);
        case ProposalTools::RingBox: return hopDown({364, 569}, 0.6f);
        case ProposalTools::Kiss: break;
    }
    return together(scaleTo(0.4f, 0.3s), moveTo({522, 603}, 0.3s));
}

}  // namespace

void ProposalTools::build(Node* layer) {
    toolPanel = createSprite(layer, "Common_Panel_propose.png", panelPos() + kOffstage, kPanelZ);
    for (const Tool tool : kAll) {
        panelTools[tool] =
            createSprite(layer, getFormatedString("P10_PTool%d.png", tool + 1), toolSlot(tool) + kOffstage, kPanelZ);
        dragTools[tool] = createSprite(layer, getFormatedString("P10_MoveTool%d.png", tool + 1), kParked, kInHandZ);
        dragTools[tool]->setAnchor({1, tool == Cake ? 1 : 0});
    }
    // As a child of the cake's twin it travels and tilts with it, yet can fade on its own.
    cakeBite = createSprite(dragTools[Cake], "P10_MoveTool2_0.png", dragTools[Cake]->size() / 2.f, 1);
}

void ProposalTools::enter() {
    toolPanel->run(moveTo(panelPos(), 0.2s));
    for (const Tool tool : kAll) {
        // Each tool waits 0.2 s longer than the one before: Note starts at 0.5 s and Kiss at 1.3
        // s.
        panelTools[tool]->run(
            chain(waitFor(0.5s + 0.2s * static_cast<int>(tool)), bounceOut(moveTo(toolSlot(tool), 0.3s))));
    }
}

void ProposalTools::take(Tool tool, Point point) {
    if (tool != Cake) return ToolDrag::take(panelTools[tool], dragTools[tool], point);
    // The cake's plate stays in the slot.
    panelTools[Cake]->setImage("P10_PTool2_0.png");
    dragTools[Cake]->setPosition(point);
}

void ProposalTools::putBack(Tool tool) {
    ToolDrag::flyBack(panelTools[tool], dragTools[tool], toolSlot(tool));
    // `take` left only the plate in the slot, so the whole cake has to return there as the twin
    // arrives.
    if (tool == Cake)
        panelTools[Cake]->run(chain(waitFor(ToolDrag::kFlightHome), CCImageChange::create("P10_PTool2.png")));
    cakeBite->run(reappear());
}

void ProposalTools::handOver(Tool tool) {
    dragTools[tool]->run(landing(tool));
    // The fade runs from 0.2 s, when the cake reaches the mouth, to 1.5 s, shortly before the tilt
    // ends at 1.7 s.
    if (tool == Cake) cakeBite->run(chain(waitFor(0.2s), fadeTo(OpacityState::kGone, 1.3s)));
}

void ProposalTools::pucker() {
    dragTools[Kiss]->run(repeat(2, chain(scaleTo(Size(0.3f, 0.5f), 0.4s), scaleTo(Size(0.5f, 0.4f), 0.4s))));
}

void ProposalTools::showRingBox(int number) {
    panelTools[RingBox]->setImage(getFormatedString("P10_PTool4_%d.png", number));
    dragTools[RingBox]->setImage(getFormatedString("P10_MoveTool4_%d.png", number));
}

}  // namespace zv
