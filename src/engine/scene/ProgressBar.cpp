/*
 * Limits a percentage to 0 to 100 and draws that share: 25 from the left shows the left quarter.
 */
#include "engine/scene/ProgressBar.hpp"

#include <algorithm>

namespace zv {

void ProgressBar::setPercent(float value) {
    shown = std::clamp(value, 0.f, 100.f);
}

void ProgressBar::draw(Renderer& output, const Transform& ownSpace) {
    drawPart(output, ownSpace, fill == Fill::FromLeft ? Rect{0, 0, shown / 100, 1} : Rect{0, 0, 1, shown / 100});
}

}  // namespace zv
