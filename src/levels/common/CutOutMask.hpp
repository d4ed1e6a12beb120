#pragma once

#include "levels/common/BrushCanvas.hpp"

namespace zv {

/// A copy of some pictures with a hole in it. Laid over a design, it hides all that lies outside the hole.
class CutOutMask : public BrushCanvas {
public:
    /// Replaces the content with the nodes, less the white of `mask`. All of them count as visible for this.
    void cut(const std::vector<Node*>& nodes, Picture& mask);
};

}  // namespace zv
