#pragma once

#include <array>

#include "engine/scene/Picture.hpp"

namespace zv {

/// The five things to give the bride: each rests in the panel, and has a twin that the finger carries.
class ProposalTools {
public:
    enum Tool { Note, Cake, Flower, RingBox, Kiss };
    static constexpr std::array kAll{Note, Cake, Flower, RingBox, Kiss};

    /// Adds the panel and the tools to the layer, out of sight.
    void build(Node* layer);
    void enter();

    bool isHit(Tool tool, Point point) const { return panelTools[tool]->contains(point); }
    /// The tool leaves its slot, and its twin appears at the point.
    void take(Tool tool, Point point);
    /// The twin flies home, and the slot is full again when it arrives.
    void putBack(Tool tool);
    Picture* inHand(Tool tool) const { return dragTools[tool]; }

    /// The twin leaves the finger and lands with the bride, where the cake is eaten up.
    void handOver(Tool tool);
    void pucker();
    /// From now on the ring-box tool shows box 1 to 4.
    void showRingBox(int number);

private:
    Picture* toolPanel = nullptr;
    std::array<Picture*, kAll.size()> panelTools{};
    std::array<Picture*, kAll.size()> dragTools{};
    Picture* cakeBite = nullptr;
};

}  // namespace zv
