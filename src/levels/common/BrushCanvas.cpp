/*
 * Turns a finger move into evenly spaced dabs and paints a brush on each of them.
 */
#include "levels/common/BrushCanvas.hpp"

#include <algorithm>

#include "engine/scene/DisplayHost.hpp"

namespace zv {
namespace {

/// No finger moves further at once; a touch converted into a layer that is shrinking away can.
constexpr float kLongestMove = 4000;

std::vector<Point> unitSteps(Point from, Point to, int extra) {
    const float length = distance(from, to);
    // Two equal points have no direction, and dividing by their distance would be a division by
    // zero.
    const Point step = length > 0 ? (to - from) / length : Point(0);
    // The fraction is dropped: a length of 3.7 gives 3 points, or 4 with one extra.
    std::vector<Point> points(static_cast<std::size_t>(std::min(length, kLongestMove)) + extra);
    for (std::size_t index = 0; index < points.size(); ++index) points[index] = from + step * static_cast<float>(index);
    return points;
}

}  // namespace

Stroke Stroke::towards(Point from, Point to) {
    return distance(from, to) > 1 ? Stroke{unitSteps(from, to, 0)} : Stroke{};
}

Stroke Stroke::endingAt(Point start, Point end) {
    // Stepping back from `end` puts a dab exactly on it; any leftover fraction falls at the start.
    Stroke stroke{unitSteps(end, start, 1)};
    std::ranges::reverse(stroke.dabs);
    return stroke;
}

BrushCanvas::BrushCanvas() : OffscreenCanvas(windowSize()) {
    setPosition(windowCentre());
}

void BrushCanvas::lay(Node& brush, const Stroke& stroke, Point offset) {
    for (const Point& point : stroke.dabs) dab(brush, point + offset);
}

void BrushCanvas::dab(Node& brush, Point point) {
    brush.setPosition(point);
    paint(brush);
}

}  // namespace zv
