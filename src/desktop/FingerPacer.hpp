#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/input/InputDispatcher.hpp"

namespace zv {

/// Passes fingers on to the engine with at most one move a frame for each. Many of the game's rules count
/// moves, and a mouse reports far more of them than a touch screen does.
class FingerPacer {
public:
    /// A device's own name for a finger.
    using DeviceId = std::int64_t;

    void down(DeviceId finger, Point point);
    /// Ignored unless the finger is down.
    void move(DeviceId finger, Point point);
    void up(DeviceId finger);
    /// Delivers the frame's moves, as one event.
    void endFrame();

private:
    struct Finger {
        int id;
        Point delivered;
        Point latest;
    };

    std::map<DeviceId, Finger> fingers;
    /// Those that were lifted in this frame, and have had their move.
    std::set<DeviceId> movedAlready;
    int nextId = 0;
};

}  // namespace zv
