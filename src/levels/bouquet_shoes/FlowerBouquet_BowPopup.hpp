#pragma once

#include <map>
#include <vector>

#include "engine/scene/ProgressBar.hpp"
#include "levels/bouquet_shoes/BouquetPopup.hpp"

namespace zv {

/// The player picks one of four bows and ties it with five swipes. That is the only way out: the popup is not
/// kept, and removes itself when it has handed the bow to the hub.
class FlowerBouquet_BowPopup : public BouquetPopup {
public:
    static ScreenPtr createScene() { return makeScreen<FlowerBouquet_BowPopup>(); }
    bool init() override;

private:
    static constexpr int kNoShape = 0;

    void createBowSelection();
    void createBowDesign();

    bool onTouchesBegan(const Touch& touch, const Event&) override;
    void onTouchesEnded(const Touch& touch, const Event&) override;

    void chooseShape(int number);
    void pullRibbon();
    void showNextSwipe();
    void offerDone();
    void handOver();
    bool isTied() const;
    std::string bowFile() const;

    Picture* title = nullptr;
    std::vector<Picture*> shapeButtons;
    /// From 1 to 4, once one is chosen.
    int shape = kNoShape;

    Picture* bow = nullptr;
    ProgressBar* progress = nullptr;
    Picture* marker = nullptr;
    Picture* hintArrow = nullptr;
    int swipesMade = 0;
    /// By finger, where its swipe began.
    std::map<int, Point> swipeStarts;
};

}  // namespace zv
