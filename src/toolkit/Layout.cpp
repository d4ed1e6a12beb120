/*
 * Turns design-space measures into window ones, reading the window's size afresh on each call.
 */
#include "toolkit/Layout.hpp"

#include "engine/scene/DisplayHost.hpp"

namespace zv {

Size designScale() {
    const Size window = windowSize();
    // An upright window is measured against 768 x 1024, so 1536 x 2048 gives (2, 2); a square one
    // divides both sides by 1024.
    return window / Size(window.y > window.x ? 768 : 1024, window.x > window.y ? 768 : 1024);
}

float uniformScale() {
    return (designScale().x + designScale().y) / 2;
}

Point designPoint(float x, float y) {
    return Point(x, y) * designScale();
}

Point inset(float units) {
    return {units * static_cast<float>(I5_Width), 0};
}

}  // namespace zv
