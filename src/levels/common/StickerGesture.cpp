#include "levels/common/StickerGesture.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace zv {

void StickerGesture::apply(Node& sticker, const Event& move) const {
    const Touch& first = move.touches.front();
    if (move.touches.size() == 1) sticker.setPosition(area.clamp(sticker.position() + first.location - first.previous));
    if (move.touches.size() != 2) return;

    const Touch& second = move.touches.back();
    const Point across = second.location - first.location;
    sticker.setRotation(glm::degrees(std::atan2(across.x, across.y)));

    const float spanBefore = distance(first.previous, second.previous);
    if (spanBefore == 0) return;
    const float scale = sticker.scale().x * distance(first.location, second.location) / spanBefore;
    if (scale > minScale && scale < maxScale) sticker.setScale(scale);
}

}  // namespace zv
