#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace zv {

/// One finger. Its points are in the design space.
struct Touch {
    int id = 0;
    Point location;
    Point previous;
};

/// The fingers of one event, never none. A move holds every finger that is down, the oldest first; the
/// other events hold the fingers that they are about.
struct Event {
    std::vector<Touch> touches;
};

inline constexpr int kBackKey = 6;

/// Follows fingers one by one. It gets the moves and the end of those that `began` claims by returning true.
struct TouchListener {
    std::function<bool(const Touch&, const Event&)> began;
    std::function<void(const Touch&, const Event&)> moved{}, ended{}, cancelled{};
    bool enabled = true;
    /// Keeps the fingers that it claims from the listeners after it.
    bool swallows = false;
    /// Is not offered a second finger while it follows one.
    bool oneFingerAtATime = false;
};

/// Gets every event whole, after the single-touch listeners.
struct MultiTouchListener {
    std::function<void(const Event&)> began, moved{}, ended{}, cancelled{};
    bool enabled = true;
};

struct KeyListener {
    std::function<void(int keyCode)> released;
    bool enabled = true;
};

}  // namespace zv
