#pragma once

#include <vector>

#include "engine/scene/Picture.hpp"

namespace zv {

class Phase2;

/// The workshop's second step: six shapes on two pages, and a tick that confirms the choice.
class RingShapePanel {
public:
    explicit RingShapePanel(Phase2& workshop) : screen(workshop) {}
    void build();
    void enter();
    void handleTouch(Point point);

    Picture* shapeTick = nullptr;

private:
    Picture* addItem(const std::string& file, Point position);
    void showPage(int page);
    void choose(int index);
    void confirm();

    Phase2& screen;
    /// Everything that slides in and out.
    std::vector<Node*> items;
    std::vector<Picture*> shapeButtons;
    Picture* shapeUpArrow = nullptr;
    Picture* shapeDownArrow = nullptr;
    Picture* chosen = nullptr;
};

}  // namespace zv
