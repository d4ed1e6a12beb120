#pragma once

#include <vector>

#include "engine/scene/Picture.hpp"

namespace zv {

class Phase2;

/// Eight stones on two pages. The panel takes the tools' turn from the use of the setter until its tick is tapped.
class RingStonePanel {
public:
    explicit RingStonePanel(Phase2& workshop) : screen(workshop) {}
    void createDimondPanel();
    void enter();
    /// From its entry until its tick is tapped.
    bool isOpen() const { return open; }
    void handleTouch(Point point);

private:
    Picture* addItem(const std::string& file, Point position);
    void turnTo(int page);
    void choose(int index);
    void confirm();

    Phase2& screen;
    /// Everything that slides in and out.
    std::vector<Node*> items;
    std::vector<Picture*> stoneButtons;
    Picture* stoneUpArrow = nullptr;
    Picture* stoneDownArrow = nullptr;
    Picture* stoneTick = nullptr;
    Picture* chosen = nullptr;
    bool open = false;
};

}  // namespace zv
