/*
 * Lets the player try flowers from three categories on a preview bouquet and passes the result to
 * the hub. The left tabs pick the category, the paged panel below offers its flowers, and a tap on
 * one goes through chooseFlower to the preview. The preview holds the choices, so handOver reads
 * them from there. Panels are added in category order, which lets tabs.current() serve as the
 * category.
 */
#include "levels/bouquet_shoes/FlowerBouquet_FlowerDecoration.hpp"

#include "levels/bouquet_shoes/BouquetCues.hpp"
#include "levels/bouquet_shoes/FlowerBouquet.hpp"

namespace zv {
namespace {

constexpr BouquetFlowers::Places kPreviewPlaces{
    .big = {585, 545},
    .small = {{{488, 534}, {680, 532}, {448, 410}, {722, 411}}},
    .filler = {{{530, 460}, {629, 464}, {582, 403}}},
};
constexpr std::array<Point, BouquetFlowers::kCategoryCount> kTabPlaces{{{209, 611}, {209, 422}, {209, 236}}};
constexpr BouquetTabs::Arrow kBackArrow{"FlowerPopup_Previous.png", {320, 189}};
constexpr BouquetTabs::Arrow kNextArrow{"FlowerPopup_Next.png", {878, 189}};
// Six flowers at four to a page give two pages, the second with two.
constexpr int kPerCategory = 6;
constexpr int kPerPage = 4;

}  // namespace

bool FlowerBouquet_FlowerDecoration::init() {
    buildOverlay("FlowerBouquet_FlowerDecoration");
    createSprite(this, "FlowerPopup_Main.png", {538, 421});
    doneButton = createSprite(this, "SettingDone.png", {900, 705});
    preview.build(this, kPreviewPlaces, 0);
    createLeftPanel();
    createBottomPanel();
    swallowTouches();
    return true;
}

void FlowerBouquet_FlowerDecoration::createLeftPanel() {
    tabs.createTabs(this, "FlowerPopup_Panel_1_%d.png", "FlowerPopup_Panel_2_%d.png", kTabPlaces);
}

void FlowerBouquet_FlowerDecoration::createBottomPanel() {
    const std::vector<Point> itemPositions = pagedRow({413, 192}, 120, kPerPage, kPerCategory);
    for (int category = 0; category < BouquetFlowers::kCategoryCount; ++category) {
        tabs.addPanel(this, {BouquetFlowers::files(category), itemPositions, kPerPage}, kBackArrow, kNextArrow);
    }
}

bool FlowerBouquet_FlowerDecoration::onTouchesBegan(const Touch&, const Event&) {
    if (isClosed()) return false;
    if (isDoneHit()) handOver();
    if (const auto tab = tabs.tabAt(touchPoint)) {
        bouquet::press(tabs.tab(*tab));
        tabs.select(*tab);
    }
    // A page turn ends the touch here, so the same tap cannot also choose a flower.
    if (tabs.pages().handleArrowTouch(touchPoint) != 0) return false;
    if (const auto item = tabs.pages().itemAt(touchPoint)) chooseFlower(*item);
    return true;
}

void FlowerBouquet_FlowerDecoration::chooseFlower(int index) {
    scheduleOnce(&BouquetPopup::Appreciation, 0s);
    bouquet::press(tabs.pages().item(index));
    tabs.markItem(index, OpacityState::kLive);
    // Items count from 0 and the preview's flowers from 1, so item 2 shows flower 3. This comes
    // before the particles, which burst at the flowers then on the preview.
    preview.show(tabs.current(), index + 1);
    for (const Picture* flower : preview.of(tabs.current())) addParticle(this, flower->position());
}

void FlowerBouquet_FlowerDecoration::handOver() {
    using enum BouquetFlowers::Category;
    close(0.5s);
    if (hub()) hub()->FlowerCallBack(preview.chosen(kBig), preview.chosen(kSmall), preview.chosen(kFiller));
}

}  // namespace zv
