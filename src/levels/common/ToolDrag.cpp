/*
 * Moves a tool's nodes between panel and finger: take swaps the icon for the twin, aim sets the
 * probe, and flyBack chains the return.
 */
#include "levels/common/ToolDrag.hpp"

#include "toolkit/Layout.hpp"
#include "toolkit/NodeState.hpp"

namespace zv::ToolDrag {

void take(Picture* icon, Picture* twin, Point point) {
    icon->setOpacity(OpacityState::kGone);
    twin->setPosition(point);
}

void aim(Node* probe, Point point, Reach reach) {
    probe->setScale(reach.scale);
    probe->setPosition(point + reach.offset);
}

void flyBack(Picture* icon, Picture* twin, Point home, bool iconReturns) {
    if (iconReturns) icon->run(chain(waitFor(kFlightHome), fadeTo(OpacityState::kLive, 0s)));
    // Effects left from the drag would otherwise run on alongside the flight.
    twin->stopEffects();
    twin->setRotation(0);
    twin->run(chain(moveTo(home, kFlightHome), place(kParked), scaleTo(1.0f, 0s)));
}

}  // namespace zv::ToolDrag
