#pragma once

#include "engine/scene/Transition.hpp"

namespace zv {

/// The game's own transition: a picture with a hole closes over the outgoing screen and opens over the incoming one.
class TransitionRoundFade : public Transition {
public:
    /// The colour changes nothing that shows.
    static ScreenPtr create(Seconds time, ScreenPtr screen, Colour shade = kBlack);
    bool initWithDuration(Seconds time, ScreenPtr screen, Colour shade = kBlack);

    void enter() override;
    void leave() override;
};

}  // namespace zv
