/*
 * Stores a requested burst and lets a one-shot timer play its chime and add its particles.
 */
#include "toolkit/ParticleSetup.hpp"

#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/DisplayHost.hpp"
#include "toolkit/CompletionBurst.hpp"
#include "toolkit/Layout.hpp"

namespace zv {

void ParticleSetup::ResetParticle(bool phaseCompleted, Point pos, Seconds delay, float scale, bool withSound) {
    // The timer method takes no arguments, so the request waits in this member until the timer
    // fires.
    burst = {phaseCompleted, pos, scale, withSound};
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer() {
    if (burst.withSound) sound().play((burst.phaseCompleted ? kLevelBurst : kToolBurst).chime);
    if (burst.phaseCompleted) {
        // Scaled with the window, whereas the smaller burst below takes the caller's scale as it
        // is.
        AddParticle(this, kLevelBurst.particles, {windowCentre().x, 10}, false, true, 9990)->setScale(designScale());
    } else {
        AddParticle(this, kToolBurst.particles, burst.pos, false, true, 10000)->setScale(burst.scale);
    }
}

}  // namespace zv
