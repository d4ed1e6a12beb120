#pragma once

#include <glm/common.hpp>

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
    bool filtered = true;

    bool isUpright() const { return place[0].y == 0 && place[1].x == 0; }
    /// The texel under a pixel of an upright quad.
    Point texelAt(Point pixel) const {
        return texelLow + (texelHigh - texelLow) * (pixel - Point(place[2])) / Point(place[0].x, place[1].y);
    }
    /// The pixel over a texel: the other way round from `texelAt`.
    Point pixelAt(Point texel) const { return transformed(place, (texel - texelLow) / (texelHigh - texelLow)); }
    /// Whether every pixel lies exactly on a texel, so that there is nothing to filter.
    bool isTexelForPixel() const {
        const auto isOnTexel = [this](Point pixel) {
            const Point apart = glm::abs(glm::fract(texelAt(pixel + 0.5f)) - 0.5f);
            return apart.x < 0.02f && apart.y < 0.02f;
        };
        const Point first = glm::floor(reach.origin());
        return isUpright() && isOnTexel(first) && isOnTexel(first + 1.f) && isOnTexel(first + glm::ceil(reach.size()));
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
