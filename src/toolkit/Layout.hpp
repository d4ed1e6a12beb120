#pragma once

#include "engine/core/Geometry.hpp"

namespace zv {

// The layout flags, which start-up sets.

/// The narrow layout: most screens squeeze themselves to 0.8 of their width.
inline bool isIphone5 = false;
inline bool isIphone6 = false;
inline bool isIphone = false;
/// The unit by which items at the left and right edges move outwards in the narrow layout.
inline int I5_Width = 0;

inline constexpr float kSqueeze = 0.8f;
/// Where a node waits when it is not in use.
inline constexpr Point kParked{100000, 100000};

/// Scale X and scale Y: the window's size against the 1024 x 768 design space.
Size designScale();
/// Their mean.
float uniformScale();
/// A design point, as placed in the window.
Point designPoint(float x, float y);
/// An offset of `units` times `I5_Width` to the right.
Point inset(float units);

}  // namespace zv
