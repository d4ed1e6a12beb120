/*
 * Turns pixels that are at hand, or still being decoded, into textures, and keeps size, coverage,
 * single colour and change count in step with what the graphics library holds. `initWithData`
 * uploads at once, while `decoding` stores a future that `receivePixels` turns into an upload
 * later. Both end in `upload`, which replaces level zero whole; `uploadRows` overwrites a band of
 * it. Where queued drawing may still need the old pixels, the renderer finishes it first. Mipmap
 * levels are computed here when level zero's pixels can be had.
 */
#include "engine/graphics/Texture.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/Renderer.hpp"

namespace zv {
namespace {

// `channels` serves as both the internal format and the format of an upload, since OpenGL ES 2
// requires the two to match. `bytes` is the size of one texel.
struct Layout {
    GLenum channels;
    GLenum type;
    std::size_t bytes;
};

Layout layoutOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGB888: return {GL_RGB, GL_UNSIGNED_BYTE, 3};
        case PixelFormat::RGB565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
        case PixelFormat::RGBA4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2};
        case PixelFormat::RGB5A1: return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2};
        case PixelFormat::A8: return {GL_ALPHA, GL_UNSIGNED_BYTE, 1};
        case PixelFormat::I8: return {GL_LUMINANCE, GL_UNSIGNED_BYTE, 1};
        case PixelFormat::AI88: return {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2};
        default: return {GL_RGBA, GL_UNSIGNED_BYTE, 4};
    }
}

/// Where the centre of a texel of the next level falls between two texels of this one, on one axis; with the
/// second texel's weight in 256ths.
struct Between {
    int first, second, weight;
};

// Maps centre to centre. From 5 texels to 2, texel 0 falls at 0.5 * 5 / 2 - 0.5 = 0.75, so it
// takes texels 0 and 1 with a weight of 192; texel 1 falls at 3.25 and takes 3 and 4 with 64. The
// clamping matters for a side that is already 1 long, where the second texel would lie outside.
Between between(int texel, int from, int to) {
    const double place = (texel + 0.5) * from / to - 0.5;
    const double whole = std::floor(place);
    const int first = static_cast<int>(whole);
    return {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1),
            static_cast<int>(std::lround((place - whole) * 256))};
}

// Adding 128 rounds to nearest: 10 and 20 with a weight of 64 give 3328 >> 8 = 13, for 12.5. Two
// values of 255 stay 255, so the result fits a byte again.
int mixed(int first, int second, int weight) {
    return (first * (256 - weight) + second * weight + 128) >> 8;
}

/// The next level of a mipmap: each texel filtered from the four nearest of this level as the graphics library
/// filters them, so that a level is the same whichever makes it.
Image halved(const Image& level) {
    Image next(std::max(1, level.width / 2), std::max(1, level.height / 2));
    std::vector<Between> columns(next.width);
    // The columns fall alike in each row, so they are worked out once.
    for (int x = 0; x < next.width; ++x) columns[x] = between(x, level.width, next.width);
    for (int y = 0; y < next.height; ++y) {
        const Between row = between(y, level.height, next.height);
        const Rgba* upper = &level.pixels[static_cast<std::size_t>(row.first) * level.width];
        const Rgba* lower = &level.pixels[static_cast<std::size_t>(row.second) * level.width];
        Rgba* out = &next.at(0, y);
        for (int x = 0; x < next.width; ++x) {
            const Between& column = columns[x];
            // All four channels get the same weights and rounding, so a premultiplied colour never
            // ends up above its alpha.
            const auto channel = [&](std::uint8_t Rgba::*part) {
                const int top = mixed(upper[column.first].*part, upper[column.second].*part, column.weight);
                const int bottom = mixed(lower[column.first].*part, lower[column.second].*part, column.weight);
                return static_cast<std::uint8_t>(mixed(top, bottom, row.weight));
            };
            out[x] = {channel(&Rgba::r), channel(&Rgba::g), channel(&Rgba::b), channel(&Rgba::a)};
        }
    }
    return next;
}

}  // namespace

