#pragma once

#include "levels/bouquet_shoes/BouquetFlowers.hpp"
#include "levels/bouquet_shoes/BouquetPopup.hpp"
#include "levels/bouquet_shoes/BouquetTabs.hpp"

namespace zv {

/// The player chooses a flower from each of three categories and sees it on a preview. Done tells the hub.
class FlowerBouquet_FlowerDecoration : public BouquetPopup {
public:
    static ScreenPtr createScene() { return makeScreen<FlowerBouquet_FlowerDecoration>(); }
    bool init() override;

private:
    void createLeftPanel();
    void createBottomPanel();

    bool onTouchesBegan(const Touch&, const Event&) override;
    void chooseFlower(int index);
    void handOver();

    BouquetFlowers preview;
    BouquetTabs tabs;
};

}  // namespace zv
