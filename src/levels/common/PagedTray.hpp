#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "levels/common/PoppingPages.hpp"

namespace zv {

/// Framed thumbnails shown four at a time. Where a `PagedPanel` swaps its pages at once, these frames shrink
/// away and the next ones grow in. Points are in the space of the frames' parent.
class PagedTray {
public:
    static constexpr int kPerPage = 4;

    struct Setup {
        const char* frameFile = nullptr;
        int count = 0;
        std::array<Point, kPerPage> slots{};
        /// The scale that a frame shrinks to when its page is left.
        Size foldedScale{0, 0};
    };

    /// The frames are empty until `showThumbnails`.
    void build(Node* parent, const Setup& setup, Picture* back, Picture* next);
    /// Fills the frames with the numbered pictures from `first` on.
    void showThumbnails(const std::string& format, int first = 1);
    /// Without animation.
    void showFirstPage() { pages.showFirstPage(); }

    /// Turns the page if the point is on an arrow that leads to one. Returns -1 or +1 if it did, and otherwise 0.
    int handleArrows(Point point) { return pages.handleArrowTouch(point); }
    /// The index of the frame at the point, among those of the current page.
    std::optional<int> frameAt(Point point) const { return pages.itemAt(point); }
    /// The same, but a frame of the page just left counts while it still shows.
    std::optional<int> shownFrameAt(Point point) const { return pages.shownItemAt(point); }
    bool isOnPage(int index) const { return pages.isOnPage(index); }

    int page() const { return pages.page(); }
    const std::vector<Picture*>& frames() const { return pages.allItems(); }

private:
    PoppingPages pages;
    std::vector<Picture*> thumbnails;
};

}  // namespace zv