// The graphics library ignores the name 0, so a texture that never got one may be destroyed too.
Texture::~Texture() {
    glDeleteTextures(1, &glName);
}

std::shared_ptr<Texture> Texture::fromImage(Image image, bool withMipmaps) {
    // Clear pixels all become the same value, so that colours hidden under zero alpha neither
    // bleed in when filtered nor keep the image from counting as flat.
    for (Rgba& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.a == 0 ? Rgba{} : premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
    }
    auto texture = std::make_shared<Texture>();
    texture->premultipliedAlpha = true;
    const bool made = texture->initWithData(image.pixels.data(), PixelFormat::RGBA8888, image.width, image.height,
                                            {image.width, image.height});
    if (!made) return nullptr;
    // No two neighbours that differ means one colour throughout. `front` has a pixel to return,
    // because `initWithData` has refused an empty image by now.
    if (std::ranges::adjacent_find(image.pixels, std::not_equal_to()) == image.pixels.end())
        texture->flat = image.pixels.front();
    // The pixels are at hand, as the graphics library holds them: nothing need be read back.
    if (withMipmaps) texture->makeMipmapsFrom(std::move(image));
    return texture;
}

std::shared_ptr<Texture> Texture::fromPremultiplied(const Rgba* pixels, int width, int height) {
    // `initWithData` takes null as a request for storage without contents, so null has to be
    // caught here.
    if (!pixels) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->premultipliedAlpha = true;
    // Uploading only reads them.
    if (!texture->initWithData(const_cast<Rgba*>(pixels), PixelFormat::RGBA8888, width, height, {width, height}))
        return nullptr;
    return texture;
}

// Reserves a name but uploads nothing yet. Size can be asked for without waiting; coverage counts
// as mixed until the pixels arrive.
std::shared_ptr<Texture> Texture::decoding(PictureSize size, std::future<DecodedPicture> pixels) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (size.width > largest || size.height > largest) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->premultipliedAlpha = true;
    texture->columns = size.width;
    texture->rows = size.height;
    texture->content = {size.width, size.height};
    texture->cover = Coverage(size.width, size.height, Coverage::Mixed);
    glGenTextures(1, &texture->glName);
    texture->incoming = std::move(pixels);
    return texture;
}

void Texture::settleInOrder() const {
    pictureCache().settle(*this);
}

void Texture::receivePixels() const {
    if (!incoming.valid()) return;
    try {
        // `get` waits, rethrows what the decoding threw, and leaves the future invalid either way,
        // so a later call returns at the top.
        const DecodedPicture picture = incoming.get();
        // The veils behind popups are one colour over the whole window: one texel of it shows the same.
        if (picture.flatColour) {
            // `columns` and `rows` keep the picture's full size; only `stored` becomes 1 by 1.
            upload(&*picture.flatColour, 1, 1);
        } else {
            upload(picture.pixels.bytes(), columns, rows);
        }
        cover = picture.coverage;
        flat = picture.flatColour;
    } catch (const std::exception& error) {
        failed = error.what();
        // Stretched over the whole picture, one clear texel shows nothing.
        constexpr Rgba kClear{};
        upload(&kClear, 1, 1);
        cover = Coverage(columns, rows, Coverage::Clear);
        flat = kClear;
    }
}

void Texture::upload(const void* pixels, int width, int height) const {
    ++changeCount;
    const Layout layout = layoutOf(storedFormat);
    glBindTexture(GL_TEXTURE_2D, glName);
    // The default filter expects mipmaps, and a texture without them would sample as black.
    // Clamping is likewise needed for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // By default rows are taken to start at multiples of four bytes: a row of three RGB888 texels,
    // 9 bytes, would be read as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout.channels), width, height, 0, layout.channels, layout.type,
                 pixels);
    stored = {width, height};
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The contents are undefined until something is drawn or cleared into it, and coverage stays
// mixed.
std::shared_ptr<Texture> Texture::blank(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->premultipliedAlpha = true;
    texture->initWithData(nullptr, PixelFormat::RGBA8888, width, height, {width, height});
    return texture;
}

