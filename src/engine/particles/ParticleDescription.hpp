#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Colour.hpp"
#include "engine/core/Geometry.hpp"

namespace zv {

/// The content of a particle file; assets/README.md explains the keys.
struct ParticleDescription {
    /// A value that each particle draws for itself.
    struct Range {
        float middle = 0;
        float spread = 0;
    };

    /// From an XML property list; throws when it is malformed.
    static std::shared_ptr<ParticleDescription> parse(const std::string& xml);

    /// Cuts down what the file asks for to what a window of this size can show, so that every particle and
    /// every emission ends and those in the air at once cover a few windows at most. Says what was cut;
    /// empty when nothing was.
    std::string fitTo(Size window);

    std::string picture;
    int frames = 1;
    float duration = 0;
    float rate = 0;
    int burst = 0;
    Range life, x, y, angle, speed, size, rotation, spin;
    Point gravity;
    float drag = 0;
    float sway = 0;
    float growth = 1;
    std::vector<Colour> colours;
    float opacity = 1;
    float fadeIn = 0;
    float fadeOut = 0;
    bool additive = false;
    /// Particles in the air at once.
    std::size_t mostParticles = 2000;
};

}  // namespace zv
