#pragma once

#include "engine/graphics/GraphicsAttributes.hpp"

namespace zv {

/// An OpenGL ES 2.0 context that needs no display, current on the thread that made it.
class OffscreenContext {
public:
    /// Throws when the machine cannot give one.
    OffscreenContext(int width, int height, const GraphicsAttributes& attributes);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// Whether this thread has a context already, of any kind.
    static bool anyIsCurrent();

private:
    void* eglDisplay = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
};

}  // namespace zv
