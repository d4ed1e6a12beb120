/*
 * Celebrates a finished level; each burst adds another particle layer, and the pulse has no end of
 * its own.
 */
#include "levels/common/LevelCompleteSignal.hpp"

#include "toolkit/Toolkit.hpp"

namespace zv::LevelCompleteSignal {

void burst(Node* layer, int z, Seconds delay) {
    layer->add(makeLayer<ParticleSetup>(), z)->ResetParticle(true, windowCentre(), delay, 1, true);
}

void pulseHome(Node* homeButton, float scale, Seconds each) {
    homeButton->run(forever(scaleThrough({scale, 1.0f}, each)));
}

}  // namespace zv::LevelCompleteSignal
