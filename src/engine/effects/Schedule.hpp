#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>

#include "engine/effects/TimedEffect.hpp"

namespace zv {

/// One node's running effects and timers. Their callbacks may add and cancel any of them: what is
/// cancelled is only marked, and what is added waits for the next frame.
class Schedule {
public:
    void addEffect(Effect effect);
    /// All of them, or those with the tag.
    void stopEffects(std::optional<int> tag = {});
    int effectCount(std::optional<int> tag = {}) const;

    /// Replaces a timer of the same key.
    void addTimer(const std::string& key, Seconds delay, bool repeats, std::function<void()> callback);
    /// All of them, or the one with the key.
    void cancelTimers(const std::optional<std::string>& key = {});
    bool hasTimer(const std::string& key) const;

    /// Forgets what has ended and admits what was added.
    void beginFrame();
    void advanceEffects(Node& node, Seconds step);
    void advanceTimers(Seconds step);

private:
    enum class State { Added, Admitted, Ended };

    struct RunningEffect {
        Effect effect;
        Seconds elapsed{};
        State state = State::Added;
    };

    struct Timer {
        std::string key;
        Seconds interval;
        bool repeats;
        std::function<void()> callback;
        Seconds elapsed{};
        State state = State::Added;
    };

    std::list<RunningEffect> effects;
    std::list<Timer> timers;
};

}  // namespace zv
