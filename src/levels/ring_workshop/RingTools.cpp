/*
 * Runs the tool panel and the one tool in hand. A tap on an icon makes that tool current, each
 * drag moves it together with the bench's probe and then calls its work routine, and
 * toolTouchEnd() flies it home. `toolDragging` says whether the finger leads the tool; the work
 * routines clear it when the tool goes on by itself. `stepDone` is shared with those routines and
 * decides how an icon returns and when the workshop is over. createToolView() has to come first,
 * as the rest uses its sprites.
 */
#include "levels/ring_workshop/RingTools.hpp"

#include <algorithm>

#include "levels/common/ToolDrag.hpp"
#include "levels/ring_workshop/Phase2.hpp"

namespace zv {
namespace {

using Hint = RingHints::Step;

// One row for each tool, in the order of the Tool enum, which is used as the index. `reach` says
// how the probe is placed from the point of the finger.
struct ToolRow {
    float slotHeight;
    const char* prompt;
    Hint hint;
    bool zoomsIn;
    ToolDrag::Reach reach;
};

constexpr ToolRow kTools[RingTools::Count] = {
    {594, "clean the stains.mp3", Hint::Stains, true, {{0, 60}, 1}},
    {507, "use the hammer carefully.mp3", Hint::Dents, true, {{-20, 80}, 0.3f}},
    {419, "fix the problem.mp3", Hint::Cracks, true, {{40, 100}, 0.3f}},
    {333, "choose a nice shape for the ring.mp3", Hint::StoneSpot, false, {{0, 0}, 1}},
    {245, "add some shine to the ring.mp3", Hint::SpraySpot, false, {{40, 210}, 0.5f}},
};

constexpr Point kZoomPoint{476.85, 467.07};

}  // namespace

// The panel and icons wait off the screen until enter(). The tools for the hand are parked, and
// drawn at the in-hand level. File numbers count from 1, so Cloth, which is 0, uses
// p2_Panel_1.png.
void RingTools::createToolView() {
    const Point waiting = -inset(1.1f) - kOffstage;
    toolPanel = createSprite(&screen, "Common_Panel_1.png", Point(68, 420) + waiting);
    for (int tool = 0; tool < Count; ++tool) {
        const Point slot = Point(50, kTools[tool].slotHeight) + waiting;
        toolBoxes[tool] = createSprite(&screen, "p2_tool_box.png", slot);
        panelTools[tool] = heldByTheFoot(createSprite(&screen, getFormatedString("p2_Panel_%d.png", tool + 1), slot));
        dragTools[tool] = heldByTheFoot(
            createSprite(&screen, getFormatedString("p2_Use_%d_0.png", tool + 1), kParked, Phase2::kInHandZ));
    }
    // Replaces the hold that heldByTheFoot() has just given it.
    dragTools[Cloth]->setAnchor({0.5f, 0.6f});
    AddParticle(dragTools[Welder], "P2_Welding_1.plist", kWelderTip, false, false, 0);
}

void RingTools::enter() {
    panelShown = true;
    screen.EntrySpriteTool({toolPanel}, Phase2::Side::Left, 1s);
    // The icons follow the panel one by one, from 1.6s for the cloth to 2s for the spray.
    for (int tool = 0; tool < Count; ++tool)
        screen.EntrySpriteTool({panelTools[tool], toolBoxes[tool]}, Phase2::Side::Left, 1.6s + 0.1s * tool);
}

// The setter counts as done once its stone is set, so this can already be true while the stone
// panel is open.
bool RingTools::allDone() const {
    return std::ranges::all_of(stepDone, std::identity());
}

void RingTools::leave(Seconds delay) {
    if (!panelShown) return;
    panelShown = false;
    screen.ExitSpriteTool(panelItems(), Phase2::Side::Left, delay);
}

void RingTools::comeBack(Seconds delay) {
    if (panelShown) return;
    panelShown = true;
    screen.EntrySpriteTool(panelItems(), Phase2::Side::Left, delay);
}

std::vector<Node*> RingTools::panelItems() const {
    std::vector<Node*> items{toolPanel};
    for (int tool = 0; tool < Count; ++tool) items.insert(items.end(), {panelTools[tool], toolBoxes[tool]});
    return items;
}

void RingTools::handleTouch(Point point) {
    for (int tool = 0; tool < Count; ++tool) {
        if (screen.checkSpriteInTouch(panelTools[tool], point)) return pickUp(static_cast<Tool>(tool), point);
    }
}

void RingTools::pickUp(Tool tool, Point point) {
    TapSound();
    if (kTools[tool].zoomsIn) screen.bench.ZoomIn(kZoomPoint, 1.5f);
    screen.hints.setIndication(kTools[tool].hint);
    screen.playSound(kTools[tool].prompt);
    toolDragging = true;
    // Kept after the tool is let go, because toolTouchEnd() and the greying still need it when a
    // tool's effects end.
    currentTool = tool;
    ToolDrag::take(panelTools[tool], dragTools[tool], point);
}

void RingTools::drag(Point point, Point onBench) {
    // In the order of the Tool enum, like kTools. A new tool needs its place in both.
    static constexpr std::array kWork{&RingTools::rubStains, &RingTools::hammerDents, &RingTools::weldCracks,
                                      &RingTools::setStone, &RingTools::sprayRing};
    if (!toolDragging) return;
    screen.HideOnShare();
    dragTools[currentTool]->setPosition(point);
    // The probe has to move before the work routine runs, since that routine tests what the probe
    // touches.
    DummuMoveAction(onBench);
    (this->*kWork[currentTool])();
}

void RingTools::DummuMoveAction(Point onBench) {
    ToolDrag::aim(screen.bench.dropProbe, onBench, kTools[currentTool].reach);
}

// Does nothing once a tool works by itself: its own effects then call toolTouchEnd().
void RingTools::release() {
    if (!toolDragging) return;
    screen.hints.setIndication(Hint::None);
    toolTouchEnd();
}

// Reached by letting go, by the cloth when the last stain is gone, and at the end of the hammer's,
// welder's and spray's effects. It zooms out for the tools that never zoomed in as well.
void RingTools::toolTouchEnd() {
    screen.bench.ZoomOut();
    screen.HoldTouchOff(0.7s);
    toolDragging = false;

    // A finished tool comes back greyed. Live, it could be picked again, to do nothing or to be rewarded twice.
    Picture* icon = panelTools[currentTool];
    const bool finished = stepDone[currentTool];
    ToolDrag::flyBack(icon, dragTools[currentTool], icon->position(), !finished);
    if (finished) greyIconIn(ToolDrag::kFlightHome);
    screen.ViewComplete();
}

}  // namespace zv
