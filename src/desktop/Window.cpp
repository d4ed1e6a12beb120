/*
 * Starts SDL's video, opens the window and makes its context, throwing if any of these fails. The
 * Video member is declared first, so SDL starts before the window exists and quits after the
 * context and window are destroyed.
 */
#include "desktop/Window.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zv {
namespace {

// SDL uses these values when it creates the window and the context, so they must be set after
// video has started and before SDL_CreateWindow.
void requestContext(const GraphicsAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
}

}  // namespace

// The hints come before SDL_Init because it chooses the driver, trying the names in the list from
// left to right.
Window::Video::Video() {
    // Left to itself, SDL would settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    // Fingers and the mouse are each heard once, not as one another too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error("there is no display to open a window on");
}

Window::Window(const GraphicsAttributes& attributes, bool fullscreen) {
    requestContext(attributes);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(SDL_CreateWindow("Zorvanelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 768, flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Catches a failed window too, since the context is then not attempted and stays null.
    if (!context) throw std::runtime_error(std::string("there is no OpenGL ES 2.0: ") + SDL_GetError());
    // Acts on the current context, which SDL_GL_CreateContext has just made this one.
    SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::frameSize() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    return pixels;
}

Size Window::size() const {
    glm::ivec2 units;
    SDL_GetWindowSize(window.get(), &units.x, &units.y);
    return units;
}

}  // namespace zv
