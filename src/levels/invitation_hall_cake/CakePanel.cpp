/*
 * Shows either the column of tool buttons or, in the same column, eight slots with the choices of
 * one tool. Both sets are created once and stay in the layer; opening a tool gives the slots new
 * images and places, and show() then switches the visibility. Hidden pictures take no taps, so the
 * touch methods need no test of which set is showing.
 */
#include "levels/invitation_hall_cake/CakePanel.hpp"

#include "levels/invitation_hall_cake/CakeItems.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr std::array<float, CakePanel::kToolCount> kToolHeights{666, 567, 469, 371, 272, 180};
constexpr std::array<float, 8> kItemHeights{685, 610, 535, 460, 385, 310, 235, 160};
constexpr std::array<float, 8> kCandleHeights{680, 600, 520, 460, 380, 310, 230, 150};
constexpr float kSlotScale = 0.7f;

Point inColumn(float y) {
    return designPoint(51, y) - inset(1);
}

}  // namespace

CakePanel::CakePanel(Node& layer) {
    createSprite(&layer, "Cake_deco_side_panel.png", designPoint(64, 425) - inset(1), 1)->setScaleY(1.03f);
    closeButton = createSprite(&layer, "Cake_deco_Close.png", designPoint(154, 627) - inset(1), 1);
    for (int tool = 0; tool < kToolCount; ++tool)
        toolButtons[tool] =
            createSprite(&layer, getFormatedString("Cake_deco_tool_%d.png", tool), inColumn(kToolHeights[tool]), 1);
    // The slots start without an image, and open() gives them one before they are first shown.
    for (Picture*& slot : slotPictures) slot = layer.add(std::make_shared<Picture>(), 1);
    show(std::nullopt);
}

std::optional<CakePanel::Tool> CakePanel::toolAt(Point point) const {
    for (int tool = 0; tool < kToolCount; ++tool) {
        // A button that is still bouncing is not idle, so a quick second tap on it finds no tool.
        if (takesCakeTap(toolButtons[tool], point)) return static_cast<Tool>(tool);
    }
    return std::nullopt;
}

void CakePanel::bounce(Tool tool) {
    ScaleInOutEffectOnce(toolButtons[tool]);
}

// Any tool but candles and toppings gets the sticker images. Candle files count from 0 and the
// others from 1: slot 0 shows candle_00.png, Cake_deco_Object_01.png or Cake_deco_Sticker_01.png.
void CakePanel::open(Tool tool) {
    for (int index = 0; index < kSlotCount; ++index) {
        Picture* slot = slotPictures[index];
        if (tool == kCandles) {
            slot->setImage(getFormatedString("candle_0%d.png", index));
            slot->setPosition(inColumn(kCandleHeights[index]));
            slot->setScaleY(0.9f);
        } else {
            slot->setImage(getFormatedString(
                tool == kToppings ? "Cake_deco_Object_0%d.png" : "Cake_deco_Sticker_0%d.png", index + 1));
            slot->setPosition(inColumn(kItemHeights[index]));
            slot->setScale(kSlotScale);
        }
    }
    show(tool);
}

std::vector<int> CakePanel::tapSlots(Point point) {
    std::vector<int> tapped;
    for (int index = 0; index < kSlotCount; ++index) {
        // The search goes on after a hit, so slots that overlap at the point are all returned. A
        // slot in its 0.3 s bounce is passed over.
        if (!takesCakeTap(slotPictures[index], point)) continue;
        TapSound();
        slotPictures[index]->run(scaleThrough({0.8f, kSlotScale}, 0.3s));
        tapped.push_back(index);
    }
    return tapped;
}

void CakePanel::closeIfTapped(Point point) {
    if (!takesCakeTap(closeButton, point)) return;
    TapSound();
    ScaleInOutEffectOnce(closeButton);
    show(std::nullopt);
}

// The close button and the slots show exactly while a tool is open, and the tool buttons exactly
// while none is. Changing `opened` elsewhere would break this.
void CakePanel::show(std::optional<Tool> subPanel) {
    opened = subPanel;
    closeButton->setVisible(opened.has_value());
    for (Picture* slot : slotPictures) slot->setVisible(opened.has_value());
    for (Picture* button : toolButtons) button->setVisible(!opened);
}

}  // namespace zv
