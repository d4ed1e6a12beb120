/*
 * Runs the current screen, swaps it for the next and draws it into the window. replaceScreen
 * merely notes the request; presentNextScreen carries it out in advance, after the running tree
 * has had its step, so a screen is not swapped out in the middle of its own update. A Transition
 * runs like a screen and holds the outgoing and incoming ones until it ends.
 */
#include "engine/scene/DisplayHost.hpp"

#include <atomic>
#include <utility>

#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/RenderTarget.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/input/InputDispatcher.hpp"
#include "engine/scene/Transition.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {
namespace {

// Both flags are atomic, so another thread can pause the loop or ask for a running screen without
// a lock.
std::atomic<bool> loopPaused = false;
std::atomic<bool> screenRuns = false;

Transition* asTransition(const ScreenPtr& screen) {
    return dynamic_cast<Transition*>(screen.get());
}

}  // namespace

DisplayHost::DisplayHost(int frameWidth, int frameHeight) : window(RenderTarget::window(frameWidth, frameHeight)) {}

DisplayHost::~DisplayHost() = default;

void DisplayHost::resizeFrame(int width, int height) {
    window = RenderTarget::window(width, height);
}

Size DisplayHost::frameSize() const {
    return window->bounds().size();
}

Point DisplayHost::toDesignSpace(Point view) const {
    // Flips the y axis, then scales. In a frame of 800 by 600 over a design of 400 by 300, the
    // view point (200, 100) becomes (200, 500) and then (100, 250).
    return Point(view.x, frameSize().y - view.y) * windowSize() / frameSize();
}

void DisplayHost::replaceScreen(ScreenPtr screen) {
    if (screen == next) return;
    // Screens switch input off before a transition and count on it to switch input on again.
    if (asTransition(next) && !asTransition(screen)) input().setEnabled(true);
    // A screen that is replaced before it ran may still be in use by the caller, so it lives on
    // until the frame ends.
    if (next) keepUntilFrameEnds(next);
    next = std::move(screen);
    if (running && onReplacement) onReplacement(*running, *next);
}

bool DisplayHost::isChangingScreen() const {
    return next || asTransition(running);
}

void DisplayHost::advance(Seconds step) {
    files().reportWrites();
    if (loopPaused) return;
    if (running) running->advanceTree(step);
    presentNextScreen();
    // Comes after the step and the change of screen, because handlers and updates may still hold
    // pointers to removed nodes.
    removed.clear();
    pictureCache().settle();
    // What the step drew into canvases is drawn in the step that asked for it, not in the next frame.
    renderer().submit();
}

void DisplayHost::presentNextScreen() {
    // A new request cuts a transition short. Its incoming screen runs first, so that the next
    // screen, or the next transition, has an ordinary screen to take over from.
    if (Transition* transition = asTransition(running); transition && (transition->isFinished() || next)) {
        ScreenPtr incoming = transition->releaseIncoming();
        if (onReplacement) onReplacement(*transition, *incoming);
        run(std::move(incoming));
    }
    if (!next) return;
    // Emptying running hands the old screen to the transition without run() calling leave() on it.
    if (Transition* transition = asTransition(next)) transition->takeOutgoing(std::exchange(running, nullptr));
    // next is cleared before enter() runs, so a screen that asks for another one while entering
    // gets it in the next step.
    run(std::exchange(next, nullptr));
}

void DisplayHost::run(ScreenPtr screen) {
    if (running) running->leave();
    running = std::move(screen);
    running->enter();
    screenRuns = true;
    // Transitions are not reported, just the screens that run in their own right.
    if (onScreenRuns && !asTransition(running)) onScreenRuns(*running);
}

void DisplayHost::draw() {
    Renderer& output = renderer();
    output.drawInto(window);
    output.clear({0, 0, 0, 255});
    if (running) running->render(output, placement({0, 0}, 0, frameSize() / windowSize()));
    output.flush();
}

Image DisplayHost::readFrame() {
    return renderer().read(*window);
}

void DisplayHost::shutDown() {
    // A screen still waiting in next was never entered, so it gets no leave().
    if (running) running->leave();
    running = next = nullptr;
    removed.clear();
    screenRuns = loopPaused = false;
}

void DisplayHost::pause() {
    loopPaused = true;
}
void DisplayHost::resume() {
    loopPaused = false;
}
bool DisplayHost::hasRunningScreen() {
    return screenRuns;
}

}  // namespace zv
