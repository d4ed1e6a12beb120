#pragma once

#include "engine/graphics/GraphicsAttributes.hpp"

namespace zv {

/// What the engine asks of a game, and tells it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before there is a graphics context.
    virtual GraphicsAttributes graphicsAttributes() const = 0;
    /// Runs the first screen. False if the game cannot start.
    virtual bool launchFinished() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace zv
