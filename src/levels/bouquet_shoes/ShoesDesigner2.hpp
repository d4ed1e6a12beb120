#pragma once

#include "levels/bouquet_shoes/ShoeCategoryPanel.hpp"
#include "levels/bouquet_shoes/ShoeLayout.hpp"
#include "levels/common/LevelExit.hpp"
#include "toolkit/CCSpriteFloodFill.hpp"

namespace zv {

/// Level 8, step 2: the player picks a region of the shoe by its number, and paints it with colours and patterns.
/// The result reaches step 3 as a saved picture.
class ShoesDesigner2 : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<ShoesDesigner2>(); }
    bool init() override;

private:
    /// The painter lies over the picture, and paints only inside the region.
    struct Region {
        Picture* picture = nullptr;
        Picture* outline = nullptr;
        /// These three only for a region that shows.
        CCSpriteFloodFill* painter = nullptr;
        Picture* dot = nullptr;
        Caption* label = nullptr;
    };

    void createRegions();
    void createRegion(shoe::Part part, const std::string& file, bool shown);
    void createLabels();

    bool onTouchesBegan(const Touch& touch, const Event& event) override;
    bool handleCategories(const Touch& touch);
    bool handleItems(const Touch& touch);
    void handleLabels();
    bool isOnNumber(shoe::Part part) const;

    void ResetPanel();
    /// Lets the active region be painted with the category's chosen item, if there is one.
    void loadBrush();
    void goToStickers();
    void saveShoe();

    LevelExit levelExit;
    ShoeCategoryPanel panel;
    VoicePrompt voice;
    Picture* nextButton = nullptr;

    std::array<Region, shoe::kPlacements.size()> regions{};
    shoe::Part activeRegion = shoe::kBody;
    /// Of the colours, and of the patterns.
    std::array<std::optional<int>, 2> selectedItem{0, std::nullopt};
};

}  // namespace zv
