/*
 * Paints a covering picture and then rubs it out along strokes, with a temporary brush picture
 * whose blend mode decides what a dab does to the canvas.
 */
#include "levels/common/RevealSurface.hpp"

namespace zv {

void RevealSurface::snapshot(const std::vector<Node*>& nodes, Rgba ground) {
    clear(ground);
    for (Node* node : nodes) paint(*node);
}

void RevealSurface::erase(const Eraser& eraser, const Stroke& stroke) {
    Picture brush(eraser.file);
    brush.setBlend(eraser.blend);
    brush.setScale(eraser.scale);
    brush.setRotation(eraser.rotation);
    lay(brush, stroke, eraser.offset);
}

}  // namespace zv
