/*
 * Places the panel at its entry offset and aims each reward's burst at the resting place, even if
 * the panel is elsewhere.
 */
#include "levels/common/ChecklistPanel.hpp"

#include "engine/effects/Effects.hpp"

namespace zv {

ChecklistPanel::ChecklistPanel(Point restingPlace, Point entryOffset)
    : Picture("Common_CheckPanel.png"), checkPanelPos(restingPlace) {
    setPosition(restingPlace + entryOffset);
}

void ChecklistPanel::reward(ParticleSetup& burstLayer) {
    burstLayer.ResetParticle(false, checkPanelPos, 0.2s, 0.3f, true);
    run(rotateBy(360, 0.5s));
}

}  // namespace zv
