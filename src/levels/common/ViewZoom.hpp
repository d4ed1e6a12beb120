#pragma once

#include "engine/effects/Effects.hpp"
#include "engine/scene/Node.hpp"

/// Brings the place where a tool is needed closer. The view is a window-sized node that covers its layer.
namespace zv::ViewZoom {

inline void scaleView(Node& view, float scale) {
    view.stopEffects();
    view.run(scaleTo(scale, 0.2s));
}

/// Zooms about a point, which keeps its place.
inline void ZoomIn(Node& view, Point zoomPoint, float scale) {
    view.setAnchor(zoomPoint / view.size());
    view.setPosition(zoomPoint);
    scaleView(view, scale);
}

/// Back to full view, about the point of the last zoom.
inline void ZoomOut(Node& view) {
    scaleView(view, 1);
}

}  // namespace zv::ViewZoom
