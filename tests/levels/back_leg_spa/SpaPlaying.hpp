#pragma once

#include "levels/back_leg_spa/StepScene.hpp"
#include "support/Playing.hpp"

// How a child plays the two spas. Points are in the spa's layer.

namespace zv::spa {

/// Waits until the step's tool can be taken, and puts finger 0 down on it.
void takeTool(Driver& game, const SpaStep& step);
/// Moves the finger to and fro by a few units at a point.
void wiggle(Driver& game, Point point, int moves);
/// Carries the topmost petal of the plate to a point, and lifts the finger.
void carryPetal(Driver& game, Point to);

inline constexpr Point kOverTub{520, 400};
inline constexpr Point kOnWater{455, 247};

}  // namespace zv::spa
