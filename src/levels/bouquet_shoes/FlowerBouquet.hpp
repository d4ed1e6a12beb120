#pragma once

#include <array>
#include <bitset>

#include "levels/bouquet_shoes/BouquetAccessories.hpp"
#include "levels/bouquet_shoes/BouquetFlowers.hpp"
#include "levels/common/ChainButtons.hpp"
#include "levels/common/LevelExit.hpp"

namespace zv {

/// Level 7: the bridal bouquet, made in five steps that may be taken in any order and repeated. Four are played
/// in popups, which report back here; the accessories are chosen from a panel that takes the step panel's place.
class FlowerBouquet : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<FlowerBouquet>(); }
    bool init() override;

    /// Wraps the bouquet in the texture of a canvas.
    void DrawingCallBack(std::shared_ptr<Texture> texture);
    /// Each is a picture number from 1, or -1 to leave those flowers as they are.
    void FlowerCallBack(int big, int small, int filler);
    /// The germ popup has been closed, whether or not every germ is gone.
    void GermCallBack();
    /// Ties on the finished bow of a shape from 1 to 4.
    void addBow(int shape);

private:
    /// In the order of the buttons.
    enum Step { kPaper, kAccessories, kFlowers, kGerms, kBow, kStepCount };

    void createExits();
    void createPanel();
    void createBouquet();
    void CreateBallonPanel();
    void createFlower();

    bool onTouchesBegan(const Touch& touch, const Event&) override;
    /// Returns whether the panel took the touch.
    bool handleAccessoriesTouch(Point point);
    void handleStepTouch(Point point);

    void beginStep(Step step);
    template <class Popup>
    void openPopup(int popupTag);
    void slideAccessoriesIn();
    void slideAccessoriesOut();
    void wearAccessory();

    void finishStep(Step step);
    void ViewDone();
    void Appreciation();

    LevelExit levelExit;
    ChainButtons chainButtons;
    /// Busy during the opening line and after a word of praise.
    Picture* backdrop = nullptr;
    ScreenLayer* stepPanel = nullptr;
    std::array<Picture*, kStepCount> stepButtons{};
    BouquetAccessories* accessories = nullptr;

    Picture* paper = nullptr;
    Picture* sticker = nullptr;
    BouquetFlowers flowers;
    Picture* bow = nullptr;

    std::bitset<kStepCount> stepsDone;
    bool levelComplete = false;
};

}  // namespace zv
