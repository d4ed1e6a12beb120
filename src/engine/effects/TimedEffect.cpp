/*
 * Guards an effect's hooks with a running flag, so seeking outside start and stop does nothing and
 * a second stop does not call onStop again.
 */
#include "engine/effects/TimedEffect.hpp"

#include <algorithm>
#include <utility>

namespace zv {

TimedEffect::TimedEffect(Seconds length) : span(std::max(length, Seconds{})) {}

void TimedEffect::start(Node& node) {
    targetNode = &node;
    running = true;
    // Lets an effect of no duration give its single update again after each start.
    updated = false;
    onStart();
}

void TimedEffect::seek(Seconds time) {
    if (running) onSeek(time);
}

void TimedEffect::stop() {
    if (std::exchange(running, false)) onStop();
}

void TimedEffect::onSeek(Seconds time) {
    if (span > 0s) {
        update(static_cast<float>(time / span));
    } else if (!std::exchange(updated, true)) {
        update(1);
    }
}

}  // namespace zv
