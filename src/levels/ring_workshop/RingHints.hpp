#pragma once

#include <array>

#include "levels/ring_workshop/RingBench.hpp"

namespace zv {

/// The hand and the arrows that show where the ring or a tool should go.
class RingHints {
public:
    enum class Step { None, RingToBox, Box, Stains, Dents, Cracks, StoneSpot, SpraySpot };

    explicit RingHints(const RingBench& ringBench) : bench(ringBench) {}
    void build(Node* layer);

    /// Shows one step's hint in place of any other.
    void setIndication(Step step);

private:
    void clear();
    void leadToBox();
    void pointAt(Point point);
    /// One arrow for each flaw that is still there.
    void pointAtFlaws(RingBench::Flaw kind, std::span<const Point> points, Effect (*motion)());

    const RingBench& bench;
    std::array<Picture*, 4> hintArrows{};
    Picture* hintHand = nullptr;
};

}  // namespace zv
