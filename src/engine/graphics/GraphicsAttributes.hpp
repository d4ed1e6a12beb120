#pragma once

namespace zv {

/// The bits that a graphics context must offer.
struct GraphicsAttributes {
    int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0, multisampling = 0;
};

}  // namespace zv
