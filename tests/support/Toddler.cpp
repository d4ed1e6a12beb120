/*
 * Plays random gestures into a Driver and records them as a script. Each gesture ends in
 * command(), which counts it, appends it to played and runs it at once through playScript. touch()
 * and lift() keep isDown and fingers in step with what is sent, and later gestures read both to
 * spare a held finger or to go on from its last point. The choices come from one seeded generator,
 * so one more or one fewer below() call changes whatever a seed plays after it.
 */
#include "support/Toddler.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>
#include <sstream>

#include "driver/Script.hpp"

namespace zv {
namespace {

constexpr Rect kWindow{0, 0, 1024, 768};

bool isButtonSized(const Shown& shown) {
    return shown.box.width < 260 && shown.box.height < 300;
}

}  // namespace

void Toddler::play(int count) {
    // The end is set from the events counted so far, so repeated calls add up. Waits and draws add
    // nothing, and a gesture once begun is finished, so the count may be passed.
    for (const int end = events + count; events < end;) doSomething();
}

void Toddler::doSomething() {
    const int roll = below(100);
    // Finger 0 comes up five times in six: 3/4 outright, and a third of the remaining quarter.
    const int finger = below(4) == 0 ? below(kFingers) : 0;
    if (roll < 45) {
        const Point point = target();
        for (int taps = below(5) == 0 ? 2 + below(3) : 1; taps > 0; --taps) tap(point);
    } else if (roll < 57) {
        scribble(finger);
    } else if (roll < 60) {
        pinch();
    } else if (roll < 65) {
        touch("down", target(), finger);
    } else if (roll < 73) {
        lift(below(3) == 0 ? "cancel" : "up", below(kFingers));
    } else if (roll < 96) {
        command(fmt::format("wait {:.2f}", below(3) == 0 ? below(400) / 100.0 : below(60) / 100.0));
    } else if (roll < 97) {
        command("back");
    } else if (roll < 98) {
        command("background\nwait 0.2\nforeground");
        isDown = {};
    } else {
        command(below(2) == 0 ? "draw" : "host getReward 1");
    }
}

void Toddler::tap(Point point) {
    // If finger 0 is held, finger 1 taps, so that the held touch goes on.
    const int finger = isDown[0] ? 1 : 0;
    touch("down", point, finger);
    lift("up", finger);
}

void Toddler::scribble(int finger) {
    if (!isDown[finger]) touch("down", target(), finger);
    for (int legs = 1 + below(4); legs > 0; --legs) {
        const Point from = fingers[finger];
        // A mouse can be dragged out of the window.
        const Point to = below(12) == 0  ? within({-100, -100, 1224, 968})
                         : below(2) == 0 ? within({300, 150, 424, 500})
                                         : target();
        const int moves = 1 + below(8);
        // The share runs up to 1, so the last move lands on the end itself: four moves go to 0.25,
        // 0.5, 0.75 and 1.
        for (int move = 1; move <= moves; ++move)
            touch("move", glm::mix(from, to, static_cast<float>(move) / moves), finger);
    }
    if (below(5) != 0) lift(below(6) == 0 ? "cancel" : "up", finger);
}

void Toddler::pinch() {
    touch("down", target(), 0);
    touch("down", below(3) == 0 ? fingers[0] : target(), 1);
    for (int moves = 1 + below(5); moves > 0; --moves) {
        fingers[0] = within(Rect::around(fingers[0], {60, 60}));
        fingers[1] = below(4) == 0 ? fingers[0] : within(Rect::around(fingers[1], {60, 60}));
        command(
            fmt::format("pinch {:.0f} {:.0f} {:.0f} {:.0f}", fingers[0].x, fingers[0].y, fingers[1].x, fingers[1].y));
    }
    lift("up", below(2));
}

bool Toddler::findWayHome() {
    for (int finger = 0; finger < kFingers; ++finger) lift("up", finger);
    for (int tries = 0; tries < 400; ++tries) {
        command("wait 1");
        if (game.screen() != "LevelScreen") {
            tryAWayOut();
            continue;
        }
        // The level screen counts only if it is still there 2.5 s later.
        command("wait 2.5");
        if (game.screen() == "LevelScreen") return true;
    }
    return false;
}

/// The home button and the other ways on, and then any button or a swipe, since popups close in their own ways.
void Toddler::tryAWayOut() {
    for (const char* button : {"Level.png", "IV_Skip.png", "MS_play_btn.png"}) {
        for (const Shown& shown : game.findAll(button)) tap(shown.box.centre());
    }
    command("wait 1");
    if (game.screen().empty() || game.screen() == "LevelScreen") return;

    const Point from = target();
    touch("down", from, 0);
    if (below(2) == 0) {
        const Point to = within({300, 200, 424, 400});
        for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) touch("move", glm::mix(from, to, share), 0);
    }
    lift("up", 0);
}

Point Toddler::target() {
    std::vector<Shown> shown = game.list();
    const std::vector<Shown> homes = game.findAll("Level.png");
    // Five times in six the big things are dropped; if nothing is left, the whole window serves
    // instead.
    if (below(6) != 0) std::erase_if(shown, std::not_fn(isButtonSized));
    for (;;) {
        const bool anywhere = shown.empty() || below(8) == 0;
        const Point point =
            within(anywhere ? kWindow : shown[below(static_cast<int>(shown.size()))].box.overlap(kWindow));
        const bool goesHome = std::ranges::any_of(homes, [&](const Shown& home) { return home.box.contains(point); });
        // One draw in 60 accepts even the home button, so the loop can end where that button
        // covers everything.
        if (!goesHome || below(60) == 0) return point;
    }
}

Point Toddler::within(const Rect& box) {
    // below(1000) gives 0 to 999, so the far edges are not reached: a width of 1024 yields at most
    // 1022.98. The braces make x drawn before y.
    return box.origin() + box.size() * Point{below(1000), below(1000)} / 1000.f;
}

void Toddler::touch(const char* verb, Point point, int finger) {
    isDown[finger] = true;
    fingers[finger] = point;
    command(fmt::format("{} {:.0f} {:.0f} {}", verb, point.x, point.y, finger));
}

void Toddler::lift(const char* verb, int finger) {
    isDown[finger] = false;
    command(fmt::format("{} {}", verb, finger));
}

void Toddler::command(const std::string& line) {
    if (!line.starts_with("wait") && line != "draw") ++events;
    // Recorded before it runs, so that a command that fails is the script's last line.
    played += line + '\n';
    std::istringstream script(line);
    std::ostringstream output;
    if (playScript(game, script, output, output) != ScriptStatus::Finished) throw std::runtime_error(output.str());
}

}  // namespace zv
