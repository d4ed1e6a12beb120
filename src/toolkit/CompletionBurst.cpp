/*
 * Puts particle emitters into the scene; the two burst functions share addBurst, which also plays
 * the chime.
 */
#include "toolkit/CompletionBurst.hpp"

#include "engine/audio/SoundPlayer.hpp"

namespace zv {
namespace {

void addBurst(Node* parent, const CompletionBurst& burst, Point point) {
    // The emitter is left running, removes itself once finished, and sits at z 1000.
    AddParticle(parent, burst.particles, point, false, true, 1000);
    sound().play(burst.chime);
}

}  // namespace

void addParticle(Node* parent, Point point) {
    addBurst(parent, kToolBurst, point);
}

void addLevelCompletedParticle(Node* parent, Point point) {
    addBurst(parent, kLevelBurst, point);
}

ParticleEmitter* AddParticle(Node* parent, const std::string& file, Point point, bool stopAtOnce, bool removeWhenDone,
                             int z) {
    ParticleEmitter* emitter = parent->add(std::make_shared<ParticleEmitter>(file), z);
    emitter->setPosition(point);
    if (removeWhenDone) emitter->removeWhenFinished();
    // Comes last, so that removal is already arranged when the emitter is told to stop.
    if (stopAtOnce) emitter->stop();
    return emitter;
}

}  // namespace zv
