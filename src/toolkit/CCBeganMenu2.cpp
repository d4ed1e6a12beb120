/*
 * Makes button strips that act when a touch begins. The builders all go through `createWithArray`,
 * and `enter` sets up the listener that drives the inherited `press`, `follow` and `release`.
 */
#include "toolkit/CCBeganMenu2.hpp"

#include <algorithm>

#include "engine/input/InputDispatcher.hpp"

namespace zv {
namespace {

constexpr int kListenerPriority = 5;

}  // namespace

std::shared_ptr<CCBeganMenu2> CCBeganMenu2::createWithArray(Buttons buttons) {
    // For {a, null, b} only a remains. Without a null, `find` returns the end and nothing is
    // erased.
    buttons.erase(std::find(buttons.begin(), buttons.end(), nullptr), buttons.end());
    return std::make_shared<CCBeganMenu2>(buttons);
}

std::shared_ptr<CCBeganMenu2> CCBeganMenu2::createWithItems(std::shared_ptr<ImageButton> first, Buttons remaining) {
    remaining.insert(remaining.begin(), std::move(first));
    return createWithArray(std::move(remaining));
}

CCBeganMenu2* CCBeganMenu2::btnAdd(Node* parent, float x, float y, const Buttons& buttons) {
    CCBeganMenu2* strip = parent->add(createWithArray(buttons));
    strip->setPosition({x, y});
    return strip;
}

void CCBeganMenu2::enter() {
    // Ended and cancelled touches share one handler, as the button has already fired by then.
    const auto letGo = [this](const Touch&, const Event&) { release(); };
    listener = std::make_shared<TouchListener>(
        TouchListener{.began = [this](const Touch& touch, const Event&) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch, const Event&) { follow(touch); },
                      .ended = letGo,
                      .cancelled = letGo,
                      .oneFingerAtATime = true});
    input().addFixedListener(kListenerPriority, listener);
    input().setEnabled(true);
}

bool CCBeganMenu2::onTouchBegan(const Touch& touch) {
    // Null when no button takes the touch; nothing fires then, and the result is false.
    ImageButton* button = press(touch);
    if (button) button->activate();
    return button != nullptr;
}

}  // namespace zv
