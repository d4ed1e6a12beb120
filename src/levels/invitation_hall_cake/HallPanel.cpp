/*
 * Lays out the category buttons on pages that share the same five spots, and turns the pages or
 * slides the whole panel aside. Buttons of other pages are kept at scale 0 instead of being
 * hidden, and turning a page shrinks them all at once and grows the new five. Busy holds on the
 * arrows' markers and on the hide button keep a page turn or a second slide from starting while
 * the panel moves.
 */
#include "levels/invitation_hall_cake/HallPanel.hpp"

#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr int kPerPage = 5;
// The division is exact only while the categories fill whole pages: fifteen give 3, but a
// sixteenth would need a fourth page and still give 3.
constexpr int kLastPage = HallRoom::kCategoryCount / kPerPage;
constexpr float kSlide = 130;
// Longer than the 1.5 s slide. The slide is relative, so a second one begun halfway would add to
// the first.
constexpr Seconds kBusyTime = 2s;

int pageOf(int category) {
    // Pages count from 1: categories 0 to 4 give page 1, and category 5 gives page 2.
    return category / kPerPage + 1;
}

}  // namespace

HallPanel::HallPanel(Node& layer) {
    const auto add = [&](const std::string& file, float x, float y, int z) {
        return createSprite(&layer, file, designPoint(x, y) + inset(1), z);
    };
    sidePanel = add("wh_side_panel_1.png", 958, 423, 17);
    for (int category = 0; category < HallRoom::kCategoryCount; ++category) {
        // Category 7 is third on its page, as 7 % 5 is 2, and lands at 616 - 190 = 426.
        const float y = 616 - 95 * static_cast<float>(category % kPerPage);
        categoryBoxes[category] = add("wh_panel_button_box.png", 972, y, 18);
        categoryButtons[category] = add(getFormatedString("wh_panel_button_%d.png", category + 1), 972, y, 19);
        for (Picture* part : {categoryBoxes[category], categoryButtons[category]})
            part->setScale(pageOf(category) == panelPage ? 1 : 0);
    }
    upArrow = add("wh_side_panel_up.png", 973, 692, 20);
    upArrow->setOpacity(OpacityState::kDisabled);
    downArrow = add("wh_side_panel_down.png", 973, 144, 20);
    hideButton = add("wh_side_panel_hide.png", 865, 252, 16);
}

bool HallPanel::handleTouch(Point point, Node* busyMarker) {
    if (isArrowTapped(upArrow, upArrow, point)) {
        turnPage(-1, upArrow, upArrow);
    } else if (isArrowTapped(downArrow, busyMarker, point)) {
        turnPage(+1, downArrow, busyMarker);
    } else if (hideButton->contains(point) && BusyNode::isIdle(hideButton)) {
        TapSound();
        BusyNode::hold(hideButton, kBusyTime);
        // The count changes before the slide reads it: the first tap makes it 2, which sends the
        // panel out.
        ++hideCount;
        fun_hide_panel();
    } else {
        return false;
    }
    return true;
}

std::optional<int> HallPanel::categoryAt(Point point) const {
    for (int category = 0; category < HallRoom::kCategoryCount; ++category) {
        // There is no test of the page here. Buttons of different pages lie on the same spot, and
        // only their scale tells them apart.
        if (categoryButtons[category]->contains(point)) return category;
    }
    return std::nullopt;
}

void HallPanel::bounce(int category) {
    for (Picture* part : {categoryButtons[category], categoryBoxes[category]})
        part->run(bounceOut(scaleThrough({0.7f, 1.0f}, 0.3s)));
}

bool HallPanel::isArrowTapped(const Picture* arrow, const Node* busyMarker, Point point) const {
    // The hide button has to be idle too, because a page turn stops the effects of the category
    // buttons and would leave them halfway through a slide.
    return arrow->contains(point) && OpacityState::isLive(arrow) && BusyNode::isIdle(busyMarker) &&
           BusyNode::isIdle(hideButton);
}

void HallPanel::turnPage(int step, Picture* arrow, Node* busyMarker) {
    TapSound();
    BusyNode::hold(busyMarker, kBusyTime);
    arrow->run(bounceOut(scaleThrough({0.9f, 1.0f}, 0.2s)));
    // No bound is tested here. The arrow that would leave the range from 1 to the last page has
    // the disabled opacity, and isArrowTapped() turns it down.
    panelPage += step;
    upArrow->setOpacity(panelPage == 1 ? OpacityState::kDisabled : OpacityState::kLive);
    downArrow->setOpacity(panelPage == kLastPage ? OpacityState::kDisabled : OpacityState::kLive);
    fun_manage_button();
}

void HallPanel::fun_manage_button() {
    for (int category = 0; category < HallRoom::kCategoryCount; ++category) {
        const bool shows = pageOf(category) == panelPage;
        if (shows) logDebug("\n Button = {}", category);
        for (Picture* part : {categoryBoxes[category], categoryButtons[category]}) {
            // A button that still bounces or grows would come back over the new page.
            part->stopEffects();
            part->setScale(0);
            if (shows) part->run(scaleTo(1.0f, 0.5s));
        }
    }
}

void HallPanel::fun_hide_panel() {
    const bool comesIn = hideCount % 2 == 1;
    hideButton->setImage(comesIn ? "wh_side_panel_hide.png" : "wh_side_panel_show.png");
    const auto slide = [comesIn](const auto& parts) {
        // Both directions move by the same 130, so a slide out and a slide in bring each part back
        // to its place.
        for (Picture* part : parts) part->run(moveBy({comesIn ? -kSlide : kSlide, 0}, 1.5s));
    };
    slide(categoryButtons);
    slide(categoryBoxes);
    slide(std::array{downArrow, upArrow, sidePanel, hideButton});
}

}  // namespace zv
