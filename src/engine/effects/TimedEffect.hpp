#pragma once

#include <memory>

#include "engine/core/Time.hpp"

namespace zv {

class Node;

/// A change to a node that takes time. It is started, brought to later and later times and stopped, and
/// may then be started again. Whoever ends it early stops it too.
class TimedEffect {
public:
    explicit TimedEffect(Seconds length = 0s);
    TimedEffect(const TimedEffect&) = delete;
    TimedEffect& operator=(const TimedEffect&) = delete;
    virtual ~TimedEffect() = default;

    Seconds duration() const { return span; }
    bool isRunning() const { return running; }

    void start(Node& node);
    /// Under an easing the time may run backwards or overshoot either end.
    void seek(Seconds time);
    void stop();

    int tag = -1;

protected:
    virtual void onStart() {}
    /// `progress` is the time as a share of the duration; an effect of no duration gets 1, once.
    virtual void update(float /*progress*/) {}
    virtual void onSeek(Seconds time);
    virtual void onStop() {}

    Node& target() const { return *targetNode; }
    void setDuration(Seconds length) { span = length; }

private:
    Seconds span;
    Node* targetNode = nullptr;
    bool running = false;
    bool updated = false;
};

using Effect = std::unique_ptr<TimedEffect>;

}  // namespace zv
