/*
 * Opens an EGL display without a window system, picks a pixel format, then makes a pbuffer and an
 * OpenGL ES 2.0 context current on the calling thread. Each step needs the handles of those before
 * it, and a failed step throws.
 */
#include "engine/graphics/OffscreenContext.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <stdexcept>

namespace zv {
namespace {

void require(bool done, const char* step) {
    if (!done) throw std::runtime_error(fmt::format("no OpenGL ES 2.0: cannot {} (EGL {:#x})", step, eglGetError()));
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height, const GraphicsAttributes& attributes)
    : eglDisplay(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    require(eglInitialize(eglDisplay, nullptr, nullptr), "open a display");

    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,  EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, attributes.red,       EGL_GREEN_SIZE, attributes.green,
        EGL_BLUE_SIZE, attributes.blue,     EGL_ALPHA_SIZE, attributes.alpha,
        EGL_DEPTH_SIZE, attributes.depth,   EGL_STENCIL_SIZE, attributes.stencil,
        EGL_SAMPLES, attributes.multisampling, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // The colour, depth and stencil sizes are minimums, so the format may have more bits than
    // asked for. Without a match the call still succeeds and leaves found at 0, hence the second
    // test.
    require(eglChooseConfig(eglDisplay, wanted, &config, 1, &found) && found == 1, "find a pixel format");

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    surface = eglCreatePbufferSurface(eglDisplay, config, size);
    context = eglCreateContext(eglDisplay, config, EGL_NO_CONTEXT, version);
    require(surface && context && eglMakeCurrent(eglDisplay, surface, surface, context), "make a context");
}

OffscreenContext::~OffscreenContext() {
    // Unbinds first, as EGL puts off destroying what is still current. This releases only the
    // calling thread's context.
    eglMakeCurrent(eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(eglDisplay, context);
    eglDestroySurface(eglDisplay, surface);
}

bool OffscreenContext::anyIsCurrent() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

}  // namespace zv
