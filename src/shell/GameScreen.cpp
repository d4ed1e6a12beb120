/*
 * Gives the screens their shared input handling: listeners for touches and keys, timed blocking of
 * touch, and the squeeze for wide displays.
 */
#include "shell/GameScreen.hpp"

namespace zv {

void GameScreen::TouchMethod(Seconds time) {
    DisableTouch();
    scheduleOnce(&GameScreen::EnableTouch, time);
}

void GameScreen::stopListening() {
    // Pending timers go first, or one of them could switch input on again after the screen has
    // stopped listening.
    unschedule(&GameScreen::EnableTouch);
    unschedule(&GameScreen::EnabledKeyBack);
    DisableTouch();
    if (listeners().key) listeners().key->enabled = false;
}

TouchListener* GameScreen::listenForTouches() {
    // Wraps a handler so that `touchPoint` is already up to date, in the layer's space, when the
    // handler runs.
    const auto noting = [this](auto handler) {
        return [this, handler](const Touch& touch, const Event& event) {
            touchPoint = toLayerSpace(touch);
            return (this->*handler)(touch, event);
        };
    };
    return listen(TouchListener{noting(&GameScreen::onTouchesBegan), noting(&GameScreen::onTouchesMoved),
                                noting(&GameScreen::onTouchesEnded), noting(&GameScreen::onTouchesCancelled)});
}

void GameScreen::listenForKeys(Seconds delay, KeyBack switches) {
    keyBack = switches;
    // The listener starts disabled, and the scheduled call follows after `delay`.
    listen(KeyListener{[this](int keyCode) { onKeyReleased(keyCode); }, false});
    scheduleOnce(&GameScreen::EnabledKeyBack, delay);
}

void GameScreen::squeeze(Node* backdrop, float stretch) {
    if (!isIphone5) return;
    setScaleX(kSqueeze);
    if (backdrop) backdrop->setScaleX(stretch);
}

void GameScreen::setTouchEnabled(bool on) {
    // Either listener may be absent, so each is checked.
    if (listeners().touch) listeners().touch->enabled = on;
    if (listeners().multiTouch) listeners().multiTouch->enabled = on;
}

void GameScreen::setKeysEnabled(bool on) {
    if (listeners().key) listeners().key->enabled = on;
    if (keyBack == KeyBack::WithInputSwitch) input().setEnabled(on);
}

}  // namespace zv
