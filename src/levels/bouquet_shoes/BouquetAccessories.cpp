/*
 * Builds a panel of sticker buttons, five to a page, with a Done button and two arrows, and turns
 * each touch into one answer for the caller. Done is tested first, then the arrows, then the
 * items. The choice is kept as an index from 0, and chosenFile() makes the picture's name from it.
 */
#include "levels/bouquet_shoes/BouquetAccessories.hpp"

#include "levels/bouquet_shoes/BouquetCues.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr const char* kStickerFiles = "Flower_MainBQ_Sticker_%d.png";
constexpr int kStickerCount = 10;
constexpr int kPerPage = 5;
constexpr int kZ = 4;

}  // namespace

bool BouquetAccessories::init() {
    createSprite(this, "Flower_MainBQ_Panel.png", designPoint(89, 364) - inset(0.2f), kZ);
    doneButton = createSprite(this, "SettingDone.png", {167, 643}, kZ);
    Picture* next = createArrow("FlowerPopup_Next.png", {65, 92});
    Picture* previous = createArrow("FlowerPopup_Previous.png", {65, 627});

    std::vector<Picture*> buttons;
    for (int index = 0; index < kStickerCount; ++index) {
        // Both pages use the same five slots: index 4 lies at y 160, and index 5 is back at y 560.
        const Point slot(68, 560 - 100 * (index % kPerPage));
        const std::string icon = getFormatedString(kStickerFiles, index + 1);
        buttons.push_back(bouquet::createIconButton(this, "Flower_MainBQ_Button.png", icon, slot, kZ));
    }
    pages = PoppingPages(previous, next, std::move(buttons), kPerPage);
    return true;
}

BouquetAccessories::Tap BouquetAccessories::handleTouch(Point point) {
    if (doneButton->contains(point)) {
        bouquet::press(doneButton);
        return Tap::Done;
    }
    if (pages.handleArrowTouch(point) != 0) return Tap::PageTurned;

    const std::optional<int> index = pages.itemAt(point);
    // The tint doubles as the mark of the current choice, so tapping that item again does nothing.
    // Until the first choice no item is tinted, and index 0 can be picked too.
    if (!index || pages.item(*index)->colour() == bouquet::kChosenTint) return Tap::Nothing;
    choose(*index);
    return Tap::Chosen;
}

std::string BouquetAccessories::chosenFile() const {
    return getFormatedString(kStickerFiles, chosenIndex + 1);
}

Picture* BouquetAccessories::createArrow(const char* file, Point position) {
    Picture* arrow = createSprite(this, file, position, kZ);
    arrow->setRotation(90);
    return arrow;
}

void BouquetAccessories::choose(int index) {
    bouquet::press(pages.item(index));
    // White comes before the tint: when the first choice is index 0, both calls act on the same
    // item, and the other order would leave it white.
    pages.item(chosenIndex)->setColour(kWhite);
    chosenIndex = index;
    pages.item(chosenIndex)->setColour(bouquet::kChosenTint);
}

}  // namespace zv