bool Texture::initWithData(void* pixels, PixelFormat pixelFormat, int pixelWidth, int pixelHeight, Size contentSize) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Checked before any member changes, so a refused call leaves the texture as it was.
    if (pixelWidth <= 0 || pixelHeight <= 0 || pixelWidth > largest || pixelHeight > largest) return false;
    storedFormat = pixelFormat;
    columns = pixelWidth;
    rows = pixelHeight;
    content = contentSize;
    cover = Coverage(columns, rows, Coverage::Mixed);

    if (glName == 0) {
        glGenTextures(1, &glName);
    } else {
        // Quads already queued with this texture must be drawn before its old pixels are replaced.
        renderer().finishWith(*this);
    }
    // One upload with the pixels, rather than storage first and pixels after.
    upload(pixels, columns, rows);
    // Other formats cannot be read as `Rgba`, so their coverage stays mixed.
    if (pixels && storedFormat == PixelFormat::RGBA8888) {
        cover.measure(static_cast<const Rgba*>(pixels), Rect::between({0, 0}, {columns, rows}));
    }
    return true;
}

void Texture::makeMipmaps() {
    // Pixels arriving later would replace level zero and leave the other levels out of step with
    // it.
    settle();
    makeMipmapsFrom(std::nullopt);
}

void Texture::makeMipmapsFrom(std::optional<Image> level) {
    // Without this extension only a texture whose sides are powers of two can have them.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    mipmapped = extensions && std::strstr(extensions, "GL_OES_texture_npot");
    if (!mipmapped) return;
    ++changeCount;
    // Comes before the binding below, since reading back executes the renderer's queue, which can
    // bind other textures. If it yields nothing, the graphics library makes the levels.
    if (!level && storedFormat == PixelFormat::RGBA8888) level = readLevelZero();
    glBindTexture(GL_TEXTURE_2D, glName);
    if (!level) {
        glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        // Software rendering makes them by drawing each level into the next, which takes tens of milliseconds
        // for a window-sized picture; the same filter here takes a few.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Runs down to 1 by 1, as a mipmap must be complete to be sampled: 5 by 3 gives 2 by 1,
        // then 1 by 1. A single texel needs no further level.
        for (int index = 1; level->width > 1 || level->height > 1; ++index) {
            level = halved(*level);
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA, level->width, level->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level->pixels.data());
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

std::optional<Image> Texture::readLevelZero() const {
    // Drawing into this texture may still be queued. The binding is queried afterwards, because
    // executing the queue can change it.
    renderer().flush();
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName, 0);
    std::optional<Image> pixels;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        // Uses `stored` rather than `columns` and `rows`, as a decoded picture of one colour holds
        // a single texel. Rows of four-byte texels suit the default pack alignment.
        pixels.emplace(stored.width, stored.height);
        glReadPixels(0, 0, stored.width, stored.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels->pixels.data());
    }
    // Gives the renderer back the target it had bound.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

// The texture must already have storage of this width and format, since this call cannot resize
// it.
void Texture::uploadRows(const void* pixels, int first, int count) {
    renderer().finishWith(*this);
    ++changeCount;
    const Layout layout = layoutOf(storedFormat);
    glBindTexture(GL_TEXTURE_2D, glName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // `pixels` points at row 0, so the start of the band is computed: for RGB565, 100 wide, row 10
    // begins 2 * 100 * 10 = 2000 bytes in.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, columns, count, layout.channels, layout.type,
                    static_cast<const char*>(pixels) + layout.bytes * columns * first);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (storedFormat == PixelFormat::RGBA8888) {
        // Takes the whole buffer, without that offset, and measures just the rows that changed: 5
        // rows from row 10 span 10 to 15.
        cover.measure(static_cast<const Rgba*>(pixels), Rect::between({0, first}, {columns, first + count}));
    }
}

}  // namespace zv
