/*
 * Shows the tub's water level as a progress bar and fades the wet feet and the ripples in along
 * with it.
 */
#include "levels/back_leg_spa/FootTub.hpp"

#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr Point kBride{467, 424};
constexpr Rect kPouringArea{392, 267, 305, 287};

}  // namespace

FootTub::FootTub() {
    waterBar = add(std::make_shared<ProgressBar>("LegSpa_1_10.png"));
    waterBar->setPosition({434, 288});
    waterBar->setFill(ProgressBar::Fill::FromBottom);
    dryFeet = createSprite(this, "LegSpa_1_5.png", kBride);
    wetFeet = createSprite(this, "LegSpa_1_3.png", kBride);
    createSprite(this, "LegSpa_1_4.png", kBride);
    ripples = createSprite(this, "LegSpa_1_9.png", {466, 460});
    dropZone = createSprite(this, "LegSpa_1_7.png", {455, 247});
    dropZone->setVisible(false);
    fillTo(0);
}

bool FootTub::isUnder(Point shower) {
    return kPouringArea.contains(shower);
}

void FootTub::fillTo(float percent) {
    waterBar->setPercent(percent);
    // The level is read back from the bar, so the pictures follow what it holds. At 50 percent the
    // opacity is 127, at 100 it is 255.
    const int opacity = static_cast<int>(waterBar->percent() * 255 / kFull);
    wetFeet->setOpacity(opacity);
    ripples->setOpacity(opacity);
    // The dry feet stay opaque until then, or the feet would look see-through halfway.
    if (isFull()) dryFeet->setOpacity(0);
}

}  // namespace zv
