#pragma once

#include "engine/scene/Node.hpp"

namespace zv {

/// Rubbing a target away: each move over it lowers its opacity by `step`, and the move that leaves it at or below
/// `faintest` wipes it out.
struct OpacityRubOff {
    int step = 1;
    int faintest = 0;
    /// Whether a target that is wiped out goes to nothing, or keeps the trace that it had left. One that keeps it
    /// is wiped out again by every later move, so its caller stops there.
    bool clears = true;

    /// One move over `target`. Returns whether this move wiped it out. A target that is gone stays as it is.
    bool rub(Node* target) const;
};

}  // namespace zv
