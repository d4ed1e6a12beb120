#pragma once

#include "engine/scene/Screen.hpp"

namespace zv {

/// A screen that leads from the running screen to another. Both are its children, and both run, until it
/// finishes; the global input switch is off meanwhile. Only the outgoing one shows at first.
class Transition : public Screen {
public:
    void enter() override;
    void leave() override;

    bool isFinished() const { return finished; }
    /// Takes the screen that is being left, before the transition enters.
    void takeOutgoing(const ScreenPtr& screen);
    /// Gives up the incoming screen, which goes on running.
    ScreenPtr releaseIncoming();

protected:
    void lead(Seconds time, ScreenPtr screen);
    Seconds duration() const { return length; }
    void hideOutgoingShowIncoming();
    void finish() { finished = true; }

private:
    Seconds length{};
    ScreenPtr incoming;
    ScreenPtr outgoing;
    bool finished = false;
};

/// The fade through black.
ScreenPtr fadeTransition(Seconds duration, ScreenPtr screen);

}  // namespace zv
