#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Picture.hpp"

namespace zv {

/// Items shown a page at a time between two arrows. When a page is turned the old items shrink away and the
/// new ones pop up. Items and arrows have one parent, and points are in its space.
class PoppingPages {
public:
    PoppingPages() = default;
    /// Shows the first page. A null item is an empty slot. Items shrink to `folded` when their page is left.
    PoppingPages(Picture* back, Picture* next, std::vector<Picture*> slots, int itemsPerPage, Size folded = {0, 0});

    /// Without animation.
    void showFirstPage();
    int page() const { return pageIndex; }

    /// Turns the page if the point is on a live arrow. Returns -1 or +1 if it did, and otherwise 0.
    int handleArrowTouch(Point point);
    /// The index of the item under the point. One that is still shrinking away does not count.
    std::optional<int> itemAt(Point point) const;
    /// The same, but an item of a page just left counts while it still shows.
    std::optional<int> shownItemAt(Point point) const;
    bool isOnPage(int index) const { return index / perPage == pageIndex; }
    /// Whether the point lies on an item of the page or on an arrow, be it live or not.
    bool covers(Point point) const;
    Picture* item(int index) const { return items[index]; }
    const std::vector<Picture*>& allItems() const { return items; }

private:
    void turn(Picture* arrow, int step);
    void dimArrows();

    Picture* backArrow = nullptr;
    Picture* nextArrow = nullptr;
    std::vector<Picture*> items;
    int perPage = 1;
    Size foldedScale{0, 0};
    int pageIndex = 0;
};

}  // namespace zv
