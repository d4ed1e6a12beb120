#pragma once

#include <string>
#include <vector>

#include "engine/core/Colour.hpp"

namespace zv {

/// Pixels in main memory: straight alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    Image(int columns, int rows, Rgba colour = {});

    /// From the bytes of a PNG or JPEG file; throws when they are neither, or damaged.
    static Image decode(const std::string& bytes);

    Rgba& at(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
    Rgba at(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }

    /// The bytes of a PNG with alpha; throws when it cannot be made.
    std::string toPng() const;
    /// Writes a PNG with alpha, atomically. A failure is logged and gives false.
    [[nodiscard]] bool save(const std::string& path) const;
};

}  // namespace zv
