/*
 * Runs the home button and the way back to the level selection. A touch on the button goes to
 * `leave`, which quietens the level, plays the press and changes the screen when that motion is
 * over.
 */
#include "levels/common/LevelExit.hpp"

#include <utility>

#include "shell/LevelScreen.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {

Picture* LevelExit::build(GameScreen& layer, Point position, int z, Style style) {
    screen = &layer;
    manner = style;
    leaving = false;
    return homeButton = createSprite(screen, "Level.png", position, z);
}

bool LevelExit::handleTouch(Point point) {
    if (!homeButton->contains(point)) return false;
    leave();
    return true;
}

void LevelExit::leave() {
    // Sets the flag and tests its old value in one step, so the screen change is queued once.
    if (std::exchange(leaving, true)) return;
    if (manner.cancelsTimers) screen->unscheduleAll();
    if (manner.stopsEffects) screen->stopEffects();
    sound().stopAllEffects();
    TapSound();
    screen->stopListening();
    input().setEnabled(false);

    // Kept in a variable because its duration is needed for the wait before the motion is moved
    // into the button.
    Effect press = motionOf(manner.press);
    // The way out runs on a node of its own, where nothing that the level still does can stop it.
    screen->add(std::make_shared<Node>())->run(chain(waitFor(press->duration()), call(goToLevelSelection)));
    homeButton->run(std::move(press));
}

Effect LevelExit::motionOf(Press press) {
    if (press == Press::Quick) return chain(scaleTo(0.8f, 0.2s), scaleTo(1.0f, 0.1s));
    // With 0.2 s each way, the pause brings the total to 0.6 s.
    return chain(scaleThrough({0.9f, 1.0f}, 0.2s), waitFor(0.2s));
}

void LevelExit::goToLevelSelection() {
    demoClass::ShowFullScreenAd();
    display().replaceScreen(fadeTransition(0.1s, LevelScreen::createScene()));
}

}  // namespace zv
