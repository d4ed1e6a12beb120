/*
 * Paints the nodes first and the mask last, because the cut-out blend can only remove what is
 * already on the canvas.
 */
#include "levels/common/CutOutMask.hpp"

namespace zv {

void CutOutMask::cut(const std::vector<Node*>& nodes, Picture& mask) {
    const auto paintShown = [this](Node& node) {
        const bool wasVisible = node.isVisible();
        node.setVisible(true);
        paint(node);
        // Hidden nodes are shown just for the painting.
        node.setVisible(wasVisible);
    };
    clear();
    for (Node* node : nodes) paintShown(*node);
    mask.setBlend(blend::kCutOut);
    paintShown(mask);
    finish();
}

}  // namespace zv
