/*
 * Pages a flat list of pictures by scale alone: items off the current page stay in the scene but
 * are shrunk. A touch goes from handleArrowTouch to turn, which moves pageIndex first and then
 * restyles the arrows and animates the items. The arrows' opacity doubles as their state, so
 * dimArrows decides which of them the next touch can use.
 */
#include "levels/common/PoppingPages.hpp"

#include <algorithm>

#include "toolkit/Toolkit.hpp"

namespace zv {

using namespace OpacityState;

PoppingPages::PoppingPages(Picture* back, Picture* next, std::vector<Picture*> slots, int itemsPerPage, Size folded)
    : backArrow(back), nextArrow(next), items(std::move(slots)), perPage(itemsPerPage), foldedScale(folded) {
    showFirstPage();
}

void PoppingPages::showFirstPage() {
    pageIndex = 0;
    for (int index = 0; index < std::ssize(items); ++index) {
        if (!items[index]) continue;
        // A turn that is still under way would bring its own page back.
        items[index]->stopEffects();
        items[index]->setScale(isOnPage(index) ? 1.0f : 0.0f);
    }
    dimArrows();
}

int PoppingPages::handleArrowTouch(Point point) {
    for (const auto& [arrow, step] : {std::pair(nextArrow, +1), std::pair(backArrow, -1)}) {
        if (!isLive(arrow) || !arrow->contains(point)) continue;
        turn(arrow, step);
        return step;
    }
    return 0;
}

std::optional<int> PoppingPages::itemAt(Point point) const {
    for (int index = 0; index < std::ssize(items); ++index) {
        if (items[index] && isOnPage(index) && items[index]->contains(point)) return index;
    }
    return std::nullopt;
}

std::optional<int> PoppingPages::shownItemAt(Point point) const {
    if (const std::optional<int> index = itemAt(point)) return index;
    // Items that have shrunk away hold no point.
    for (int index = 0; index < std::ssize(items); ++index) {
        if (items[index] && items[index]->contains(point)) return index;
    }
    return std::nullopt;
}

bool PoppingPages::covers(Point point) const {
    return itemAt(point) || backArrow->contains(point) || nextArrow->contains(point);
}

void PoppingPages::turn(Picture* arrow, int step) {
    TapSound();
    TapEffect(arrow);
    const int oldPage = pageIndex;
    pageIndex += step;
    dimArrows();
    for (int index = 0; index < std::ssize(items); ++index) {
        // Only the page left and the page entered are animated. With 4 items a page, a turn from
        // page 0 to page 1 touches items 0 to 7 and leaves item 8 alone.
        if (!items[index] || (!isOnPage(index) && index / perPage != oldPage)) continue;
        items[index]->stopEffects();
        // The new items wait 0.2 s, as long as the old ones take to shrink, so they start to grow
        // once the shrinking is over.
        items[index]->run(isOnPage(index) ? chain(waitFor(0.2s), scaleTo(1.0f, 0.2s)) : scaleTo(foldedScale, 0.2s));
    }
}

void PoppingPages::dimArrows() {
    // The cap keeps the iterator inside the list when the last page is not full: 10 items at 4 a
    // page give min(12, 10) on page 2. If only empty slots follow, the next arrow is dimmed.
    const auto later = items.begin() + std::min<std::ptrdiff_t>((pageIndex + 1) * perPage, std::ssize(items));
    nextArrow->setOpacity(std::any_of(later, items.end(), std::identity()) ? kLive : kDisabled);
    backArrow->setOpacity(pageIndex > 0 ? kLive : kDisabled);
}

}  // namespace zv
