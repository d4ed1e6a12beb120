#pragma once

#include <optional>

#include "engine/scene/Picture.hpp"

/// A tool picked from a panel. Its icon leaves the panel and a twin follows the finger, while an invisible probe,
/// at an offset and scale of the tool's own, is what the tool reaches. On release the twin flies back to the icon.
namespace zv::ToolDrag {

/// Where the probe is from the point that carries the tool, and how large.
struct Reach {
    Point offset;
    float scale = 1;
};

inline constexpr Seconds kFlightHome = 0.5s;

/// The finger that took the tool. Only it moves the tool and puts it back; other fingers pass it by.
class Hand {
public:
    void take(int finger) { holder = finger; }
    void empty() { holder.reset(); }
    /// Whether the finger carries the tool, or no finger does.
    bool steers(int finger) const { return !holder || *holder == finger; }
    bool isHolding() const { return holder.has_value(); }

private:
    std::optional<int> holder;
};

/// The icon leaves the panel, and the twin is at `point`.
void take(Picture* icon, Picture* twin, Point point);
/// Puts the probe where a tool carried at `point` reaches.
void aim(Node* probe, Point point, Reach reach);
/// The twin stops what it is doing and flies upright to `home`, where it waits parked at its own size. The icon
/// shows again as the twin lands, if `iconReturns`.
void flyBack(Picture* icon, Picture* twin, Point home, bool iconReturns = true);

}  // namespace zv::ToolDrag
