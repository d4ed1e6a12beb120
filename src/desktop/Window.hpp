#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/Geometry.hpp"
#include "engine/graphics/GraphicsAttributes.hpp"

namespace zv {

/// A resizable window with a current OpenGL ES 2.0 context.
class Window {
public:
    /// Throws, with a line for the user, when there is no display or no GL.
    Window(const GraphicsAttributes& attributes, bool fullscreen);

    /// In pixels.
    glm::ivec2 frameSize() const;
    /// In the units of mouse events.
    Size size() const;
    void present() { SDL_GL_SwapWindow(window.get()); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    } video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace zv
