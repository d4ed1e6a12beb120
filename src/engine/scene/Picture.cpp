/*
 * Maps an area of a texture onto the node's content box. The area is kept in shares of the
 * texture, and the setters keep the node's size in step with it. Drawing turns the shares back
 * into texels and applies mirroring, rotation and tint.
 */
#include "engine/scene/Picture.hpp"

#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/Texture.hpp"

namespace zv {

Picture::Picture() {
    setAnchor({0.5f, 0.5f});
}
Picture::Picture(const std::string& imageFile) : Picture() {
    setImage(imageFile);
}
Picture::Picture(std::shared_ptr<Texture> image) : Picture() {
    showWhole(std::move(image));
}

void Picture::setImage(const std::string& imageFile) {
    showWhole(pictureCache().get(imageFile));
    fileName = imageFile;
}

void Picture::setTexture(std::shared_ptr<Texture> image) {
    fileName.clear();
    if (paint.texture) {
        // Frame and size stay as they are; only the first texture sets them.
        paint.texture = std::move(image);
    } else {
        showWhole(std::move(image));
    }
}

void Picture::setFrame(const Rect& texels, bool rotated) {
    if (!paint.texture) return;
    const Size whole = paint.texture->size();
    // Texels 64 to 128 of a 256 wide texture become 0.25 to 0.5.
    frame = Rect::between(texels.origin() / whole, (texels.origin() + texels.size()) / whole);
    frameRotated = rotated;
    // A rotated area of 30 by 50 texels shows as 50 by 30.
    setSize(rotated ? Size(texels.height, texels.width) : texels.size());
}

void Picture::showWhole(std::shared_ptr<Texture> image) {
    paint.texture = std::move(image);
    frame = {0, 0, 1, 1};
    frameRotated = false;
    setSize(paint.texture ? paint.texture->size() : Size(0));
}

void Picture::draw(Renderer& output, const Transform& ownSpace) {
    drawPart(output, ownSpace, {0, 0, 1, 1});
}

void Picture::drawPart(Renderer& output, const Transform& ownSpace, const Rect& part) {
    if (!paint.texture) return;
    const Point middle(0.5f, 0.5f);
    // Stretches the unit square over the content; a factor of -1 about the middle mirrors it in
    // place.
    Transform unitSpace =
        ownSpace * placement(size() / 2.f, 0, size() * Size(mirroredX ? -1 : 1, mirroredY ? -1 : 1), middle);
    if (frameRotated) unitSpace *= placement(middle, -90, {1, 1}, middle);

    const Size whole = paint.texture->size();
    // Parts count from the bottom but texels from the top: the lower half has its top at 0.5, so
    // reading starts 1 - 0.5 = 0.5 of the way down the frame.
    const Point first = (frame.origin() + frame.size() * Point(part.x, 1 - part.top())) * whole;
    paint.tint = premultiplied(displayedColour(), displayedOpacity());
    output.draw(unitSpace, part, Rect::between(first, first + frame.size() * part.size() * whole), paint);
}

}  // namespace zv
