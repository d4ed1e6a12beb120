#pragma once

#include "engine/scene/ScreenLayer.hpp"

namespace zv {

/// The root of a display tree. The display host runs one at a time.
class Screen : public ScreenLayer {
public:
    /// The layer that the screen was made for; null if it is empty.
    Node* layer() const { return children().empty() ? nullptr : children().front().get(); }
    /// The name of that layer's class.
    std::string name() const;
};

using ScreenPtr = std::shared_ptr<Screen>;

/// A new screen holding a new, built layer; an empty one if the build fails.
template <class Layer>
ScreenPtr makeScreen() {
    auto screen = std::make_shared<Screen>();
    if (auto layer = makeLayer<Layer>()) screen->add(layer);
    return screen;
}

}  // namespace zv
