/*
 * Shows a step's tool and turns its particles on and off as the step's `Spray` asks.
 */
#include "levels/back_leg_spa/SpaTool.hpp"

namespace zv {

SpaTool::SpaTool(const SpaStep::Tool& description) : Picture(description.file), tool(description) {
    setAnchor(tool.anchor);
    setPosition(tool.home);
    if (!tool.spray.file) return;
    toolParticle = add(std::make_shared<ParticleEmitter>(tool.spray.file), -1);
    // For a tool of 200 by 100, a share of {0.5, 0} and an offset of {0, 10} give {100, 10}.
    toolParticle->setPosition(size() * tool.spray.share + tool.spray.offset);
    setSpraying(false);
}

void SpaTool::showHeld() {
    if (tool.heldFile) setImage(tool.heldFile);
}

void SpaTool::setSpraying(bool on) {
    using enum SpaStep::Spray::When;
    switch (tool.spray.when) {
        // A tool without particles keeps this default, so the null emitter is not touched.
        case Always: break;
        case EmitsInUse: on ? toolParticle->restart() : toolParticle->stop(); break;
        case ShowsInUse: toolParticle->setVisible(on); break;
    }
}

}  // namespace zv
