#pragma once

#include "engine/core/RandomSource.hpp"
#include "engine/particles/ParticleDescription.hpp"
#include "engine/scene/Node.hpp"

namespace zv {

class Texture;

/// Emits the particles of a particle file, from the moment it is made. They stay where they were born
/// when the emitter moves, and scale and turn with it. A bad file gives an emitter that has finished.
class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(const std::string& particleFile);

    /// Ends the emission; the particles in the air live out their lives.
    void stop() { emitting = false; }
    /// Drops the particles in the air and starts the emission afresh.
    void restart();
    void removeWhenFinished() { removesItself = true; }

    const std::string& file() const { return fileName; }
    bool isEmitting() const { return emitting; }
    /// The particles in the air.
    std::size_t particleCount() const { return particles.size(); }

private:
    struct Particle {
        /// The emitter's position at the particle's birth, and the particle's way from there.
        Point birthplace, offset, velocity;
        float age, life, size, rotation, spin, swayPhase;
        int frame;
        Colour colour;
    };

    void animate(Seconds step) override;
    void draw(Renderer& output, const Transform& ownSpace) override;
    void emit(float seconds);
    Particle newParticle();
    float opacityOf(const Particle& particle) const;

    std::string fileName;
    std::shared_ptr<const ParticleDescription> description;
    std::shared_ptr<Texture> texture;
    /// Seeded with one draw, so that the look of an effect does not change the game's own draws.
    std::uint32_t randomState;
    std::vector<Particle> particles;
    float elapsed = 0;
    /// Particles that are due but not yet born.
    float owed = 0;
    bool emitting = false;
    bool removesItself = false;
};

}  // namespace zv
