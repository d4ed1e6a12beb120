#pragma once

#include <compare>

#include "engine/graphics/Paint.hpp"
#include "engine/graphics/Quad.hpp"

namespace zv {

/// All that decides how the graphics library draws a batch. A software renderer builds machine code for each
/// kind the first time it meets it, which takes milliseconds, so the kinds a game draws are best prepared
/// before its first screen.
struct DrawKind {
    enum Shader : std::uint8_t { Flat, Plain, Tinted, StraightAlpha, AlphaTest, Own };
    enum Target : std::uint8_t { Window, Canvas, CanvasWithStencil };

    Shader shader = Plain;
    /// Whether blending is on: a solid piece replaces what lies below.
    bool blended = true;
    Blend blend{};
    StencilUse::Role stencilRole = StencilUse::Draw;
    bool clipped = false;
    bool filtered = false;
    bool mipmapped = false;
    Target target = Window;
    /// Whether the texture's sides are powers of two.
    bool powerOfTwoWide = false;
    bool powerOfTwoHigh = false;

    auto operator<=>(const DrawKind&) const = default;
};

}  // namespace zv
