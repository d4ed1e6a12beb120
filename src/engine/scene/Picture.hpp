#pragma once

#include "engine/graphics/Paint.hpp"
#include "engine/scene/Node.hpp"

namespace zv {

/// Shows a texture, anchored at its centre. Without one it is empty: it has no size and cannot be hit.
class Picture : public Node {
public:
    Picture();
    explicit Picture(const std::string& imageFile);
    explicit Picture(std::shared_ptr<Texture> image);

    /// Shows a file through the picture cache and takes its size. A bad file leaves the picture empty.
    void setImage(const std::string& imageFile);
    /// Shows another texture in the same frame, so at the same size. An empty picture takes the texture's.
    void setTexture(std::shared_ptr<Texture> image);
    /// Shows only an area of the texture (in texels, from its top-left corner) and takes that area's size.
    /// A `rotated` area lies a quarter turn clockwise in the texture.
    void setFrame(const Rect& texels, bool rotated = false);

    /// Empty if the texture did not come from a file.
    const std::string& file() const { return fileName; }
    const std::shared_ptr<Texture>& texture() const { return paint.texture; }

    /// Mirroring does not reach the children.
    void setMirroredX(bool on) { mirroredX = on; }
    void setMirroredY(bool on) { mirroredY = on; }
    bool isMirroredX() const { return mirroredX; }
    void setBlend(Blend pair) { paint.blend = pair; }

protected:
    void draw(Renderer& output, const Transform& ownSpace) override;
    /// Draws a part of the picture, given in shares of its size from the lower-left corner.
    void drawPart(Renderer& output, const Transform& ownSpace, const Rect& part);
    void setShading(std::shared_ptr<const Shading> shading) { paint.shading = std::move(shading); }

private:
    void showWhole(std::shared_ptr<Texture> image);

    std::string fileName;
    Paint paint;
    /// In shares of the texture's size.
    Rect frame{0, 0, 1, 1};
    bool frameRotated = false;
    bool mirroredX = false;
    bool mirroredY = false;
};

}  // namespace zv
