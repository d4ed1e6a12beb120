#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace zv {

/// Invisible probes on a table of points, which measure how much of a surface has been treated.
class HiddenPoints {
public:
    /// Arms a probe on each point, with a box of the given size round it.
    void arm(std::span<const Point> points, Size probeSize);

    /// These two switch off the armed probes whose box the shape meets, and return how many those were.
    int reach(const Rect& box);
    int reach(Point centre, float radius);

    /// False when there are no probes at all.
    bool allReached() const { return hasProbes && armed.empty(); }

private:
    std::vector<Rect> armed;
    bool hasProbes = false;
};

}  // namespace zv
