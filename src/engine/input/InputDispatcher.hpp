#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/Listeners.hpp"

namespace zv {

class Node;

/// Tracks the fingers and hands their events to the listeners of the running nodes, topmost first.
/// Points are in the design space.
class InputDispatcher {
public:
    struct FingerMove {
        int id;
        Point location;
    };

    /// The global input switch. Fingers are tracked while it is off, but their events are dropped.
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    /// Until this is on, only the first finger counts.
    void setMultiTouch(bool on) { multiTouch = on; }

    /// Serves `listener` after those of the nodes, lower priorities first, for as long as its owner keeps it.
    void addFixedListener(int priority, const std::shared_ptr<TouchListener>& listener);

    void fingerDown(int id, Point location);
    void fingersMoved(const std::vector<FingerMove>& moves);
    void fingerUp(int id);
    void fingerCancelled(int id);
    void cancelAllFingers();
    void keyReleased(int keyCode);

private:
    /// A listener with the node it belongs to, if any.
    struct Receiver {
        std::weak_ptr<TouchListener> listener;
        const Node* node;

        /// Null unless it can be served now.
        std::shared_ptr<TouchListener> ready() const;
    };

    struct Finger {
        Touch touch;
        std::vector<Receiver> claims{};
        bool swallowed = false;
    };

    Finger* find(int id);
    bool isFollowingAFinger(const TouchListener& listener) const;
    std::vector<Receiver> touchReceivers();
    void release(int id, bool cancelled);

    std::vector<Finger> fingers;
    std::multimap<int, std::weak_ptr<TouchListener>> fixedListeners;
    bool enabled = true;
    bool multiTouch = false;
};

InputDispatcher& input();

}  // namespace zv
