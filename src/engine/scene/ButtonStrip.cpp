/*
 * Handles touches for a group of buttons and keeps the one under the finger selected. enter
 * registers a listener whose handlers run press, follow and release, and these change the
 * selection through select alone.
 */
#include "engine/scene/ButtonStrip.hpp"

#include "engine/scene/DisplayHost.hpp"

namespace zv {

ButtonStrip::ButtonStrip(const Buttons& buttons) {
    setPosition(windowCentre());
    passLookOn();
    for (const auto& button : buttons) add(button);
}

void ButtonStrip::enter() {
    // A press that hits no button returns false, so the finger is not claimed and goes on to the
    // listeners after this one.
    listen(TouchListener{.began = [this](const Touch& touch, const Event&) { return press(touch) != nullptr; },
                         .moved = [this](const Touch& touch, const Event&) { follow(touch); },
                         .ended =
                             [this](const Touch&, const Event&) {
                                 // The selection is cleared before the action runs.
                                 if (ImageButton* button = release()) button->activate();
                             },
                         .cancelled = [this](const Touch&, const Event&) { release(); },
                         .swallows = true,
                         .oneFingerAtATime = true});
    ScreenLayer::enter();
}

ImageButton* ButtonStrip::press(const Touch& touch) {
    select(takesTouches() ? buttonAt(touch) : nullptr);
    return selected.get();
}

void ButtonStrip::follow(const Touch& touch) {
    // Sliding onto another button moves the selection there, and lifting then fires that one;
    // sliding off all buttons leaves nothing to fire.
    select(buttonAt(touch));
}

ImageButton* ButtonStrip::release() {
    // A button taken out of the strip during the press is not returned, so it does not fire.
    ImageButton* button = selected && selected->parent() == this ? selected.get() : nullptr;
    select(nullptr);
    return button;
}

bool ButtonStrip::takesTouches() const {
    // A hidden ancestor hides the strip as well, so the whole chain must be visible.
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return enabled;
}

std::shared_ptr<ImageButton> ButtonStrip::buttonAt(const Touch& touch) const {
    for (const auto& child : children()) {
        auto button = std::dynamic_pointer_cast<ImageButton>(child);
        if (!button || !button->isVisible() || !button->isEnabled()) continue;
        if (Rect::between({0, 0}, button->size()).contains(button->toLocal(touch.location))) return button;
    }
    return nullptr;
}

void ButtonStrip::select(const std::shared_ptr<ImageButton>& button) {
    if (button == selected) return;
    if (selected) selected->setSelected(false);
    selected = button;
    if (selected) selected->setSelected(true);
}

}  // namespace zv
