#pragma once

#include <array>

#include "levels/common/PagedPanel.hpp"

namespace zv {

/// The look of the card editor's five tabs and of its item panel. What they do is the editor's affair.
class CardToolbox {
public:
    /// All but the last have a group of items.
    enum Tab { Brush, CardColour, Stickers, Pattern, Delete };
    static constexpr std::array kTabs{Brush, CardColour, Stickers, Pattern, Delete};
    static constexpr const char* kStickerFiles = "p2_Dimond__sticker_01 (%d).png";

    /// It starts on the brush tab, with the first brush chosen.
    void createPanel(Node* editor, int z);

    std::optional<Tab> tabAt(Point point) const;
    /// Whether the point lies on a tab or on the item panel, arrows included.
    bool covers(Point point) const;
    /// The tab whose items show.
    Tab shownTab() const { return static_cast<Tab>(items.shownGroup()); }
    void showTab(Tab tab);
    /// Makes one item of the shown tab pulse, in place of any other.
    void markItem(int index);
    void showBrushSize(int size);
    /// The delete tab flashes, and all items but the brushes come to rest.
    void showDeletion();

    PagedPanel items;

private:
    void restItems(Tab tab);

    Picture* itemPanel = nullptr;
    std::array<Picture*, kTabs.size()> tabButtons{};
    Picture* brushSizeIcon = nullptr;
};

}  // namespace zv
