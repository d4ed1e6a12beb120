/*
 * Follows fingers from press to release and routes their events. fingerDown offers a new finger to
 * the single-touch listeners in turn and stores those that claim it; fingersMoved and release then
 * serve these stored claims. Multi-touch listeners come afterwards and hear about fingers that
 * nobody swallowed. Handlers may change the scene or the listeners, so the code works on copied
 * lists and checks a listener again right before its call.
 */
#include "engine/input/InputDispatcher.hpp"

#include <algorithm>

#include "engine/scene/DisplayHost.hpp"

namespace zv {
namespace {

/// The listeners of one kind on the running nodes, topmost first. A removed node lives until the frame
/// ends, so the pointers outlast any handler.
template <class Listener>
auto listenersOf(std::shared_ptr<Listener> Node::Listeners::*kind) {
    std::vector<std::pair<const Node*, std::shared_ptr<Listener>>> found;
    if (Screen* screen = display().runningScreen()) {
        // The result is a snapshot: the copied shared pointers keep the listeners alive, and a
        // handler that changes the tree does not disturb the caller's loop.
        screen->forEachInDrawingOrder([&](Node& node) {
            if (const auto& listener = node.listeners().*kind) found.emplace_back(&node, listener);
        });
    }
    std::ranges::reverse(found);
    return found;
}

void tellMultiTouchListeners(std::function<void(const Event&)> MultiTouchListener::*handler, const Event& event) {
    // A move in which all fingers are swallowed arrives here empty and is dropped, which keeps the
    // rule that an event has at least one touch.
    if (event.touches.empty()) return;
    for (const auto& [node, listener] : listenersOf(&Node::Listeners::multiTouch)) {
        // Tested per call and not while collecting, because an earlier handler may have stopped
        // the node or disabled the listener.
        if (node->isRunning() && listener->enabled && (*listener).*handler) ((*listener).*handler)(event);
    }
}

}  // namespace

std::shared_ptr<TouchListener> InputDispatcher::Receiver::ready() const {
    // A node holds its listener, so the node is alive if the listener is.
    auto held = listener.lock();
    return held && held->enabled && (!node || node->isRunning()) ? held : nullptr;
}

void InputDispatcher::addFixedListener(int priority, const std::shared_ptr<TouchListener>& listener) {
    // Entries whose owner is gone are cleared out here; until then they stay in the map and
    // ready() returns null for them.
    std::erase_if(fixedListeners, [](const auto& entry) { return entry.second.expired(); });
    fixedListeners.emplace(priority, listener);
}

void InputDispatcher::fingerDown(int id, Point location) {
    // The same finger again means that its release was lost on the way.
    fingerCancelled(id);
    // A refused finger is not stored, so its later moves and its release find nothing and are
    // ignored.
    if (!multiTouch && !fingers.empty()) return;

    Finger finger{{id, location, location}};
    const Event event{{finger.touch}};
    if (enabled) {
        for (const Receiver& receiver : touchReceivers()) {
            const auto listener = receiver.ready();
            if (!listener || (listener->oneFingerAtATime && isFollowingAFinger(*listener))) continue;
            if (!listener->began(finger.touch, event)) continue;
            // Claims are kept in the order of the offers, and moves and the release follow the
            // same order.
            finger.claims.push_back(receiver);
            finger.swallowed = listener->swallows;
            if (finger.swallowed) break;
        }
        if (!finger.swallowed) tellMultiTouchListeners(&MultiTouchListener::began, event);
    }
    // Stored even while input is off, but then without claims: single-touch listeners hear nothing
    // of this finger even if input comes on before it lifts.
    fingers.push_back(std::move(finger));
}

void InputDispatcher::fingersMoved(const std::vector<FingerMove>& moves) {
    std::vector<Finger> moved;
    // Done for all fingers, so one that rests reports no movement. A finger going from 10 to 14
    // has previous 10; in the next event without a move of its own, both points are 14.
    for (Finger& finger : fingers) finger.touch.previous = finger.touch.location;
    for (const FingerMove& move : moves) {
        if (Finger* finger = find(move.id)) {
            finger->touch.location = move.location;
            // A copy, so a handler that releases or adds fingers cannot invalidate the loops
            // below.
            moved.push_back(*finger);
        }
    }
    // Locations are already updated at this point, so they are current when input is switched on
    // again.
    if (!enabled || moved.empty()) return;

    Event all;
    Event unswallowed;
    for (const Finger& finger : fingers) {
        all.touches.push_back(finger.touch);
        if (!finger.swallowed) unswallowed.touches.push_back(finger.touch);
    }
    for (const Finger& finger : moved) {
        for (const Receiver& claim : finger.claims) {
            if (const auto listener = claim.ready(); listener && listener->moved) listener->moved(finger.touch, all);
        }
    }
    tellMultiTouchListeners(&MultiTouchListener::moved, unswallowed);
}

void InputDispatcher::fingerUp(int id) {
    release(id, false);
}
void InputDispatcher::fingerCancelled(int id) {
    release(id, true);
}

void InputDispatcher::cancelAllFingers() {
    while (!fingers.empty()) fingerCancelled(fingers.front().touch.id);
}

void InputDispatcher::keyReleased(int keyCode) {
    if (!enabled) return;
    for (const auto& [node, listener] : listenersOf(&Node::Listeners::key)) {
        if (node->isRunning() && listener->enabled) listener->released(keyCode);
    }
}

// The pointer goes into the vector and holds until a finger is added or erased.
InputDispatcher::Finger* InputDispatcher::find(int id) {
    const auto found = std::ranges::find_if(fingers, [id](const Finger& finger) { return finger.touch.id == id; });
    return found == fingers.end() ? nullptr : &*found;
}

bool InputDispatcher::isFollowingAFinger(const TouchListener& listener) const {
    return std::ranges::any_of(fingers, [&](const Finger& finger) {
        return std::ranges::any_of(finger.claims,
                                   [&](const Receiver& claim) { return claim.listener.lock().get() == &listener; });
    });
}

std::vector<InputDispatcher::Receiver> InputDispatcher::touchReceivers() {
    std::vector<Receiver> receivers;
    for (const auto& [node, listener] : listenersOf(&Node::Listeners::touch)) receivers.push_back({listener, node});
    for (const auto& [priority, listener] : fixedListeners) receivers.push_back({listener, nullptr});
    return receivers;
}

void InputDispatcher::release(int id, bool cancelled) {
    if (!find(id)) return;
    // Copied and erased before any handler runs, so a listener that takes one finger at a time is
    // already free for a new one inside its own ended or cancelled handler.
    const Finger finger = *find(id);
    std::erase_if(fingers, [id](const Finger& other) { return other.touch.id == id; });
    if (!enabled) return;

    const Event event{{finger.touch}};
    for (const Receiver& claim : finger.claims) {
        const auto listener = claim.ready();
        if (!listener) continue;
        if (const auto& handler = cancelled ? listener->cancelled : listener->ended) handler(finger.touch, event);
    }
    if (finger.swallowed) return;
    tellMultiTouchListeners(cancelled ? &MultiTouchListener::cancelled : &MultiTouchListener::ended, event);
}

}  // namespace zv
