#pragma once

#include "engine/effects/Effects.hpp"

/// The motions of a popup layer that grows out of a point of its parent and shrinks back into it.
namespace zv::ZoomPopup {

/// Where a layer that was opened from `point` sits while it is collapsed.
inline Point collapsedAt(Point point) {
    return point + Point(-384, -512);
}

/// To full size, covering the window.
inline Effect grow(Seconds time) {
    return together(scaleTo(1.0f, time), moveTo({0, 0}, time));
}
inline Effect shrink(Point collapsed, Seconds time) {
    return together(scaleTo(0.0f, time), moveTo(collapsed, time));
}

}  // namespace zv::ZoomPopup
