#pragma once

#include "levels/common/BrushCanvas.hpp"

namespace zv {

/// Erase-to-reveal: a snapshot of how things look before a treatment, laid over how they look after it.
class RevealSurface : public BrushCanvas {
public:
    struct Eraser {
        std::string file;
        Blend blend;
        Size scale{1, 1};
        float rotation = 0;
        /// From the stroke to the dabs.
        Point offset{0, 0};
    };

    /// Replaces the content with the nodes as they stand now, drawn in order over `ground`.
    void snapshot(const std::vector<Node*>& nodes, Rgba ground = {});
    void erase(const Eraser& eraser, const Stroke& stroke);
    /// Takes away whatever has not been erased yet.
    void revealAll() { clear(); }
};

}  // namespace zv
