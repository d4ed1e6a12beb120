/*
 * Builds two side panels, with category buttons on the left and a paged tray of items on the
 * right, and switches the tray between categories. Each panel is a layer of its own, so a touch is
 * converted to that layer's space before it is tested. Both categories share one set of frames,
 * which get new thumbnails on a switch. A tint shows the chosen button and item, and for the item
 * it is the only record kept here.
 */
#include "levels/bouquet_shoes/ShoeCategoryPanel.hpp"

#include "levels/bouquet_shoes/ShoeLayout.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {

using namespace shoe;

namespace {

constexpr const char* kButton = "Shoes_View2_Panel_button.png";
constexpr std::array<Point, 2> kButtonPlaces{{{55, 479}, {55, 333}}};
constexpr std::array<Point, PagedTray::kPerPage> kSlots{{{968, 552}, {968, 439}, {968, 326}, {968, 213}}};

}  // namespace

void ShoeCategoryPanel::build(Node* layer, const Categories& choices, int itemCount) {
    categories = choices;
    createLeftPanel(layer);
    createRightPanel(layer, itemCount);
    // Comes last because it needs the buttons and the tray.
    showCategory(0);
}

void ShoeCategoryPanel::createLeftPanel(Node* layer) {
    leftLayer = layer->add(makeLayer<ScreenLayer>(), kControlsZ);
    leftLayer->setPosition(-inset(1));
    createSprite(leftLayer, "Shoes_View2_Panel_L.png", 64, 408);
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        buttons[index] = createSprite(leftLayer, kButton, kButtonPlaces[index]);
        createSprite(buttons[index], categories[index].picture, buttons[index]->size() / 2.f);
    }
}

void ShoeCategoryPanel::createRightPanel(Node* layer, int itemCount) {
    rightLayer = layer->add(makeLayer<ScreenLayer>(), kControlsZ);
    rightLayer->setPosition(inset(1) + Point(0, 40));
    createSprite(rightLayer, "Shoes_View2_Panel_R.png", 961, 395);
    Picture* downArrow = createSprite(rightLayer, "Shoes_Panel_Next.png", 967, 127);
    Picture* upArrow = createSprite(rightLayer, "Shoes_Panel_Back.png", 967, 680);
    for (Picture* arrow : {downArrow, upArrow}) arrow->setRotation(90);
    tray.build(rightLayer, {.frameFile = kButton, .count = itemCount, .slots = kSlots}, upArrow, downArrow);
}

bool ShoeCategoryPanel::handleCategories(const Touch& touch, VoicePrompt& voice) {
    // With two categories, 1 - chosen is the other one: 0 gives 1 and 1 gives 0. A touch on the
    // button already chosen returns false and leaves the page and the mark as they are.
    const int other = 1 - chosen;
    if (!buttons[other]->contains(leftLayer->toLayerSpace(touch))) return false;
    TapSound();
    TapEffect(buttons[other]);
    showCategory(other);
    voice.say(categories[other].prompt);
    return true;
}

void ShoeCategoryPanel::showCategory(int index) {
    buttons[chosen]->setColour(kWhite);
    chosen = index;
    buttons[chosen]->setColour(kChosenTint);

    tray.showFirstPage();
    tray.showThumbnails(categories[chosen].itemPictures, categories[chosen].firstNumber);
    // The frames are shared, so a mark on item 2 of the old category would otherwise show on item
    // 2 of the new one.
    mark(std::nullopt);
}

void ShoeCategoryPanel::press(int item) {
    TapSound();
    TapEffect(tray.frames()[item]);
}

void ShoeCategoryPanel::mark(std::optional<int> item) {
    // An empty item equals no index, so every frame turns white.
    for (int index = 0; Picture * frame : tray.frames()) frame->setColour(index++ == item ? kChosenTint : kWhite);
}

bool ShoeCategoryPanel::isMarked(int item) const {
    return tray.frames()[item]->colour() == kChosenTint;
}

void ShoeCategoryPanel::slideOut() {
    leftLayer->run(moveBy({-500, 0}, 0.5s));
    rightLayer->run(moveBy({500, 0}, 0.5s));
}

}  // namespace zv
