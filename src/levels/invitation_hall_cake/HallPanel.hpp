#pragma once

#include <array>
#include <optional>

#include "levels/invitation_hall_cake/HallRoom.hpp"

namespace zv {

/// The hall's category buttons, five to a page, on a panel that slides out of the way. Points are in the layer's space.
class HallPanel {
public:
    explicit HallPanel(Node& layer);

    /// Serves the arrows and the hide button, and returns whether one acted. The down arrow waits for `busyMarker`
    /// and keeps it busy.
    bool handleTouch(Point point, Node* busyMarker);
    std::optional<int> categoryAt(Point point) const;
    void bounce(int category);

private:
    bool isArrowTapped(const Picture* arrow, const Node* busyMarker, Point point) const;
    void turnPage(int step, Picture* arrow, Node* busyMarker);
    void fun_manage_button();
    void fun_hide_panel();

    std::array<Picture*, HallRoom::kCategoryCount> categoryBoxes{}, categoryButtons{};
    Picture* sidePanel = nullptr;
    Picture* upArrow = nullptr;
    Picture* downArrow = nullptr;
    Picture* hideButton = nullptr;
    int panelPage = 1;
    /// Odd while the panel is in.
    int hideCount = 1;
};

}  // namespace zv
