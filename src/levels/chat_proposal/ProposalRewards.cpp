/*
 * Turns a finished step into a burst, a checklist reward and a delayed check whether the whole
 * level is done. Each step leaves a flag that is never cleared here, so the order of the steps
 * does not matter.
 */
#include "levels/chat_proposal/ProposalRewards.hpp"

#include <algorithm>
#include <utility>

#include "levels/common/LevelCompleteSignal.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

struct Reward {
    Point burstPoint;
    Seconds burstDelay;
    /// Whether doing the step again earns it again.
    bool repeats;
};

// Indexed by Tool, so the rows must keep the order of that enum.
constexpr Reward kRewards[] = {
    {{332, 466}, 0.5s, false},  // note
    {{533, 632}, 0.5s, false},  // cake
    {{664, 450}, 0.2s, true},   // flower
    {{396, 612}, 0.2s, true},   // ring box
    {{513, 642}, 0.5s, true},   // kiss
};

constexpr int kChecklistZ = 3;
constexpr int kStepBurstZ = 50;
constexpr int kChecklistBurstZ = 100;
constexpr int kLevelBurstZ = 1000000;

}  // namespace

void ProposalRewards::build(Node* layer, Node* home) {
    screen = layer;
    homeButton = home;
    P10Particle = screen->add(makeLayer<ParticleSetup>(), kStepBurstZ);
    P10CheckParticle = screen->add(makeLayer<ParticleSetup>(), kChecklistBurstZ);
    checkPanel = screen->add(std::make_shared<ChecklistPanel>(Point(166, 963), Point(1200, -300)), kChecklistZ);
}

void ProposalRewards::enter() {
    checkPanel->run(chain(waitFor(1.6s), bounceOut(moveTo(checkPanel->checkPanelPos, 0.3s))));
}

void ProposalRewards::grant(ProposalTools::Tool step) {
    const Reward& reward = kRewards[step];
    // The exchange marks the step as done and yields its former state. A second cake stops here,
    // while a second kiss goes on to be rewarded.
    if (std::exchange(stepDone[step], true) && !reward.repeats) return;
    P10Particle->ResetParticle(false, reward.burstPoint, reward.burstDelay, 0.3f, true);
    // On the screen, so that the home button cancels it.
    screen->scheduleOnce("all done?", reward.burstDelay + 0.1s, [this] { ViewDone(); });
    ToolDone();
}

void ProposalRewards::ViewDone() {
    // Repeated steps schedule this check again, and levelComplete keeps the finale from playing
    // twice.
    if (levelComplete || !std::ranges::all_of(stepDone, std::identity{})) return;
    levelComplete = true;
    // Effects are stopped before the closing line starts, or it would be silenced with them.
    sound().stopAllEffects();
    sound().play("wow! She accepted his proposal, he is very happy.mp3");
    LevelCompleteSignal::burst(screen, kLevelBurstZ);
    LevelCompleteSignal::pulseHome(homeButton, 0.8f, 0.2s);
}

}  // namespace zv
