/*
 * Opens and closes a popup that stays a child of the hub, keeping two things in step: whether its
 * listener swallows touches, and the flag that makes the hub ignore them.
 */
#include "levels/bouquet_shoes/BouquetPopup.hpp"

#include "levels/bouquet_shoes/BouquetCues.hpp"
#include "levels/bouquet_shoes/FlowerBouquet.hpp"

namespace zv {

void BouquetPopup::OpenView() {
    stopEffects();
    // A release still pending from close() would clear the hub's flag while the popup is open
    // again.
    unschedule(&BouquetPopup::releaseHub);
    setSwallowing(true);
    EnableTouch();
    EnabledKeyBack();
    setScale(1);
}

void BouquetPopup::Appreciation() {
    bouquet::praiseUnlessBusy(backdrop);
}

void BouquetPopup::buildOverlay(const std::string& className) {
    ScenePrologue{"Zorvanelle : " + className}.run();
    backdrop = createBackground(this, "Complete_PopupBg.png");
    listenForKeys(1s, KeyBack::WithInputSwitch);
    input().setEnabled(false);
}

void BouquetPopup::swallowTouches() {
    listenForTouches()->swallows = true;
}

void BouquetPopup::close(Seconds delay) {
    isflowerPopup = 1;
    scheduleOnce(&BouquetPopup::releaseHub, 0.5s);
    bouquet::press(doneButton);
    // Touches now reach the hub, which goes on ignoring them until releaseHub() clears the flag.
    setSwallowing(false);
    run(chain(waitFor(delay), scaleTo(0.0f, 0.2s)));
}

FlowerBouquet* BouquetPopup::hub() const {
    return dynamic_cast<FlowerBouquet*>(parent());
}

void BouquetPopup::setSwallowing(bool on) {
    if (listeners().touch) listeners().touch->swallows = on;
}

}  // namespace zv
