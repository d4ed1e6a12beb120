#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/graphics/Coverage.hpp"
#include "engine/graphics/Image.hpp"

namespace zv {

/// The longest side of a picture that the game reads, whatever its format.
inline constexpr int kLargestPictureSide = 8192;

/// Memory for pixels that nothing fills before they are decoded into it. It is mapped, so that no thread's heap
/// keeps it, and a block given back serves the next picture until `releaseSpare`.
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(std::size_t byteCount);
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    ~PixelBuffer();

    std::uint8_t* bytes() { return memory; }
    const std::uint8_t* bytes() const { return memory; }
    Rgba* pixels() { return reinterpret_cast<Rgba*>(memory); }
    const Rgba* pixels() const { return reinterpret_cast<const Rgba*>(memory); }

    /// Gives the blocks that no picture uses back to the system.
    static void releaseSpare();

private:
    std::uint8_t* memory = nullptr;
    std::size_t size = 0;
};

/// A picture as a texture holds it: premultiplied pixels, top row first, and what the renderer needs to know of them.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    PixelBuffer pixels;
    Coverage coverage{1, 1, Coverage::Clear};
    /// For a picture of one colour throughout: that colour, premultiplied.
    std::optional<Rgba> flatColour;
    /// What the memory of the pixels is counted against, given back with them.
    std::shared_ptr<void> lease;
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// Checks the structure of a PNG or JPEG file and returns the size in its header, without decoding its pixels.
/// Throws, naming the reason, when it is neither, is damaged or cut short, claims a side longer than
/// `kLargestPictureSide`, or (a PNG) holds a chunk that would take more memory than the picture itself.
PictureSize checkPicture(std::string_view bytes);

/// Where the bands of a large picture decode: each on a thread of its own, or one after another on the caller's.
enum class Threads { Several, One };

/// Decodes a file, row by row: each row is premultiplied and measured while it is fresh. Throws as `checkPicture`
/// does, and when the compressed pixels are damaged. Any thread may decode. A large picture of the game's own is
/// compressed in bands of rows, which decode apart.
DecodedPicture decodePicture(std::string_view bytes, Threads threads = Threads::Several);

/// The same pixels with straight alpha.
Image decodeImage(std::string_view bytes);

}  // namespace zv
