/*
 * Sets up a node as large as the window, placed by its corner, and stores its input listeners.
 */
#include "engine/scene/ScreenLayer.hpp"

#include "engine/scene/DisplayHost.hpp"

namespace zv {

ScreenLayer::ScreenLayer() {
    // The size is read once, so a later change of the design size does not reach this layer.
    setSize(windowSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

TouchListener* ScreenLayer::listen(TouchListener listener) {
    // The node keeps ownership; listening again replaces the earlier touch listener.
    return (listeners().touch = std::make_shared<TouchListener>(std::move(listener))).get();
}

MultiTouchListener* ScreenLayer::listen(MultiTouchListener listener) {
    return (listeners().multiTouch = std::make_shared<MultiTouchListener>(std::move(listener))).get();
}

KeyListener* ScreenLayer::listen(KeyListener listener) {
    return (listeners().key = std::make_shared<KeyListener>(std::move(listener))).get();
}

}  // namespace zv
