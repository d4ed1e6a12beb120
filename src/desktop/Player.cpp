/*
 * Plays in real time: SDL events become design-space points for the finger pacer or calls to the
 * engine, then the frame's moves go out, and then the engine runs and the window shows the result.
 * The order of the members matters: the window makes the graphics context before the engine is
 * built, and outlives it.
 */
#include "desktop/Player.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <thread>
#include <utility>

#include "engine/audio/DeviceOutput.hpp"
#include "engine/scene/DisplayHost.hpp"
#include "levels/Levels.hpp"

namespace zv {
namespace {

constexpr FingerPacer::DeviceId kMouse = -1;

/// On a machine without a sound card the sound libraries fill the terminal with complaints.
std::unique_ptr<SoundOutput> openSoundQuietly() {
    // Libraries may write to the descriptor itself, so descriptor 2 is pointed at /dev/null while
    // the device opens, and put back from the duplicate afterwards.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    auto output = openSoundDevice();
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return output;
}

/// From shares of the window, y down.
Point designPointAt(Point share) {
    // A share of 0.5, 0.5 in a frame of 1280 by 768 is pixel 640, 384 before the display converts
    // it.
    return display().toDesignSpace(share * display().frameSize());
}

}  // namespace

Player::Player(const Options& options)
    : application(allLevels()),
      window(application.graphicsAttributes(), options.fullscreen),
      engine({window.frameSize().x, window.frameSize().y, options.assets, options.data, openSoundQuietly(),
              seededRandomSource(std::random_device()())}) {
    if (!engine.launch(application)) throw std::runtime_error("the game cannot start");
}

void Player::run() {
    using Clock = std::chrono::steady_clock;
    for (auto due = Clock::now(); !host.wantsToClose; std::this_thread::sleep_until(due)) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
        fingers.endFrame();
        // Events are still read while minimised, or the one that restores the window would never
        // be seen.
        if (!minimised) {
            engine.runFrame();
            window.present();
        }
        // Counting from the last due time keeps small delays from adding up, and the maximum drops
        // frames that were missed. With an interval of 16 ms and a frame due at 100, finishing at
        // 105 makes the next due at 116, but finishing at 130 makes it due at 130, at once.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(display().frameInterval), Clock::now());
    }
}

void Player::handle(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
        case SDL_QUIT: host.wantsToClose = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
        case SDL_MOUSEMOTION: fingers.move(kMouse, mousePoint(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN: fingers.down(touch.fingerId, designPointAt({touch.x, touch.y})); break;
        case SDL_FINGERMOTION: fingers.move(touch.fingerId, designPointAt({touch.x, touch.y})); break;
        case SDL_FINGERUP: fingers.up(touch.fingerId); break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) input().keyReleased(kBackKey);
            break;
        default: break;
    }
}

void Player::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: display().resizeFrame(window.frameSize().x, window.frameSize().y); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: input().cancelAllFingers(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The exchange lets only a change through, so a second minimise, or a maximise of a
            // window that was not minimised, tells the engine nothing.
            if (!std::exchange(minimised, true)) engine.enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(minimised, false)) engine.enterForeground();
            break;
        default: break;
    }
}

void Player::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    event.state == SDL_PRESSED ? fingers.down(kMouse, mousePoint(event.x, event.y)) : fingers.up(kMouse);
}

Point Player::mousePoint(int x, int y) const {
    // Both values are in mouse units, so the share holds even where the frame has more pixels: x
    // 320 of 1280 is a quarter of either.
    return designPointAt(Point(x, y) / window.size());
}

}  // namespace zv
