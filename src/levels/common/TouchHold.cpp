/*
 * A hold ends through release, whether called early or by the owner's timer, so the flag, the
 * input switch and the timer are reset in one place.
 */
#include "levels/common/TouchHold.hpp"

#include "engine/input/InputDispatcher.hpp"

namespace zv {

void TouchHold::hold(Seconds time) {
    held = true;
    if (grade == Grade::InputSwitch) input().setEnabled(false);
    node.scheduleOnce(timerKey(), time, [this] { release(); });
}

void TouchHold::release() {
    held = false;
    if (grade == Grade::InputSwitch) input().setEnabled(true);
    node.unschedule(timerKey());
}

}  // namespace zv
