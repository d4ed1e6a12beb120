#pragma once

#include "desktop/DesktopHost.hpp"
#include "desktop/FingerPacer.hpp"
#include "desktop/Options.hpp"
#include "desktop/Window.hpp"
#include "engine/Engine.hpp"
#include "shell/GameApplication.hpp"

namespace zv {

/// The game in a window.
class Player {
public:
    /// Throws, with a line for the user, when the game cannot be shown.
    explicit Player(const Options& options);

    /// Plays until the window is closed.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    Point mousePoint(int x, int y) const;

    GameApplication application;
    DesktopHost host;
    Window window;
    Engine engine;
    FingerPacer fingers;
    bool minimised = false;
};

}  // namespace zv
