#pragma once

#include <array>
#include <functional>
#include <set>

#include "levels/ring_workshop/RingBench.hpp"

namespace zv {

class Phase2;

/// The workshop's third step: five tools, used in any order. The one in hand works where the bench's probe is.
class RingTools {
public:
    enum Tool { Cloth, Hammer, Welder, Setter, Spray, Count };

    explicit RingTools(Phase2& workshop) : screen(workshop) {}
    void createToolView();
    void enter();

    void handleTouch(Point point);
    /// These two do nothing unless a tool is in hand. `onBench` is the same point in the zooming bench's space.
    void drag(Point point, Point onBench);
    void release();

    bool allDone() const;
    /// The panel slides out while the stone is chosen, and at the end; it comes back after the stone choice.
    /// Neither does anything if the panel is already where it is going.
    void leave(Seconds delay);
    void comeBack(Seconds delay);

private:
    /// The panel and all that is on it.
    std::vector<Node*> panelItems() const;
    void pickUp(Tool tool, Point point);
    void DummuMoveAction(Point onBench);
    /// Sends the tool back to the panel.
    void toolTouchEnd();

    // What each tool does, in RingToolWork.cpp.
    void rubStains();
    void rub(Picture* stain);
    void hammerDents();
    void weldCracks();
    void setStone();
    void sprayRing();
    /// Hands each flaw that the probe meets, with its index, to `mend`. True once all of that kind have been met.
    bool mendFlaws(RingBench::Flaw kind, const std::function<void(Picture*, std::size_t)>& mend);
    /// The tool leaves the finger and works by itself. Input is held until it is back, and for `longest` at most.
    void startWorking(Seconds longest);
    void finish(Seconds rewardDelay, Seconds greyDelay);
    void greyIconIn(Seconds delay);
    void HammerParticle(const Picture* dent);
    void weldingParticle();
    void sprayParticle();

    Phase2& screen;
    Picture* toolPanel = nullptr;
    std::array<Picture*, Count> toolBoxes{};
    std::array<Picture*, Count> panelTools{};
    std::array<Picture*, Count> dragTools{};
    std::array<bool, Count> stepDone{};
    /// The dents and cracks that have been hit, though they may still show.
    std::set<const Picture*> mended;
    Tool currentTool = Cloth;
    bool toolDragging = false;
    bool panelShown = false;
};

/// The tip of the welder, in its picture's space.
inline constexpr Point kWelderTip{120, 150};

}  // namespace zv
