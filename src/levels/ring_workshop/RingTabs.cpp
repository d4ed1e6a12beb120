/*
 * Builds a column of four tab buttons with icons, finds the tab under a point, and shows one tab
 * as selected by swapping button images.
 */
#include "levels/ring_workshop/RingTabs.hpp"

#include "toolkit/Builders.hpp"

namespace zv {
namespace {

constexpr const char* kPlain = "p2_Ring_button.png";
constexpr const char* kSelected = "p2_Ring_button-select.png";

}  // namespace

void RingTabs::build(Node* parent, const char* iconFile, const std::array<float, kCount>& heights, int z) {
    for (int tab = 0; tab < kCount; ++tab) {
        tabButtons[tab] = createSprite(parent, kPlain, designPoint(50, heights[tab]) - inset(1.1f), z);
        // The icon is a child of its button, placed at the button's centre.
        createSprite(tabButtons[tab], getFormatedString(iconFile, tab + 1), tabButtons[tab]->size() / 2.f);
    }
    highlight(0);
}

std::optional<int> RingTabs::tabAt(Point point) const {
    for (int tab = 0; tab < kCount; ++tab) {
        if (tabButtons[tab]->contains(point)) return tab;
    }
    return std::nullopt;
}

// Repaints all four buttons, so no earlier selection has to be remembered. `tab` must be from 0 to
// 3, as it is not checked.
void RingTabs::highlight(int tab) {
    for (Picture* button : tabButtons) button->setImage(button == tabButtons[tab] ? kSelected : kPlain);
}

}  // namespace zv
