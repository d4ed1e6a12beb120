#pragma once

#include "levels/face_spa/Salon.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv::face {

/// A tool is chosen when a finger lands on its button, taken up with that finger's first move, and put back
/// when the finger lifts or the work is done.
class Tool {
public:
    virtual ~Tool() = default;

    /// Says what the tool is for, if anything is left for it to do.
    virtual void prompt() = 0;
    /// The finger has moved to the salon's `touchPoint`.
    virtual void move() = 0;
    /// The finger has lifted; the tool is stowed afterwards.
    virtual void release() {}
    /// Takes the tool out of the hand and shows it on the panel. Nothing of it goes on showing or looping.
    virtual void stow();

    const ToolTag tag;

protected:
    static constexpr int kToolZ = 200;

    /// The tool in hand shows `file`, and waits hidden at `restPoint`.
    Tool(Salon& toolSalon, ToolTag toolTag, const char* file, Point restPoint, int z = kToolZ);

    /// Speaks, and keeps the panel from interrupting for as long as that takes.
    void say(const char* line, Seconds length);
    /// The start of every move. Returns whether this one lifts the tool off the panel.
    bool carry();
    bool isBelowWindow() const { return salon.touchPoint.y < 0; }
    /// Stows the tool and leaves the finger empty.
    void putBack();
    /// As `putBack`, and the bride and the home button are as if the finger had lifted.
    void letGo();
    /// Marks the tool as done, with a praise and the burst.
    void celebrate(const Praise& words);

    Salon& salon;
    Face& face;
    Picture* const inHand;

private:
    Point rest;
};

}  // namespace zv::face
