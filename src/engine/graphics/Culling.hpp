#pragma once

#include <vector>

#include "engine/graphics/Quad.hpp"

namespace zv {

/// A part of a quad that can be seen: an area of an upright one, or the whole of a turned one.
struct Piece {
    const Quad* quad;
    Rect area;
    /// It replaces what lies below, and so needs no blending.
    bool solid;
};

/// Cuts the quads down to what can change the finished target: without the clear parts of their
/// textures, and without what later quads hide. The pieces come in drawing order. `coversTarget`, if given, tells
/// whether solid pieces replace every pixel of the target, so that what was there before cannot show.
std::vector<Piece> visiblePieces(const std::vector<Quad>& quads, int targetWidth, int targetHeight,
                                 bool* coversTarget = nullptr);

}  // namespace zv
