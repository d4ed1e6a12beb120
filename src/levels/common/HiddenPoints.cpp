/*
 * Keeps a box for each point not yet reached and erases those that a shape meets, so a probe is
 * counted once however often it is touched.
 */
#include "levels/common/HiddenPoints.hpp"

namespace zv {

void HiddenPoints::arm(std::span<const Point> points, Size probeSize) {
    // Tells an empty table from one whose probes are all used up.
    hasProbes = !points.empty();
    armed.clear();
    for (const Point& point : points) armed.push_back(Rect::around(point, probeSize));
}

int HiddenPoints::reach(const Rect& box) {
    return static_cast<int>(std::erase_if(armed, [&](const Rect& probe) { return probe.intersects(box); }));
}

int HiddenPoints::reach(Point centre, float radius) {
    const auto meets = [&](const Rect& probe) { return probe.intersectsCircle(centre, radius); };
    return static_cast<int>(std::erase_if(armed, meets));
}

}  // namespace zv
