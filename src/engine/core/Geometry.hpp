#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace zv {

/// A place or an offset; y runs up.
using Point = glm::vec2;
/// A width (x) and a height (y).
using Size = glm::vec2;
/// An affine map from one node's space into another's.
using Transform = glm::mat3;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect between(Point low, Point high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
    static Rect around(Point centre, Size size) { return between(centre - size / 2.f, centre + size / 2.f); }

    float right() const { return x + width; }
    float top() const { return y + height; }
    Point origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Point centre() const { return origin() + size() / 2.f; }
    bool hasArea() const { return width > 0 && height > 0; }

    /// Edges count as inside, but a box with no area holds no point.
    bool contains(Point point) const;
    /// Touching edges count, and so does a box that has shrunk to a point.
    bool intersects(const Rect& other) const;
    bool intersectsCircle(Point circleCentre, float radius) const;
    /// The point of the box nearest to `point`.
    Point clamp(Point point) const;
    /// The part shared with `other`; it has no area when there is none.
    Rect overlap(const Rect& other) const;
    /// The smallest box round both; a box with no area adds nothing.
    Rect united(const Rect& other) const;
};

float distance(Point from, Point to);
Point transformed(const Transform& transform, Point point);
/// The upright box round a transformed one.
Rect transformed(const Transform& transform, const Rect& box);
/// The point that `transform` maps to `point`; far outside everything when a scale is 0.
Point untransformed(const Transform& transform, Point point);
/// Scales and turns about `pivot`, and brings the pivot to `position`.
Transform placement(Point position, float degreesClockwise = 0, Size scale = {1, 1}, Point pivot = {0, 0});

}  // namespace zv
