/*
 * Draws the children through the renderer's clipping, with the stencil drawn in the clip's own
 * space.
 */
#include "engine/scene/StencilClip.hpp"

#include "engine/graphics/Renderer.hpp"

namespace zv {

void StencilClip::drawTree(Renderer& output, const Transform& ownSpace) {
    if (!stencilNode) return Node::drawTree(output, ownSpace);
    output.drawClipped(
        threshold, [&] { renderInPlace(*stencilNode, output, ownSpace); }, [&] { Node::drawTree(output, ownSpace); });
}

}  // namespace zv
