/*
 * Runs a column of tabs and one panel of paged items for each, of which only the current tab's
 * panel is in view. createTabs() comes first, then addPanel() once for each tab in the same order,
 * because a tab and its panel share an index. Selecting a tab moves panels in and out of view and
 * does not rebuild them, so each keeps its page and its chosen item.
 */
#include "levels/bouquet_shoes/BouquetTabs.hpp"

#include <algorithm>

#include "engine/storage/FileService.hpp"
#include "levels/bouquet_shoes/BouquetCues.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {

using namespace OpacityState;

namespace {

constexpr Point kPanelShown{0, 0};
constexpr Point kPanelAway{0, -5000};

}  // namespace

void BouquetTabs::createTabs(Node* popup, const char* selectedFiles, const char* unselectedFiles,
                             std::span<const Point> places) {
    selectedFormat = selectedFiles;
    unselectedFormat = unselectedFiles;
    Node* leftPanel = popup->add(makeLayer<ScreenLayer>());
    for (int number = 1; const Point& place : places) {
        tabs.push_back(createSprite(leftPanel, getFormatedString(unselectedFormat, number++), place));
    }
    showTab(currentTab, true);
}

void BouquetTabs::addPanel(Node* popup, const Panel& panel, const Arrow& back, const Arrow& next) {
    Node* layer = popup->add(makeLayer<ScreenLayer>());
    // The first panel added belongs to tab 0, which starts as the current one; the later ones wait
    // far below the screen.
    layer->setPosition(panels.empty() ? kPanelShown : kPanelAway);
    Picture* nextArrow = createSprite(layer, next.file, next.position);
    Picture* backArrow = createSprite(layer, back.file, back.position);

    std::vector<Picture*> items;
    for (int number = 1; const Point& place : panel.itemPositions) {
        const std::string file = getFormatedString(panel.files, number++);
        // A missing picture still takes a place in the list, so an item's index plus 1 stays its
        // picture number and the pages keep their slots.
        items.push_back(files().exists(file) ? createSprite(layer, file, place) : nullptr);
        if (items.back()) items.back()->setAnchor(panel.anchor);
    }
    panels.push_back({layer, PoppingPages(backArrow, nextArrow, std::move(items), panel.perPage)});
}

std::optional<int> BouquetTabs::tabAt(Point point) const {
    for (int index = 0; index < std::ssize(tabs); ++index) {
        // showTab() gives the selected tab the kMarked opacity, which is not live, so a tap on it
        // finds no tab.
        if (isLive(tabs[index]) && tabs[index]->contains(point)) return index;
    }
    return std::nullopt;
}

bool BouquetTabs::covers(Point point) const {
    return std::ranges::any_of(tabs, [point](const Picture* tab) { return tab->contains(point); }) ||
           panels[currentTab].pages.covers(point);
}

void BouquetTabs::select(int index) {
    showTab(currentTab, false);
    panels[currentTab].layer->setPosition(kPanelAway);
    currentTab = index;
    showTab(currentTab, true);
    panels[currentTab].layer->setPosition(kPanelShown);
}

void BouquetTabs::markItem(int index, int opacity) {
    Built& panel = panels[currentTab];
    // The old item is cleared before selectedItem changes, since the index is the only record of
    // it. Marking the same item again leaves it tinted.
    setChoiceLook(panel, kWhite, kLive);
    panel.selectedItem = index;
    setChoiceLook(panel, bouquet::kChosenTint, opacity);
}

void BouquetTabs::unmarkItems(int tab) {
    // Only the look is reset; selectedItem keeps its value until the next markItem().
    setChoiceLook(panels[tab], kWhite, kLive);
}

void BouquetTabs::setChoiceLook(Built& panel, Colour tint, int opacity) {
    Picture* item = panel.pages.item(panel.selectedItem);
    // The slot may be empty, and selectedItem starts at 0 whether or not that picture exists.
    if (!item) return;
    item->setColour(tint);
    item->setOpacity(opacity);
}

void BouquetTabs::showTab(int index, bool selected) {
    tabs[index]->setImage(getFormatedString(selected ? selectedFormat : unselectedFormat, index + 1));
    tabs[index]->setOpacity(selected ? kMarked : kLive);
}

std::vector<Point> pagedRow(Point first, float spacing, int perPage, int count) {
    std::vector<Point> places;
    for (int index = 0; index < count; ++index) {
        // With first.x 200, spacing 100 and five to a page, index 4 lies at x 600 and index 5 is
        // back at 200.
        places.emplace_back(first.x + spacing * static_cast<float>(index % perPage), first.y);
    }
    return places;
}

}  // namespace zv
