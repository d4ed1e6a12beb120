#pragma once

#include "levels/chat_proposal/ProposalTools.hpp"
#include "levels/common/ChecklistPanel.hpp"

namespace zv {

/// Knows which steps of the proposal are done. It rewards each, and the level when all five are.
class ProposalRewards {
public:
    /// Adds the burst layers and the checklist to the layer. `home` pulses when the level is complete.
    void build(Node* layer, Node* home);
    void enter();

    bool isChecklistTapped(Point point) const { return checkPanel->isTapped(point); }
    /// The card and the cake earn their reward once, and the other steps every time.
    void grant(ProposalTools::Tool step);
    /// The checklist's part of a reward.
    void ToolDone() { checkPanel->reward(*P10CheckParticle); }

private:
    void ViewDone();

    Node* screen = nullptr;
    Node* homeButton = nullptr;
    ChecklistPanel* checkPanel = nullptr;
    ParticleSetup* P10Particle = nullptr;
    ParticleSetup* P10CheckParticle = nullptr;
    std::array<bool, ProposalTools::kAll.size()> stepDone{};
    /// The level is complete once, however often a step is done again afterwards.
    bool levelComplete = false;
};

}  // namespace zv
