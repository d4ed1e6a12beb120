#pragma once

#include "engine/scene/ScreenLayer.hpp"
#include "levels/common/PagedTray.hpp"
#include "levels/common/VoicePrompt.hpp"

namespace zv {

/// The choices of the shoe designer's steps 2 and 3: two category buttons on the left, and the chosen
/// category's items on the right. What an item does is the step's affair.
class ShoeCategoryPanel {
public:
    struct Category {
        const char* picture;
        const char* prompt;
        /// A format for the items' numbers, which start at `firstNumber`.
        const char* itemPictures;
        int firstNumber = 1;
    };
    using Categories = std::array<Category, 2>;

    void build(Node* layer, const Categories& choices, int itemCount);

    /// Chooses the other category if the touch is on its button, and says its prompt. Returns whether it is.
    bool handleCategories(const Touch& touch, VoicePrompt& voice);
    /// Returns whether the touch turned the page.
    bool handleArrows(const Touch& touch) { return tray.handleArrows(rightLayer->toLayerSpace(touch)) != 0; }
    std::optional<int> itemAt(const Touch& touch) const { return tray.frameAt(rightLayer->toLayerSpace(touch)); }
    void press(int item);

    /// Tints one item as the chosen one, or none.
    void mark(std::optional<int> item);
    bool isMarked(int item) const;
    void slideOut();

    int category() const { return chosen; }

private:
    void createLeftPanel(Node* layer);
    void createRightPanel(Node* layer, int itemCount);
    void showCategory(int index);

    Categories categories{};
    ScreenLayer* leftLayer = nullptr;
    ScreenLayer* rightLayer = nullptr;
    std::array<Picture*, 2> buttons{};
    PagedTray tray;
    int chosen = 0;
};

}  // namespace zv
