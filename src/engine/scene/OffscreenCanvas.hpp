#pragma once

#include "engine/graphics/Image.hpp"
#include "engine/scene/Picture.hpp"

namespace zv {

class RenderTarget;

/// A texture that nodes are drawn into, transparent at first. As a node it shows its content upright,
/// centred on its position. Drawing takes effect at once.
class OffscreenCanvas : public Node {
public:
    explicit OffscreenCanvas(Size pixels);

    /// `colour` is premultiplied.
    void clear(Rgba colour = {});
    /// Draws a node and everything in it. The canvas stands in for the node's parent, one pixel to a unit
    /// from the lower-left corner, so no ancestor's transform counts. A hidden node draws nothing.
    void paint(Node& node);

    /// Says that the drawing is done for now. The canvas reads its pixels back to learn where it is clear
    /// and where solid, so that nothing under its solid parts is drawn; reading or saving it does the same.
    void finish();
    Image toImage() const;
    /// Saves an upright PNG under a name in the writable directory, and drops any cached picture of that
    /// path. A failure is logged and gives false.
    [[nodiscard]] bool save(const std::string& name) const;
    /// Saves as `save` does, but the PNG is made and written on the writer's thread, so that the frame does
    /// not wait; the log or the observer of saved pictures hears of it in a later frame. Gives the picture
    /// that the file will hold.
    std::shared_ptr<const Image> saveLater(const std::string& name) const;

    /// A picture made from this shows the canvas upside down unless it is mirrored vertically.
    const std::shared_ptr<Texture>& texture() const;
    /// The child that shows the content.
    Picture& picture() const { return *view; }

private:
    std::shared_ptr<RenderTarget> target;
    Picture* view;
};

/// Tells `observer` the name of every picture that a canvas saves, once it is written.
void observeSavedPictures(std::function<void(const std::string& name)> observer);

}  // namespace zv
