#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/Coverage.hpp"
#include "engine/graphics/Image.hpp"

namespace zv {

enum class PixelFormat { RGBA8888, RGB888, RGB565, RGBA4444, RGB5A1, A8, I8, AI88 };

/// Pixels held by the graphics library. A picture shows row 0 at its top.
class Texture {
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// Holds the image with premultiplied alpha; null for an image without pixels.
    static std::shared_ptr<Texture> fromImage(Image image);
    /// Premultiplied, for drawing into.
    static std::shared_ptr<Texture> blank(int width, int height);

    /// Uploads raw pixels, which are straight alpha. False when the size is not one a texture can have.
    virtual bool initWithData(void* pixels, PixelFormat pixelFormat, int pixelWidth, int pixelHeight, Size contentSize);

    /// For a finished texture that shows at a fraction of its size: keeps it from looking grainy, where the
    /// graphics library can.
    void makeMipmaps();
    bool hasMipmaps() const { return mipmapped; }

    unsigned name() const { return glName; }
    PixelFormat format() const { return storedFormat; }
    int width() const { return columns; }
    int height() const { return rows; }
    /// The part of the pixels that is in use.
    Size size() const { return content; }
    bool isPremultiplied() const { return premultipliedAlpha; }
    /// For an image of one colour throughout: that colour, premultiplied.
    const std::optional<Rgba>& flatColour() const { return flat; }
    Coverage& coverage() { return cover; }
    const Coverage& coverage() const { return cover; }

protected:
    /// Uploads `count` rows from `first` on, out of the whole buffer `pixels`.
    void uploadRows(const void* pixels, int first, int count);

private:
    unsigned glName = 0;
    PixelFormat storedFormat = PixelFormat::RGBA8888;
    int columns = 0;
    int rows = 0;
    Size content;
    bool premultipliedAlpha = false;
    bool mipmapped = false;
    std::optional<Rgba> flat;
    Coverage cover{1, 1, Coverage::Clear};
};

}  // namespace zv
