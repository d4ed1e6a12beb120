/*
 * Plays the whole bouquet level by touch and supplies the small moves that the level's other tests
 * share. Those moves rest either on tapping a picture and waiting, or on tracing, which turns a
 * list of points into one finger's press, slide and release. The playthrough opens and closes five
 * steps in turn and checks what each leaves behind. The bow has to stay last, because the
 * completion sound is expected only once it is closed.
 */
#include <fmt/core.h>

#include <array>
#include <cmath>

#include "BouquetPlaying.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace bouquet {

void openStep(Driver& game, Step step) {
    pick(game, fmt::format("Flower_MainBQ_Button_{}.png", static_cast<int>(step)), 1.1s);
}

void finishStep(Driver& game) {
    pick(game, "SettingDone.png", 1.1s);
}

void pick(Driver& game, const std::string& file, Seconds settling) {
    tapPicture(game, file);
    game.wait(settling);
}

void openPaintTab(Driver& game, PaintTab tab) {
    pick(game, fmt::format("PaintPopup_PanelItem_2_{}.png", static_cast<int>(tab)), 2.2s);
}

// Needs at least one point, since the first is where the finger lands. That point is slid to as
// well, so a list of two gives a landing, a slide on the spot and then the real stroke.
void trace(Driver& game, const std::vector<Point>& points) {
    game.down(squeezed(points.front()));
    for (const Point& point : points) game.slide(squeezed(point));
    game.up();
}

void swipeRibbon(Driver& game, int swipe) {
    // Offsets from the knot in the order the ribbon wants them, with y growing upwards: up, down,
    // down, left, up. A swipe outside 0 to 4 makes at() throw.
    constexpr std::array<Point, 5> kPulls{{{0, 180}, {0, -180}, {0, -180}, {-180, 0}, {0, 180}}};
    constexpr Point kKnot{540, 400};
    trace(game, {kKnot, kKnot + kPulls.at(swipe)});
}

namespace {

void paintWave(Driver& game, float height) {
    std::vector<Point> points;
    for (float x = 340; x < 880; x += 8) points.emplace_back(x, height + 14 * std::sin(x / 20));
    trace(game, points);
}

void paintPaper(Driver& game) {
    openStep(game, kPaper);
    pick(game, "PaintPopup_SIdePanel_1_4.png");
    paintWave(game, 330);
    pick(game, "PaintPopup_SIdePanel_1_2.png");
    paintWave(game, 590);
    stage(game, "07-paper-brushes");

    openPaintTab(game, kTints);
    pick(game, "Shoes_Panel_Next.png");
    pick(game, "PaintPopup_SIdePanel_2_5.png");
    stage(game, "07-paper-tints");

    openPaintTab(game, kStickers);
    for (const auto& [number, x] : {std::pair(3, 720), std::pair(1, 525)}) {
        pick(game, fmt::format("PaintPopup_SIdePanel_3_{}.png", number));
        // The sideways travel is divided by 0.8, so for 720 the finger ends at 563 + 157 / 0.8 =
        // 759.25, and for 525 at 515.5.
        trace(game, {{563, 382}, {563 + (x - 563) / 0.8f, 400}});
    }
    stage(game, "07-paper-stickers");
    finishStep(game);
    EXPECT_TRUE(game.expect("saved FlowerBottom.png"));
}

void chooseAccessory(Driver& game) {
    openStep(game, kAccessories);
    pick(game, "FlowerPopup_Next.png");
    pick(game, "Flower_MainBQ_Sticker_6.png", 1.5s);
    stage(game, "07-accessories");
    finishStep(game);
    EXPECT_EQ(game.findAll("Flower_MainBQ_Sticker_6.png").size(), 1u);
}

void chooseFlowers(Driver& game) {
    openStep(game, kFlowers);
    pick(game, "FlowerPopup_Used_1_1.png");
    pick(game, "FlowerPopup_Panel_2_2.png");
    pick(game, "FlowerPopup_Used_2_3.png");
    pick(game, "FlowerPopup_Panel_2_3.png");
    pick(game, "FlowerPopup_Next.png");
    pick(game, "FlowerPopup_Used_3_6.png", 2s);
    stage(game, "07-flowers");
    finishStep(game);
    // Counted after the popup has gone, so that its own pictures of the flowers don't add to the
    // totals. One choice can put several copies on the bouquet.
    EXPECT_EQ(game.findAll("FlowerPopup_Used_1_1.png").size(), 4u);
    EXPECT_EQ(game.findAll("FlowerPopup_Used_2_3.png").size(), 1u);
    EXPECT_EQ(game.findAll("FlowerPopup_Used_3_6.png").size(), 3u);
}

void removeGerms(Driver& game) {
    openStep(game, kGerms);
    for (int number = 1; number <= 5; ++number) {
        if (number == 2) stage(game, "07-germs");
        const std::string germ = fmt::format("LeavePopup_UsedBug_{}.png", number);
        pick(game, germ);
        EXPECT_FALSE(game.shows(germ));
        EXPECT_TRUE(game.shows(fmt::format("LeavePopup_PanelBug_1_{}.png", number)));
    }
    finishStep(game);
}

void tieBow(Driver& game) {
    openStep(game, kBow);
    stage(game, "07-bow-shapes");
    pick(game, "BowButton_1.png", 2s);
    for (int swipe = 0; swipe < 5; ++swipe) {
        if (swipe == 3) stage(game, "07-bow-tying");
        swipeRibbon(game, swipe);
        // The last number in the name is one ahead of the pulls made: swipe 0 brings up picture 2,
        // and swipe 4 the finished bow, picture 6.
        EXPECT_TRUE(game.shows(fmt::format("Flower_Bow_Color_1_{}.png", swipe + 2)));
    }
    game.wait(1.5s);
    stage(game, "07-bow-tied");
    finishStep(game);
    EXPECT_TRUE(game.shows("Flower_Bow_Color_1_6.png"));
}

}  // namespace
}  // namespace bouquet

void playBouquet(Driver& game) {
    using namespace bouquet;
    // The sound may already have been counted on an earlier visit in the same game, so the checks
    // below compare with this starting value instead of with 0.
    const int signals = game.count("sound PhaseCompleted.mp3");
    waitForScreen(game, "FlowerBouquet");
    game.wait(2s);
    EXPECT_TRUE(game.isPlaying("LET'S MAKE A LOVELY BOUQUET.mp3"));
    stage(game, "07-hub");

    paintPaper(game);
    chooseAccessory(game);
    chooseFlowers(game);
    removeGerms(game);
    EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), signals);
    tieBow(game);
    EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), signals + 1);
    stage(game, "07-complete");
    leaveByHome(game);
}

}  // namespace zv
