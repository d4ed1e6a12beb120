#pragma once

#include "shell/GameScreen.hpp"

namespace zv {

/// A level's home button. A press silences the level and switches input off; when the button has sprung
/// back, the host is asked for an advertisement and the level selection fades in.
class LevelExit {
public:
    enum class Press {
        /// To 0.8 and back in 0.3 s.
        Quick,
        /// To 0.9 and back, and a pause: 0.6 s.
        Slow,
    };

    struct Style {
        Press press = Press::Quick;
        /// Whether the press also ends the layer's own timers, and its own effects.
        bool cancelsTimers = false;
        bool stopsEffects = false;
    };

    /// Adds the button to the layer, and returns it.
    Picture* build(GameScreen& layer, Point position, int z, Style style);

    /// Leaves the level if the point, in the layer's space, is on the button. Returns whether it is.
    bool handleTouch(Point point);
    /// The press, without the hit test. A second one does nothing.
    void leave();
    /// True from the press on. Whatever could change the screen by itself asks this first.
    bool isLeaving() const { return leaving; }

    /// The last step alone, for a level that ends by itself or has a press of its own.
    static void goToLevelSelection();
    /// The motion alone, for another button that is pressed in the same way.
    static Effect motionOf(Press press);

    Picture* homeButton = nullptr;

private:
    GameScreen* screen = nullptr;
    Style manner;
    bool leaving = false;
};

}  // namespace zv
