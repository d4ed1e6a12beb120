#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/graphics/Paint.hpp"

namespace zv {

/// How a quad takes part in stencil clipping.
struct StencilUse {
    enum Role { Draw, Open, Close };
    Role role = Draw;
    /// The stencil value under which the quad acts: the number of clips open round it.
    int depth = 0;
    float alphaThreshold = 0;
    bool operator==(const StencilUse&) const = default;
};

/// One queued drawing.
struct Quad {
    /// From the unit square to the target's pixels.
    Transform place;
    /// The texels at the unit square's (0, 0) and (1, 1).
    Point texelLow, texelHigh;
    Paint paint;
    StencilUse stencil;
    /// The target's pixels that it can change.
    Rect reach;

    bool isUpright() const { return place[0].y == 0 && place[1].x == 0; }
    /// The texel under a pixel of an upright quad.
    Point texelAt(Point pixel) const {
        return texelLow + (texelHigh - texelLow) * (pixel - Point(place[2])) / Point(place[0].x, place[1].y);
    }
    /// Whether the clear parts of its texture leave the target as it is.
    bool clearChangesNothing() const {
        using enum BlendFactor;
        const BlendFactor kept = paint.blend.destination;
        return stencil.role != StencilUse::Draw ||
               (!paint.shading && (kept == One || kept == OneMinusSrcAlpha || kept == OneMinusSrcColor));
    }
    /// Whether the solid parts of its texture hide what lies below.
    bool solidHides() const {
        return stencil == StencilUse{} && paint.blend == blend::kNormal && paint.tint.a == 255 && !paint.shading;
    }
};

}  // namespace zv
