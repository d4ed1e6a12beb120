#pragma once

#include <memory>

#include "engine/graphics/Texture.hpp"

namespace zv {

/// Something to draw into: the window, or a texture whose row 0 is the drawing's bottom row.
class RenderTarget {
public:
    static std::shared_ptr<RenderTarget> window(int width, int height);
    static std::shared_ptr<RenderTarget> offscreen(int width, int height);

    RenderTarget(int width, int height, std::shared_ptr<Texture> storage);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return columns; }
    int height() const { return rows; }
    Rect bounds() const { return Rect::between({0, 0}, {columns, rows}); }
    /// Null for the window.
    const std::shared_ptr<Texture>& texture() const { return colour; }

    /// The window always has one.
    bool hasStencil() const { return !colour || stencil != 0; }
    void bind() const;
    /// Gives the bound target a stencil buffer of zeros; a texture has none until it needs one.
    void prepareStencil();
    /// What has been drawn so far, upright. A texture's coverage follows it.
    Image read() const;
    /// Makes a texture's coverage follow what has been drawn into it so far.
    void measure() const;

private:
    /// The pixels as they lie in the target, the bottom row first, and premultiplied in a texture.
    Image readRows() const;

    int columns, rows;
    std::shared_ptr<Texture> colour;
    unsigned framebuffer = 0;
    unsigned stencil = 0;
};

}  // namespace zv
