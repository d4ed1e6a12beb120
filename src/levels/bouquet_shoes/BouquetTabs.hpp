#pragma once

#include <span>

#include "levels/common/PoppingPages.hpp"

namespace zv {

/// The column of tabs at the left of the paper and flower popups, and the panel of items that each tab brings to
/// the bottom. Points are in the popup's space.
class BouquetTabs {
public:
    struct Arrow {
        const char* file;
        Point position;
    };
    struct Panel {
        /// A format for the numbers from 1. A picture that does not exist leaves its slot empty.
        std::string files;
        std::vector<Point> itemPositions;
        int perPage;
        Point anchor{0.5f, 0.5f};
    };

    /// The files are formats for the tab's number from 1. The first tab is selected.
    void createTabs(Node* popup, const char* selectedFiles, const char* unselectedFiles, std::span<const Point> places);
    /// Adds the panel of the next tab. A tab without one cannot be selected.
    void addPanel(Node* popup, const Panel& panel, const Arrow& back, const Arrow& next);

    /// The selected tab does not count.
    std::optional<int> tabAt(Point point) const;
    /// Whether the point lies on a tab, selected or not, or on an item or an arrow of the selected tab's panel.
    bool covers(Point point) const;
    Picture* tab(int index) const { return tabs[index]; }
    void select(int index);
    int current() const { return currentTab; }

    /// The selected tab's items.
    PoppingPages& pages() { return panels[currentTab].pages; }
    /// Makes an item the selected tab's choice. The tint and `opacity` pass to it from the one before.
    void markItem(int index, int opacity);
    /// Shows no item of a tab's panel as chosen, so that every item takes a tap.
    void unmarkItems(int tab);

private:
    struct Built {
        Node* layer;
        PoppingPages pages;
        int selectedItem = 0;
    };

    /// How the panel's chosen item looks.
    static void setChoiceLook(Built& panel, Colour tint, int opacity);
    void showTab(int index, bool selected);

    const char* selectedFormat = "";
    const char* unselectedFormat = "";
    std::vector<Picture*> tabs;
    std::vector<Built> panels;
    int currentTab = 0;
};

/// `count` places along a row, which starts again after each page.
std::vector<Point> pagedRow(Point first, float spacing, int perPage, int count);

}  // namespace zv
