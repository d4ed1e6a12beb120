#pragma once

#include <cstdint>

namespace zv {

/// A tint.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

/// A pixel; transparent black by default.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

/// The colour at an opacity of 0 to 255, with its channels multiplied by that opacity.
constexpr Rgba premultiplied(Colour colour, int opacity) {
    const auto scaled = [opacity](int channel) { return static_cast<std::uint8_t>((channel * opacity + 127) / 255); };
    return {scaled(colour.r), scaled(colour.g), scaled(colour.b), static_cast<std::uint8_t>(opacity)};
}

}  // namespace zv
