#pragma once

#include <cstddef>
#include <vector>

#include "engine/graphics/Texture.hpp"

namespace zv {

/// A texture whose pixels stay in main memory, to be read and written there and uploaded in one go.
/// It can edit RGBA8888, RGB565, RGBA4444, RGB5A1 and A8.
class CCTexture2DMutable : public Texture {
public:
    /// The buffer stays its giver's, who keeps it for as long as the texture is edited.
    bool initWithData(void* data, PixelFormat pixelFormat, int pixelWidth, int pixelHeight, Size contentSize) override;

    /// Transparent black outside the content.
    Rgba pixelAt(Point point) const;
    /// False outside the content.
    bool setPixelAt(Point point, Rgba colour);
    void fill(Rgba colour);
    /// Writes the source's pixels, shifted by `offset`.
    void copy(const CCTexture2DMutable& source, Point offset);

    /// A mutable texture with a buffer of its own, or without `copyPixels` a plain one of the same pixels.
    std::shared_ptr<Texture> copyMutable(bool copyPixels) const;
    std::shared_ptr<Texture> copy() const { return copyMutable(true); }

    /// Uploads the buffer.
    void apply() { applyRows(0, height()); }
    /// Uploads only the rows from `first` up to `end`.
    void applyRows(int first, int end);
    /// Whether a pixel was written since the last upload.
    bool isDirty() const { return dirty; }

    void* getTexData() const { return pixels; }
    void setTexData(void* data) { pixels = static_cast<std::byte*>(data); }
    static std::vector<std::byte> keepData(const void* data, std::size_t length);
    void Reset_PixelFormat();

    // There is nothing for these to do: the buffer is its giver's, and its size never changes.
    void releaseData(void*) {}
    void Reset_Size() {}
    void restore() {}

private:
    /// Null outside the content, and for a format that cannot be edited.
    std::byte* address(Point point) const;
    template <class Visit>
    void forEachPoint(Visit visit) const;

    std::byte* pixels = nullptr;
    /// Holds the pixels of a copy.
    std::vector<std::byte> ownPixels;
    std::size_t bytesPerPixel = 0;
    bool dirty = false;
};

}  // namespace zv
