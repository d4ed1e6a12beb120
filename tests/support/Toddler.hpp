#pragma once

#include <array>
#include <random>
#include <string>

#include "driver/Driver.hpp"

namespace zv {

/// Plays at random, as a small child does: taps, scribbles, several fingers, touches that are cancelled or
/// never lifted, the back key, and the app put away and fetched again.
class Toddler {
public:
    Toddler(Driver& driver, std::uint32_t seed) : game(driver), random(seed) {}

    /// Plays at least this many input events.
    void play(int count);
    /// Lets go of everything, and tries what a child would try until the level selection takes taps.
    /// False if there seems to be no way there.
    bool findWayHome();

    int eventCount() const { return events; }
    /// All that was played, as a script for the replay tool.
    const std::string& script() const { return played; }

private:
    static constexpr int kFingers = 3;

    void command(const std::string& line);
    void touch(const char* verb, Point point, int finger);
    void lift(const char* verb, int finger);
    void tap(Point point);
    void scribble(int finger);
    void pinch();
    void doSomething();
    void tryAWayOut();

    int below(int count) { return static_cast<int>(random() % count); }
    Point within(const Rect& box);
    /// Mostly a point on something that shows, and only rarely the home button.
    Point target();

    Driver& game;
    std::mt19937 random;
    std::array<bool, kFingers> isDown{};
    std::array<Point, kFingers> fingers{};
    std::string played;
    int events = 0;
};

}  // namespace zv
