/*
 * Wraps the window or a texture as a place to draw into and reads its pixels back. A null `colour`
 * marks the window, which keeps framebuffer 0; otherwise the constructor attaches the texture to a
 * framebuffer of its own. Reading goes through `readRows`, which also refreshes the texture's
 * coverage, and `read` then turns the rows upright and undoes the premultiplication.
 */
#include "engine/graphics/RenderTarget.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace zv {
namespace {

/// A channel's straight value, by alpha and premultiplied value: a division saved for every channel read back.
const std::array<std::array<std::uint8_t, 256>, 256>& straightChannels() {
    static const auto table = [] {
        std::array<std::array<std::uint8_t, 256>, 256> values{};
        for (int alpha = 1; alpha < 256; ++alpha) {
            // Adding half of alpha rounds to nearest: alpha 128 with channel 64 gives (16320 + 64)
            // / 128 = 128. A channel above its alpha would pass 255, hence the limit.
            for (int channel = 0; channel < 256; ++channel)
                values[alpha][channel] = static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
        }
        return values;
    }();
    return table;
}

Rgba straightened(Rgba pixel, const std::array<std::array<std::uint8_t, 256>, 256>& channels) {
    // Clear and opaque pixels come back unchanged, so the table's zero row for alpha 0 is not
    // used.
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto& restored = channels[pixel.a];
    return {restored[pixel.r], restored[pixel.g], restored[pixel.b], pixel.a};
}

}  // namespace

std::shared_ptr<RenderTarget> RenderTarget::window(int width, int height) {
    return std::make_shared<RenderTarget>(std::max(1, width), std::max(1, height), nullptr);
}

std::shared_ptr<RenderTarget> RenderTarget::offscreen(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    return std::make_shared<RenderTarget>(width, height, Texture::blank(width, height));
}

RenderTarget::RenderTarget(int width, int height, std::shared_ptr<Texture> storage)
    : columns(width), rows(height), colour(std::move(storage)) {
    if (!colour) return;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour->name(), 0);
}

RenderTarget::~RenderTarget() {
    // GL ignores the name 0, so this also holds for the window and for a texture that never needed
    // a stencil.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
}

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, columns, rows);
}

void RenderTarget::prepareStencil() {
    // The buffer is made once and attached to whichever framebuffer is bound, so `bind` must come
    // first. Later calls only clear.
    if (colour && stencil == 0) {
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, columns, rows);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
    // Depth shares its storage with the stencil, and clearing both is quicker than sparing one.
    glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Image RenderTarget::readRows() const {
    Image image(columns, rows);
    bind();
    glReadPixels(0, 0, columns, rows, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Measured before any flip, while row 0 is still the texture's own row 0.
    if (colour) colour->coverage().measure(image.pixels.data(), bounds());
    return image;
}

void RenderTarget::measure() const {
    if (colour) readRows();
}

Image RenderTarget::read() const {
    Image image = readRows();
    const auto& channels = straightChannels();
    const auto restored = [&](Rgba pixel) {
        // The window's alpha is replaced by 255, whatever was read.
        return colour ? straightened(pixel, channels) : Rgba{pixel.r, pixel.g, pixel.b, 255};
    };
    // Turned upright and straightened in one pass, while each pair of rows is in cache.
    for (int row = 0; row < (rows + 1) / 2; ++row) {
        Rgba* top = &image.at(0, row);
        Rgba* bottom = &image.at(0, rows - 1 - row);
        for (int x = 0; x < columns; ++x) {
            const Rgba upper = top[x];
            // With an odd height the middle row meets itself: of 5 rows, row 2 is both top and
            // bottom. The saved `upper` keeps its pixels from being straightened twice.
            top[x] = restored(bottom[x]);
            bottom[x] = restored(upper);
        }
    }
    return image;
}

}  // namespace zv
