#pragma once

#include "engine/scene/Node.hpp"

namespace zv {

/// A node as large as the window. At position (0, 0) it covers the window, and it scales about its centre.
class ScreenLayer : public Node {
public:
    ScreenLayer();

    /// The second phase of building, which `makeLayer` runs; false if the layer cannot be built.
    virtual bool init() { return true; }

    /// Gives the layer a listener, in place of any of the same kind.
    TouchListener* listen(TouchListener listener);
    MultiTouchListener* listen(MultiTouchListener listener);
    KeyListener* listen(KeyListener listener);

    Point toLayerSpace(const Touch& touch) const { return toLocal(touch.location); }
};

/// Constructs and builds a layer; null if its build fails.
template <class Layer, class... Args>
std::shared_ptr<Layer> makeLayer(Args&&... args) {
    auto layer = std::make_shared<Layer>(std::forward<Args>(args)...);
    return static_cast<ScreenLayer&>(*layer).init() ? layer : nullptr;
}

}  // namespace zv
