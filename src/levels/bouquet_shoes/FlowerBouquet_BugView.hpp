#pragma once

#include <vector>

#include "levels/bouquet_shoes/BouquetPopup.hpp"

namespace zv {

/// Five germs on a rose bush, to be tapped away. Done closes the popup at any time, and pulses once all are gone.
class FlowerBouquet_BugView : public BouquetPopup {
public:
    static ScreenPtr createScene() { return makeScreen<FlowerBouquet_BugView>(); }
    bool init() override;

private:
    void createPanelBug();

    bool onTouchesBegan(const Touch&, const Event&) override;
    void onTouchesEnded(const Touch&, const Event&) override;
    void removeGerm(int index);

    std::vector<Picture*> checklist;
    std::vector<Picture*> germs;
};

}  // namespace zv
