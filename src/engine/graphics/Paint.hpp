#pragma once

#include <memory>

#include "engine/core/Colour.hpp"

namespace zv {

class Texture;
struct Shading;

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor
};

/// The factors of the (premultiplied) source and of what is already there. They apply to all four channels.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;
    auto operator<=>(const Blend&) const = default;
};

namespace blend {

inline constexpr Blend kNormal{};
inline constexpr Blend kAdd{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kMultiply{BlendFactor::DstColor, BlendFactor::Zero};
/// Clears what lies under the white of a mask.
inline constexpr Blend kCutOut{BlendFactor::Zero, BlendFactor::OneMinusSrcColor};
/// Clears what lies under the source's shape.
inline constexpr Blend kEraseShape{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
/// Clears whatever is opaque under the source's whole rectangle.
inline constexpr Blend kEraseBox{BlendFactor::Zero, BlendFactor::OneMinusDstAlpha};
/// Keeps only what lies under the opaque parts of the source's rectangle.
inline constexpr Blend kKeepShape{BlendFactor::Zero, BlendFactor::SrcAlpha};

}  // namespace blend

/// What a quad is filled with.
struct Paint {
    std::shared_ptr<Texture> texture;
    /// Premultiplied.
    Rgba tint{255, 255, 255, 255};
    Blend blend{};
    /// Null for the standard program.
    std::shared_ptr<const Shading> shading{};
};

}  // namespace zv
