#pragma once

#include "engine/scene/Screen.hpp"

namespace zv {

/// A layer that shows one completion burst after a delay.
class ParticleSetup : public ScreenLayer {
public:
    static ScreenPtr createScene() { return makeScreen<ParticleSetup>(); }

    /// Replaces a burst that is still pending. The level-grade burst (`phaseCompleted`) rises from the
    /// bottom of the window, whatever the point and the scale.
    void ResetParticle(bool phaseCompleted, Point pos, Seconds delay, float scale, bool withSound);

private:
    void ResetTimer();

    struct {
        bool phaseCompleted = false;
        Point pos;
        float scale = 0;
        bool withSound = false;
    } burst;
};

}  // namespace zv
