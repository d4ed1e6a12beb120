#pragma once

#include "engine/scene/Node.hpp"

namespace zv {

/// What fingers do to a sticker in hand: one drags it, and two turn and resize it.
struct StickerGesture {
    /// Where the sticker's centre may go.
    Rect area;
    /// The scale stays strictly between these.
    float minScale = 0;
    float maxScale = 0;

    /// Follows one move event. One finger keeps the point of the sticker that it holds under it; the turn and
    /// the scale are those of the fingers in the design window. Three fingers or more do nothing.
    void apply(Node& sticker, const Event& move) const;
};

}  // namespace zv
