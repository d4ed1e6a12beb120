/*
 * Runs effects and timers frame by frame. beginFrame drops what has ended and admits the rest, and
 * the advance methods pass over whatever is not admitted, so an entry added during a frame waits
 * for the next beginFrame. Stopping or cancelling just marks an entry, which lets a callback do
 * either while a loop walks the list.
 */
#include "engine/effects/Schedule.hpp"

#include <algorithm>

namespace zv {

void Schedule::addEffect(Effect effect) {
    effects.push_back({std::move(effect)});
}

void Schedule::stopEffects(std::optional<int> tag) {
    for (RunningEffect& running : effects) {
        if (tag && running.effect->tag != *tag) continue;
        running.state = State::Ended;
        running.effect->stop();
    }
}

int Schedule::effectCount(std::optional<int> tag) const {
    return static_cast<int>(std::ranges::count_if(effects, [tag](const RunningEffect& running) {
        return running.state != State::Ended && (!tag || running.effect->tag == *tag);
    }));
}

void Schedule::addTimer(const std::string& key, Seconds delay, bool repeats, std::function<void()> callback) {
    // Keeps at most one live timer to a key; the old entry stays, marked, until the next
    // beginFrame.
    cancelTimers(key);
    timers.push_back({key, delay, repeats, std::move(callback)});
}

void Schedule::cancelTimers(const std::optional<std::string>& key) {
    for (Timer& timer : timers) {
        if (!key || timer.key == *key) timer.state = State::Ended;
    }
}

bool Schedule::hasTimer(const std::string& key) const {
    return std::ranges::any_of(timers,
                               [&](const Timer& timer) { return timer.state != State::Ended && timer.key == key; });
}

void Schedule::beginFrame() {
    const auto renew = [](auto& entries) {
        entries.remove_if([](const auto& entry) { return entry.state == State::Ended; });
        for (auto& entry : entries) entry.state = State::Admitted;
    };
    renew(effects);
    renew(timers);
}

void Schedule::advanceEffects(Node& node, Seconds step) {
    for (RunningEffect& running : effects) {
        if (running.state != State::Admitted) continue;
        TimedEffect& effect = *running.effect;
        // Started on its first advance, so it reads the node's state then and not when it was
        // added.
        if (!effect.isRunning()) effect.start(node);
        running.elapsed += step;
        const bool over = running.elapsed + kTimeTolerance >= effect.duration();
        // The last seek passes the exact duration, which chains and repeats compare for equality
        // to recognise their end.
        effect.seek(over ? effect.duration() : running.elapsed);
        if (over) {
            running.state = State::Ended;
            effect.stop();
        }
    }
}

void Schedule::advanceTimers(Seconds step) {
    for (Timer& timer : timers) {
        if (timer.state != State::Admitted) continue;
        timer.elapsed += step;
        if (timer.elapsed + kTimeTolerance < timer.interval) continue;
        // Carries the surplus over, up to one interval. At an interval of 0.5, a step of 0.6
        // leaves 0.1; a step of 2 leaves 0.5, so the next frame fires once more and the remaining
        // backlog is dropped.
        timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval);
        // Marked before the call, so hasTimer already denies it inside the callback, and a timer
        // added there under the same key is a new entry.
        if (!timer.repeats) timer.state = State::Ended;
        timer.callback();
    }
}

}  // namespace zv
