/*
 * Draws nodes into an offscreen target and shows the target's texture through a child picture.
 * Painting and clearing first point the shared renderer at this target. Both ways of saving read
 * the pixels back and report the name to one observer shared by all canvases.
 */
#include "engine/scene/OffscreenCanvas.hpp"

#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/RenderTarget.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {
namespace {

std::function<void(const std::string&)> saveObserver;

}  // namespace

OffscreenCanvas::OffscreenCanvas(Size pixels)
    : target(RenderTarget::offscreen(static_cast<int>(pixels.x), static_cast<int>(pixels.y))),
      view(add(std::make_shared<Picture>(target->texture()))) {
    view->setMirroredY(true);
    // The child does the drawing, so opacity and colour set on the canvas must reach it.
    passLookOn();
    clear();
}

void OffscreenCanvas::clear(Rgba colour) {
    renderer().drawInto(target);
    renderer().clear(colour);
}

void OffscreenCanvas::paint(Node& node) {
    renderer().drawInto(target);
    node.render(renderer(), Transform(1));
}

void OffscreenCanvas::finish() {
    renderer().measure(*target);
}

Image OffscreenCanvas::toImage() const {
    return renderer().read(*target);
}

bool OffscreenCanvas::save(const std::string& name) const {
    const std::string path = files().writablePath() + name;
    pictureCache().drop(path);
    // A write still queued for this path by `saveLater` could otherwise land after this one and
    // replace it.
    files().waitForWrites(path);
    if (!toImage().save(path)) return false;
    if (saveObserver) saveObserver(name);
    return true;
}

std::shared_ptr<const Image> OffscreenCanvas::saveLater(const std::string& name) const {
    const std::string path = files().writablePath() + name;
    pictureCache().drop(path);
    // The pixels are read now, so later painting does not alter the file. The writer and the
    // caller share this one constant image.
    auto picture = std::make_shared<const Image>(toImage());
    files().writeLater(
        path, [picture] { return picture->toPng(); },
        [name] {
            // The observer is looked up when the write is reported, so one set in the meantime
            // gets the call.
            if (saveObserver) saveObserver(name);
        });
    return picture;
}

const std::shared_ptr<Texture>& OffscreenCanvas::texture() const {
    return target->texture();
}

void observeSavedPictures(std::function<void(const std::string&)> observer) {
    saveObserver = std::move(observer);
}

}  // namespace zv
