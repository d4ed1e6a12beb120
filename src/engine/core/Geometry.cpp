/*
 * Answers box questions and builds, applies and undoes affine transforms. Boxes keep a low corner
 * and a size, so most results are worked out as two corners and passed to Rect::between.
 */
#include "engine/core/Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace zv {

bool Rect::contains(Point point) const {
    return hasArea() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
}

bool Rect::intersectsCircle(Point circleCentre, float radius) const {
    return distance(clamp(circleCentre), circleCentre) <= radius;
}

Point Rect::clamp(Point point) const {
    return glm::clamp(point, origin(), origin() + size());
}

Rect Rect::overlap(const Rect& other) const {
    // Boxes that lie apart give a negative size: spans 0 to 2 and 5 to 6 give x 5 and width -3,
    // which hasArea refuses.
    return between(glm::max(origin(), other.origin()),
                   {std::min(right(), other.right()), std::min(top(), other.top())});
}

Rect Rect::united(const Rect& other) const {
    if (!hasArea()) return other;
    if (!other.hasArea()) return *this;
    return between(glm::min(origin(), other.origin()),
                   {std::max(right(), other.right()), std::max(top(), other.top())});
}

float distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

Point transformed(const Transform& transform, Point point) {
    return Point(transform * glm::vec3(point, 1));
}

Rect transformed(const Transform& transform, const Rect& box) {
    const Point corner = transformed(transform, box.origin());
    const Point across = Point(transform[0]) * box.width;
    const Point up = Point(transform[1]) * box.height;
    // Either edge may point left or down after a turn, so its negative parts move the low corner
    // and its positive parts the high one. A 4 by 2 box at the origin, turned 90 degrees
    // clockwise, has edges (0, -4) and (2, 0), and so spans (0, -4) to (2, 0).
    return Rect::between(corner + glm::min(across, 0.f) + glm::min(up, 0.f),
                         corner + glm::max(across, 0.f) + glm::max(up, 0.f));
}

Point untransformed(const Transform& transform, Point point) {
    const Point across(transform[0]);
    const Point up(transform[1]);
    const float determinant = across.x * up.y - across.y * up.x;
    // A flattened transform has no inverse, and the division below would blow up.
    if (std::abs(determinant) < 1e-10f) return {-1e7f, -1e7f};
    const Point offset = point - Point(transform[2]);
    return Point(offset.x * up.y - offset.y * up.x, offset.y * across.x - offset.x * across.y) / determinant;
}

Transform placement(Point position, float degreesClockwise, Size scale, Point pivot) {
    const float angle = glm::radians(degreesClockwise);
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    // With y up, a clockwise turn takes (1, 0) towards (0, -1), hence the minus.
    const Point across = Point(cosine, -sine) * scale.x;
    const Point up = Point(sine, cosine) * scale.y;
    // Taking the pivot's own scaled and turned offset away from the position makes the pivot land
    // there.
    return {glm::vec3(across, 0), glm::vec3(up, 0), glm::vec3(position - across * pivot.x - up * pivot.y, 1)};
}

}  // namespace zv
