#pragma once

#include "engine/scene/Node.hpp"

namespace zv {

/// Shows its children only where the stencil's pictures have more alpha than the threshold. The stencil
/// stands in the clip's space, and may be somebody's child as well. Without one, nothing is clipped.
class StencilClip : public Node {
public:
    StencilClip(std::shared_ptr<Node> shape, float alphaThreshold)
        : stencilNode(std::move(shape)), threshold(alphaThreshold) {}

private:
    void drawTree(Renderer& output, const Transform& ownSpace) override;

    std::shared_ptr<Node> stencilNode;
    float threshold;
};

}  // namespace zv
