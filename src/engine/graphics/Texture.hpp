#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Coverage.hpp"
#include "engine/graphics/Image.hpp"
#include "engine/graphics/PictureDecoder.hpp"

namespace zv {

enum class PixelFormat { RGBA8888, RGB888, RGB565, RGBA4444, RGB5A1, A8, I8, AI88 };

/// Pixels held by the graphics library. A picture shows row 0 at its top.
class Texture {
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// Holds the image with premultiplied alpha, and with mipmaps if asked (`makeMipmaps`); null for an image
    /// without pixels.
    static std::shared_ptr<Texture> fromImage(Image image, bool withMipmaps = false);
    /// Holds pixels that are premultiplied already, top row first; null for none.
    static std::shared_ptr<Texture> fromPremultiplied(const Rgba* pixels, int width, int height);
    /// A picture being decoded elsewhere: its size now, its pixels at its first use or at `settle`. Should
    /// the decoding fail, the texture is clear throughout.
    static std::shared_ptr<Texture> decoding(PictureSize size, std::future<DecodedPicture> pixels);
    /// Premultiplied, for drawing into.
    static std::shared_ptr<Texture> blank(int width, int height);

    /// Uploads raw pixels, which are straight alpha. False when the size is not one a texture can have.
    virtual bool initWithData(void* pixels, PixelFormat pixelFormat, int pixelWidth, int pixelHeight, Size contentSize);

    /// For a finished texture that shows at a fraction of its size: keeps it from looking grainy, where the
    /// graphics library can.
    void makeMipmaps();
    bool hasMipmaps() const { return mipmapped; }

    /// Waits for the pixels of a texture that is `decoding`, and hands them to the graphics library, after those
    /// of the pictures asked for before it.
    void settle() const {
        if (incoming.valid()) settleInOrder();
    }
    /// For the picture cache: the same for this texture alone.
    void receivePixels() const;
    /// Whether `settle` would not wait.
    bool canSettleAtOnce() const {
        return !incoming.valid() || incoming.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Why decoding the pixels failed, once settled; empty when they are all there.
    const std::string& failure() const { return failed; }

    unsigned name() const {
        settle();
        return glName;
    }
    PixelFormat format() const { return storedFormat; }
    int width() const { return columns; }
    int height() const { return rows; }
    /// The part of the pixels that is in use.
    Size size() const { return content; }
    bool isPremultiplied() const { return premultipliedAlpha; }
    /// Goes up whenever the pixels may have changed: uploaded, given mipmaps, or drawn into.
    unsigned changes() const { return changeCount; }
    void noteChanged() { ++changeCount; }
    /// For an image of one colour throughout: that colour, premultiplied.
    const std::optional<Rgba>& flatColour() const {
        settle();
        return flat;
    }
    Coverage& coverage() {
        settle();
        return cover;
    }
    const Coverage& coverage() const {
        settle();
        return cover;
    }

protected:
    /// Uploads `count` rows from `first` on, out of the whole buffer `pixels`.
    void uploadRows(const void* pixels, int first, int count);

private:
    void settleInOrder() const;
    void upload(const void* pixels, int width, int height) const;
    /// The pixels as the graphics library holds them, premultiplied, first row first; none where the graphics
    /// library cannot draw into such a texture.
    std::optional<Image> readLevelZero() const;
    /// From level zero's pixels as the graphics library holds them, or, without them, from what it holds.
    void makeMipmapsFrom(std::optional<Image> level);

    // A decoded picture arrives at its first use, on the engine's thread, so these change under const accessors.
    mutable std::future<DecodedPicture> incoming;
    mutable std::string failed;
    mutable unsigned glName = 0;
    PixelFormat storedFormat = PixelFormat::RGBA8888;
    int columns = 0;
    int rows = 0;
    /// What the graphics library holds, which for a picture of one colour is a single texel.
    mutable PictureSize stored;
    Size content;
    bool premultipliedAlpha = false;
    bool mipmapped = false;
    mutable std::optional<Rgba> flat;
    mutable unsigned changeCount = 0;
    mutable Coverage cover{1, 1, Coverage::Clear};
};

}  // namespace zv
