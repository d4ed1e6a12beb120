#pragma once

#include <functional>
#include <set>

#include "engine/input/Listeners.hpp"

namespace zv {

/// Which fingers a brush may follow. A finger that lands on a control (a tab, an arrow, an item of a panel) came
/// to press it, and never paints, however far it slides afterwards.
class PaintingFingers {
public:
    /// `isOnControl` tells whether a finger of the event lands on a control.
    void land(const Event& down, const std::function<bool(const Touch&)>& isOnControl);
    void lift(const Event& up);

    bool mayPaint(const Touch& finger) const { return !pressing.contains(finger.id); }
    /// The oldest finger of a move that may paint, and if `movedOnly` has moved; null if there is none.
    const Touch* painter(const Event& move, bool movedOnly) const;

private:
    std::set<int> pressing;
};

}  // namespace zv
