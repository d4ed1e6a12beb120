#pragma once

#include "engine/particles/ParticleEmitter.hpp"
#include "levels/back_leg_spa/SpaStep.hpp"

namespace zv {

/// A step's tool, with the particles that it gives off. It starts at its home.
class SpaTool : public Picture {
public:
    /// The description must outlast the tool.
    explicit SpaTool(const SpaStep::Tool& description);

    Point toolHome() const { return tool.home; }
    void showHeld();
    void showAtRest() { setImage(tool.file); }
    /// Does nothing for a tool whose particles always run, or which has none.
    void setSpraying(bool on);

private:
    const SpaStep::Tool& tool;
    ParticleEmitter* toolParticle = nullptr;
};

}  // namespace zv
