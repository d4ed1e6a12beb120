/*
 * Remembers by id the fingers that landed on a control and bars them from painting until they are
 * lifted, so `lift` must see each release.
 */
#include "levels/common/PaintingFingers.hpp"

#include <algorithm>

namespace zv {

void PaintingFingers::land(const Event& down, const std::function<bool(const Touch&)>& isOnControl) {
    for (const Touch& finger : down.touches) {
        if (isOnControl(finger)) pressing.insert(finger.id);
    }
}

void PaintingFingers::lift(const Event& up) {
    for (const Touch& finger : up.touches) pressing.erase(finger.id);
}

const Touch* PaintingFingers::painter(const Event& move, bool movedOnly) const {
    const auto found = std::ranges::find_if(move.touches, [&](const Touch& finger) {
        return mayPaint(finger) && (!movedOnly || finger.location != finger.previous);
    });
    // The pointer leads into the event's own list and is valid only as long as that.
    return found == move.touches.end() ? nullptr : &*found;
}

}  // namespace zv
