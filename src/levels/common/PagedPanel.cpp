/*
 * Lays out groups of items and shows one page of one of them. `show`, `turn` and `addGroup` change
 * the state and then call `refresh`, which derives the look of all items and both arrows from it.
 * The hit tests read that look back through `isLive`, so a change of state without a refresh would
 * leave them answering for the old page.
 */
#include "levels/common/PagedPanel.hpp"

#include <algorithm>

#include "toolkit/Builders.hpp"
#include "toolkit/NodeState.hpp"

namespace zv {

using namespace OpacityState;

void PagedPanel::setArrows(Picture* back, Picture* next) {
    backArrow = back;
    nextArrow = next;
}

void PagedPanel::addGroup(Node* parent, const Group& group, int z) {
    Built built{{}, static_cast<int>(group.slots.size())};
    for (int index = 0; index < group.count; ++index) {
        // Items of later pages reuse the slots from the first on, so a group with items needs at
        // least one slot.
        const Point slot = group.slots[index % built.perPage];
        Picture* item = createSprite(parent, getFormatedString(group.file, index + 1), slot, z);
        item->setScale(group.scale);
        item->setAnchor(group.anchor);
        built.items.push_back(item);
    }
    groups.push_back(std::move(built));
    refresh();
}

void PagedPanel::show(int group) {
    shown = group;
    refresh();
}

std::optional<int> PagedPanel::itemAt(Point point) const {
    const std::vector<Picture*>& all = items(shown);
    const auto found = std::ranges::find_if(all, [&](Picture* item) { return isLive(item) && item->contains(point); });
    if (found == all.end()) return std::nullopt;
    return static_cast<int>(found - all.begin());
}

int PagedPanel::arrowAt(Point point) const {
    if (isLive(backArrow) && backArrow->contains(point)) return -1;
    return isLive(nextArrow) && nextArrow->contains(point) ? +1 : 0;
}

void PagedPanel::turn(int step) {
    groups[shown].page = std::clamp(page() + step, 0, groups[shown].lastPage());
    refresh();
}

void PagedPanel::refresh() {
    for (const Built& group : groups) {
        for (int index = 0; Picture * item : group.items) {
            // Visibility selects the group and opacity the page.
            item->setVisible(&group == &groups[shown]);
            // With 4 to a page, items 0 to 3 give 0 and items 4 to 7 give 1.
            item->setOpacity(index++ / group.perPage == group.page ? kLive : kGone);
        }
    }
    backArrow->setOpacity(page() > 0 ? kLive : kDisabled);
    nextArrow->setOpacity(page() < groups[shown].lastPage() ? kLive : kDisabled);
}

std::vector<Point> columnOfSlots(float x, std::initializer_list<float> heights) {
    std::vector<Point> slots;
    for (const float y : heights) slots.emplace_back(x, y);
    return slots;
}

}  // namespace zv
