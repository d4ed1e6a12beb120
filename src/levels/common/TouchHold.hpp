#pragma once

#include "engine/scene/Node.hpp"

namespace zv {

/// Holds input for a time. A new hold replaces a running one, be it shorter or longer.
/// To hold a layer's own listener instead, see `GameScreen::TouchMethod`.
class TouchHold {
public:
    enum class Grade {
        /// The handlers ask `isHeld`.
        Flag,
        /// The global input switch is off meanwhile.
        InputSwitch,
    };

    /// The hold runs on a timer of `owner`, which has at most one hold of each grade.
    explicit TouchHold(Node& owner, Grade holdGrade = Grade::Flag) : node(owner), grade(holdGrade) {}

    void hold(Seconds time);
    /// Ends the hold now.
    void release();
    bool isHeld() const { return held; }

private:
    const char* timerKey() const { return grade == Grade::Flag ? "touch hold" : "input hold"; }

    Node& node;
    Grade grade;
    bool held = false;
};

}  // namespace zv
