/*
 * Turns one move event into a sticker's new position, or into its rotation and scale, by the
 * number of fingers: one never turns or resizes it, and two never drag it.
 */
#include "levels/common/StickerGesture.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace zv {

namespace {

/// How far a finger has moved in the sticker's parent, which may be squeezed.
Point travelOf(const Touch& finger, const Node& sticker) {
    const Node* parent = sticker.parent();
    return parent ? parent->toLocal(finger.location) - parent->toLocal(finger.previous)
                  : finger.location - finger.previous;
}

}  // namespace

void StickerGesture::apply(Node& sticker, const Event& move) const {
    const Touch& first = move.touches.front();
    if (move.touches.size() == 1) sticker.setPosition(area.clamp(sticker.position() + travelOf(first, sticker)));
    if (move.touches.size() != 2) return;

    const Touch& second = move.touches.back();
    const Point across = second.location - first.location;
    // x comes before y, so the angle is measured from the y axis: an offset of (1, 0) gives 90
    // degrees and (0, 1) gives 0.
    sticker.setRotation(glm::degrees(std::atan2(across.x, across.y)));

    const float spanBefore = distance(first.previous, second.previous);
    // Fingers that were at one point give no ratio, and the division below would be by zero.
    if (spanBefore == 0) return;
    const float scale = sticker.scale().x * distance(first.location, second.location) / spanBefore;
    // A scale out of range is dropped, not clamped. At scale 1.9 with a maximum of 2, a spread
    // from 100 to 110 gives 2.09 and changes nothing.
    if (scale > minScale && scale < maxScale) sticker.setScale(scale);
}

}  // namespace zv
