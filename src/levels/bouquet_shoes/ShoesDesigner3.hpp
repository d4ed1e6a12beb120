#pragma once

#include "levels/bouquet_shoes/ShoeCategoryPanel.hpp"
#include "levels/common/ChainButtons.hpp"
#include "levels/common/LevelExit.hpp"
#include "levels/common/StickerEditor.hpp"

namespace zv {

/// Level 8, step 3: the player puts stickers on the painted shoe. One of each category completes the level.
class ShoesDesigner3 : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<ShoesDesigner3>(); }
    bool init() override;

private:
    /// Returns the sticker area, which shows its children only on the shoe.
    Node* createShoe();

    bool onTouchesBegan(const Touch& touch, const Event& event) override;
    void onTouchesMoved(const Touch& touch, const Event& event) override;
    void onTouchesEnded(const Touch& touch, const Event& event) override;
    void handleItems(const Touch& touch);
    void completeIfBothCategoriesUsed();

    LevelExit levelExit;
    ChainButtons chainButtons;
    ShoeCategoryPanel panel;
    StickerEditor stickers;
    VoicePrompt voice;

    std::array<bool, 2> categoryUsed{};
    bool completionShown = false;
};

}  // namespace zv
