#pragma once

#include <optional>

#include "levels/chat_proposal/ProposalTools.hpp"

namespace zv {

/// The garden in which the bride stands. It zooms towards where the tool in hand belongs, points at that place,
/// and knows when the tool has reached it.
class ProposalStage {
public:
    using Tool = ProposalTools::Tool;

    void build(Node* layer);

    void aimAt(Tool tool);
    void hideHints();
    /// Follows a finger, in the design space, that carries a tool. Returns whether the tool has arrived.
    bool follow(Tool tool, Point finger);
    /// Shows the whole garden again, without hints.
    void relax();
    /// Puts the probe where a tool carried to this point of the backdrop would have it. Without a tool it is
    /// small, and lies on the point itself.
    void DummyMoveAction(std::optional<Tool> tool, Point point);

    /// The node that zooms, and the parent of all that stands in the garden.
    Picture* backdrop = nullptr;
    /// The picture that is seen, widened to make up for the layer's squeeze.
    Picture* backdropStretch = nullptr;

private:
    Picture* dropProbe = nullptr;
    std::array<Picture*, ProposalTools::kAll.size()> hintArrows{};
};

}  // namespace zv
