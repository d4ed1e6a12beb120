/*
 * Swaps the shown picture between two files and passes a press to the callback only while enabled.
 */
#include "engine/scene/ImageButton.hpp"

namespace zv {

// The base copies the name first, so moving `normalFile` afterwards is harmless.
ImageButton::ImageButton(std::string normalFile, std::string selectedFile,
                         std::function<void(ImageButton&)> onActivated)
    : Picture(normalFile),
      normal(std::move(normalFile)),
      selected(std::move(selectedFile)),
      callback(std::move(onActivated)) {}

void ImageButton::activate() {
    if (enabled && callback) callback(*this);
}

}  // namespace zv
