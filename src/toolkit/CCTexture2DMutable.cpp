/*
 * Edits a texture's pixels in a borrowed memory buffer and uploads rows on request. Reads and
 * writes by point go through address, which holds the bounds and format checks, and then convert
 * between Rgba and the stored format. Writes set the dirty flag and change nothing on the graphics
 * side until applyRows sends them.
 */
#include "toolkit/CCTexture2DMutable.hpp"

#include <algorithm>
#include <cstring>

namespace zv {
namespace {

Rgba rgba(unsigned r, unsigned g, unsigned b, unsigned a) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(a)};
}

// Five and six bit channels are shifted up with zeros below, so a full 31 reads as 248, not 255.
// Four bit channels are multiplied by 17, so 15 reads as 255.
Rgba unpack(PixelFormat format, unsigned v) {
    switch (format) {
        case PixelFormat::RGB565: return rgba(v >> 8 & 0xF8, v >> 3 & 0xFC, v << 3 & 0xF8, 255);
        case PixelFormat::RGBA4444: return rgba((v >> 12) * 17, (v >> 8 & 15) * 17, (v >> 4 & 15) * 17, (v & 15) * 17);
        default: return rgba(v >> 8 & 0xF8, v >> 3 & 0xF8, v << 2 & 0xF8, (v & 1) * 255);
    }
}

// Drops the low bits, so a red of 255 written as RGB565 reads back as 248. RGB565 loses alpha, and
// in RGB5A1 an alpha of 1 or more becomes the single set bit and reads back as 255.
std::uint16_t pack(PixelFormat format, Rgba c) {
    switch (format) {
        case PixelFormat::RGB565: return c.r >> 3 << 11 | c.g >> 2 << 5 | c.b >> 3;
        case PixelFormat::RGBA4444: return c.r >> 4 << 12 | c.g >> 4 << 8 | c.b >> 4 << 4 | c.a >> 4;
        default: return c.r >> 3 << 11 | c.g >> 3 << 6 | c.b >> 3 << 1 | (c.a != 0 ? 1 : 0);
    }
}

template <class T>
T readAt(const std::byte* address) {
    T value;
    // A byte copy works at any alignment and breaks no aliasing rule, as a cast pointer could.
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
void writeAt(std::byte* address, T value) {
    std::memcpy(address, &value, sizeof value);
}

}  // namespace

bool CCTexture2DMutable::initWithData(void* data, PixelFormat pixelFormat, int pixelWidth, int pixelHeight,
                                      Size contentSize) {
    // The base must succeed first, because Reset_PixelFormat asks it for the format. On failure
    // the old buffer pointer and pixel size stay in place.
    if (!Texture::initWithData(data, pixelFormat, pixelWidth, pixelHeight, contentSize)) return false;
    Reset_PixelFormat();
    setTexData(data);
    return true;
}

void CCTexture2DMutable::Reset_PixelFormat() {
    switch (format()) {
        case PixelFormat::RGBA8888: bytesPerPixel = 4; break;
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1: bytesPerPixel = 2; break;
        case PixelFormat::A8: bytesPerPixel = 1; break;
        // Zero marks a format that cannot be edited. address and applyRows both test for it.
        default: bytesPerPixel = 0;
    }
}

std::byte* CCTexture2DMutable::address(Point point) const {
    // Limited by the content size as well as the pixel size, whichever is smaller. A NaN
    // coordinate fails these comparisons too.
    const bool inside = point.x >= 0 && point.y >= 0 && point.x < std::min<float>(size().x, width()) &&
                        point.y < std::min<float>(size().y, height());
    if (!pixels || bytesPerPixel == 0 || !inside) return nullptr;
    // Fractions are cut off and a row is the full pixel width. In a 100 wide RGBA8888 texture,
    // (3.7, 2) lies at byte 4 * (2 * 100 + 3) = 812.
    return pixels + bytesPerPixel * (static_cast<std::size_t>(point.y) * width() + static_cast<std::size_t>(point.x));
}

Rgba CCTexture2DMutable::pixelAt(Point point) const {
    const std::byte* pixel = address(point);
    if (!pixel) return {};
    if (format() == PixelFormat::RGBA8888) return readAt<Rgba>(pixel);
    if (format() == PixelFormat::A8) return {255, 255, 255, readAt<std::uint8_t>(pixel)};
    return unpack(format(), readAt<std::uint16_t>(pixel));
}

bool CCTexture2DMutable::setPixelAt(Point point, Rgba colour) {
    std::byte* pixel = address(point);
    if (!pixel) return false;
    if (format() == PixelFormat::RGBA8888) {
        writeAt(pixel, colour);
    } else if (format() == PixelFormat::A8) {
        writeAt(pixel, colour.a);
    } else {
        writeAt(pixel, pack(format(), colour));
    }
    return dirty = true;
}

template <class Visit>
void CCTexture2DMutable::forEachPoint(Visit visit) const {
    for (int y = 0; y < height() && static_cast<float>(y) < size().y; ++y) {
        for (int x = 0; x < width() && static_cast<float>(x) < size().x; ++x) visit(Point(x, y));
    }
}

void CCTexture2DMutable::fill(Rgba colour) {
    forEachPoint([&](Point point) { setPixelAt(point, colour); });
}

void CCTexture2DMutable::copy(const CCTexture2DMutable& source, Point offset) {
    // Walks this texture's points, not the source's. With an offset of (10, 0) the source's column
    // 0 lands in column 10 and columns 0 to 9 keep their pixels; what falls off the edge is
    // dropped. Points that the source lacks are written as transparent black.
    forEachPoint([&](Point point) { setPixelAt(point + offset, source.pixelAt(point)); });
}

std::shared_ptr<Texture> CCTexture2DMutable::copyMutable(bool copyPixels) const {
    if (!copyPixels) {
        auto plain = std::make_shared<Texture>();
        plain->initWithData(pixels, format(), width(), height(), size());
        return plain;
    }
    auto twin = std::make_shared<CCTexture2DMutable>();
    // The twin's own vector is filled before the init, which takes a pointer into it. Resizing
    // that vector later would leave the pointer dangling. Edits not yet uploaded are copied too,
    // since the bytes come from memory.
    if (pixels) twin->ownPixels = keepData(pixels, bytesPerPixel * width() * height());
    twin->initWithData(twin->ownPixels.empty() ? nullptr : twin->ownPixels.data(), format(), width(), height(), size());
    return twin;
}

void CCTexture2DMutable::applyRows(int first, int end) {
    first = std::max(first, 0);
    end = std::min(end, height());
    if (!pixels || bytesPerPixel == 0 || first >= end) return;
    uploadRows(pixels, first, end - first);
    // A partial upload clears the flag as well, so the range given must cover the rows written
    // since the last one.
    dirty = false;
}

std::vector<std::byte> CCTexture2DMutable::keepData(const void* data, std::size_t length) {
    const auto* bytes = static_cast<const std::byte*>(data);
    // The braces build the vector from a pair of iterators, as pointers cannot be read as a list
    // of bytes.
    return {bytes, bytes + length};
}

}  // namespace zv
