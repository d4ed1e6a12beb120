#include "levels/common/HiddenPoints.hpp"

#include <algorithm>

namespace zv {
namespace {

template <class Meets>
int switchOffWhere(std::vector<HiddenPoints::Probe>& probes, Meets meets) {
    int reached = 0;
    for (HiddenPoints::Probe& probe : probes) {
        if (!probe.armed || !meets(probe.box)) continue;
        probe.switchOff();
        ++reached;
    }
    return reached;
}

}  // namespace

void HiddenPoints::Probe::switchOff() {
    armed = false;
    box = Rect::around(box.centre(), {0, 0});
}

void HiddenPoints::arm(std::span<const Point> points, Size probeSize) {
    probes.clear();
    for (const Point& point : points) probes.push_back({Rect::around(point, probeSize)});
}

int HiddenPoints::reach(const Rect& box) {
    return switchOffWhere(probes, [&](const Rect& probe) { return probe.intersects(box); });
}

int HiddenPoints::reach(Point centre, float radius) {
    return switchOffWhere(probes, [&](const Rect& probe) { return probe.intersectsCircle(centre, radius); });
}

int HiddenPoints::remaining() const {
    return static_cast<int>(std::ranges::count(probes, true, &Probe::armed));
}

}  // namespace zv
