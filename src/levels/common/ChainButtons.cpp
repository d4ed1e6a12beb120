/*
 * Builds the buttons that lead to a neighbouring level and carries out their presses.
 * `handleTouch` finds the first idle button under the point, and `press` silences the level and
 * starts the button's motion. `changeLevel` then follows at once, or at the end of the dip if the
 * button waits for it.
 */
#include "levels/common/ChainButtons.hpp"

#include "shell/Globals.hpp"
#include "shell/Introduction_View.hpp"
#include "shell/LevelTable.hpp"

namespace zv {

Picture* ChainButtons::add(GameScreen& layer, const Button& button, int step) {
    screen = &layer;
    Picture* picture = createSprite(screen, button.file, button.position, button.z);
    picture->setMirroredX(button.mirrored);
    buttons.push_back({button, picture, step});
    return picture;
}

bool ChainButtons::handleTouch(Point point) {
    for (const Built& built : buttons) {
        const bool busy =
            (built.button.guard && !BusyNode::isIdle(built.button.guard)) || !BusyNode::isIdle(built.picture);
        // A busy button is passed over, so the touch may still reach a later one.
        if (busy || !built.picture->contains(point)) continue;
        press(built);
        return true;
    }
    return false;
}

void ChainButtons::press(const Built& pressed) {
    const Button& button = pressed.button;
    if (button.guard && button.guardTime > 0s) BusyNode::hold(button.guard, button.guardTime);
    if (button.swells) pressed.picture->run(scaleThrough({1.1f, 1.0f}, 0.5s));
    input().setEnabled(false);
    screen->unscheduleAll();
    sound().stopAllEffects();
    // Comes after the effects are stopped, or the tap would be cut off as well.
    TapSound();

    if (button.dips) {
        screen->stopListening();
        Effect dip = LevelExit::motionOf(*button.dips);
        // The capture copies the whole entry, so the delayed call does not depend on the `buttons`
        // vector.
        if (button.waitsForDip) return pressed.picture->run(chain(std::move(dip), call([=] { changeLevel(pressed); })));
        pressed.picture->run(std::move(dip));
    }
    changeLevel(pressed);
}

void ChainButtons::changeLevel(const Built& pressed) {
    const Button& button = pressed.button;
    // Has to precede the creation of the story screen, which is chosen by the new value.
    if (button.changesSelection) whichLevelSelected += pressed.step;
    ScreenPtr destination = button.opens == kStory ? Introduction_View::createScene() : createLevel(button.opens);
    if (destination) display().replaceScreen(TransitionRoundFade::create(button.transition, std::move(destination)));
}

}  // namespace zv
