#pragma once

#include "engine/scene/Screen.hpp"
#include "shell/ScenePrologue.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {

/// The base of every screen and popup: its listeners, and the small operations that all of them offer.
class GameScreen : public ScreenLayer {
public:
    /// These switch the layer's touch listener, of either kind.
    void EnableTouch() { setTouchEnabled(true); }
    void DisableTouch() { setTouchEnabled(false); }
    /// Switches the touch listener off for a time. A later call replaces an earlier one.
    void TouchMethod(Seconds time);

    void EnabledKeyBack() { setKeysEnabled(true); }
    void DisableKeyBack() { setKeysEnabled(false); }
    /// Switches the touch and key listeners off for good, whatever timers are pending.
    void stopListening();

    static void Tap_Sound() { TapButtonSound(); }
    /// The entry sound has no file, so it is silent.
    static void Entry_Sound() { sound().play(""); }

protected:
    /// What `EnabledKeyBack` and `DisableKeyBack` switch.
    enum class KeyBack { ListenerOnly, WithInputSwitch };

    /// Adds a single-touch listener with the handlers below. `touchPoint` is up to date when they run.
    TouchListener* listenForTouches();
    /// Adds the key listener, switched off until `EnabledKeyBack` runs after `delay`.
    void listenForKeys(Seconds delay = 1s, KeyBack switches = KeyBack::ListenerOnly);
    /// Narrows the layer to 0.8 of its width under `isIphone5`, and widens `backdrop` to make up for it.
    void squeeze(Node* backdrop = nullptr, float stretch = 1.3f);

    /// Returns whether the layer claims the touch.
    virtual bool onTouchesBegan(const Touch&, const Event&) { return true; }
    virtual void onTouchesMoved(const Touch&, const Event&) {}
    virtual void onTouchesEnded(const Touch&, const Event&) {}
    /// A finger that the system takes away counts as lifted.
    virtual void onTouchesCancelled(const Touch& touch, const Event& event) { onTouchesEnded(touch, event); }
    virtual void onKeyReleased(int /*keyCode*/) {}

    /// Whether `touchPoint` lies in the box of one of the layer's children.
    bool isHit(const Node* child) const { return child->contains(touchPoint); }

    /// The latest touch, in the layer's space.
    Point touchPoint;

private:
    void setTouchEnabled(bool on);
    void setKeysEnabled(bool on);

    KeyBack keyBack = KeyBack::ListenerOnly;
};

}  // namespace zv
