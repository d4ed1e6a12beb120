#pragma once

#include "engine/scene/Picture.hpp"
#include "toolkit/ParticleSetup.hpp"

namespace zv {

/// The checklist of levels 2 and 3. It rests above the window, so its rewards are heard and not seen.
class ChecklistPanel : public Picture {
public:
    /// It waits at `entryOffset` from its resting place, until the level moves it to `checkPanelPos`.
    ChecklistPanel(Point restingPlace, Point entryOffset);

    /// Rewards a finished step with a spin, and with a small burst on `burstLayer`.
    void reward(ParticleSetup& burstLayer);
    /// Only while it is at rest: on its way in it may cross the window, under a finger meant for something else.
    bool isTapped(Point point) const { return effectCount() == 0 && contains(point); }

    const Point checkPanelPos;
};

}  // namespace zv
