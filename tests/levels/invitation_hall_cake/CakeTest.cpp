/*
 * Tests the cake level's rules one at a time, after one full playthrough: how tools cycle, when
 * input is held, which item a finger grabs and what ends a drag. The tests open level 6 directly,
 * tap pictures by name and read the result from what is shown and which sounds were counted.
 * Several depend on exact waits, since a tap's second argument decides whether the next tap meets
 * a tool that still holds input.
 */
#include <fmt/core.h>

#include "levels/invitation_hall_cake/TappingTest.hpp"
#include "levels/invitation_hall_cake/Wedding_Cake.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace {

constexpr const char* kClose = "Cake_deco_Close.png";
constexpr const char* kBin = "Wedding_cake_ic_menu_delete.png";
constexpr const char* kDeleteIcon = "Wedding_cake_ic_delete.png";
constexpr const char* kStrawberry = "Cake_deco_Object_0.png";
constexpr const char* kCherries = "Cake_deco_Object_1.png";
constexpr const char* kPraise = "wow Cake looks nice";

std::string tool(int number) {
    return fmt::format("Cake_deco_tool_{}.png", number);
}

class CakeTest : public TappingTest {
protected:
    /// Both lie on the spot where items arrive, the cherries on top.
    void placeStrawberryAndCherries() {
        game.level(6);
        tap(tool(3));
        tap("Cake_deco_Object_01.png");
        tap("Cake_deco_Object_02.png");
    }
};

TEST_F(CakeTest, PlaysToTheEnd) {
    enterLevel(game, 6);
    playCake(game);
}

TEST_F(CakeTest, TheThreeCyclesShowEveryVariantAndWrap) {
    game.level(6);
    for (int taps = 1; taps <= 9; ++taps) {
        for (int number = 0; number < 3; ++number) tap(tool(number), 1.1s);
        // The cake has nine pictures and starts at 0, so the first tap shows 1 and the ninth is
        // back at 0. The other two have eight and show nothing of their own before the first tap,
        // which gives 0; their ninth tap wraps to 0 as well.
        EXPECT_TRUE(game.shows(fmt::format("Cake_deco_cake_{}.png", taps % 9)));
        EXPECT_TRUE(game.shows(fmt::format("Cake_deco_decoration_{}.png", (taps - 1) % 8)));
        EXPECT_TRUE(game.shows(fmt::format("Cake_deco_flower_{}.png", (taps - 1) % 8)));
    }
}

TEST_F(CakeTest, EverySlotGivesItsOwnPicture) {
    // The last number is where the sub-panel's own numbering begins: slot 0 is _01 for objects and
    // stickers but _00 for candles.
    const std::tuple<int, std::string, int> subPanels[]{
        {3, "Cake_deco_Object_", 1}, {4, "Cake_deco_Sticker_", 1}, {5, "candle_", 0}};
    game.level(6);
    for (const auto& [number, prefix, firstSlot] : subPanels) {
        tap(tool(number));
        for (int slot = 0; slot < 8; ++slot) {
            tap(fmt::format("{}0{}.png", prefix, firstSlot + slot), 0.7s);
            // Exactly one match, so a slot that gave its neighbour's picture as well would fail.
            EXPECT_EQ(game.findAll(fmt::format("{}{}.png", prefix, slot)).size(), 1) << prefix << slot;
        }
        tap(kClose);
    }
}

TEST_F(CakeTest, OneFlameFlickersHoweverManyCandlesAreChosen) {
    game.level(6);
    tap(tool(5));
    // Goes through the eight candles five times; each choice could leave a flame behind if the old
    // one were not replaced.
    for (int choice = 0; choice < 40; ++choice) tap(fmt::format("candle_0{}.png", choice % 8), 0.7s);
    EXPECT_EQ(game.layer<Wedding_Cake>()->effectCount(), 1);

    const std::vector<Shown> everything = game.list();
    const auto shown =
        std::ranges::find_if(everything, [](const Shown& thing) { return thing.name.starts_with("candle_Flame"); });
    // Has to stop the test here, because the next line reads through the iterator.
    ASSERT_NE(shown, everything.end());
    const auto* flame = static_cast<const Picture*>(shown->node);
    // It changes at most once every 0.3 s, though a draw may repeat the picture that shows.
    int changes = 0;
    std::string file = flame->file();
    for (int frame = 0; frame < 180; ++frame) {
        game.frame();
        if (flame->file() != file) ++changes;
        file = flame->file();
    }
    EXPECT_GT(changes, 0);
    // At 60 frames a second, 180 frames are 3 s, and 3 / 0.3 gives at most ten changes.
    EXPECT_LE(changes, 10);
}

TEST_F(CakeTest, TheCakeToolHoldsInputButTheFlowerToolDoesNotAndPromptsNeverOverlap) {
    game.level(6);
    game.wait(3.6s);
    tap(tool(0), 0.5s);
    // Comes 0.5 s after the cake tool and is ignored. The next tap, 1.1 s after it, gives flower
    // 0, and another only 0.5 s later already gives flower 1. The flower prompt stays unspoken
    // because the cake's prompt is still playing.
    tap(tool(2), 0.6s);
    EXPECT_FALSE(game.shows("Cake_deco_flower_0.png"));
    tap(tool(2), 0.5s);
    tap(tool(2), 0s);
    EXPECT_TRUE(game.shows("Cake_deco_flower_1.png"));
    EXPECT_EQ(game.count("Pick some beautiful flowers"), 0);
}

TEST_F(CakeTest, CompletesAtTheReleaseOfTheLastToolWhicheverItIs) {
    // Each round reopens the level with another tool left for last. The count of praises runs on
    // across rounds, so it is last before the release and last + 1 after it.
    for (int last = 0; last < 6; ++last) {
        game.level(6);
        for (int number = 0; number < 6; ++number) {
            if (number == last) continue;
            tap(tool(number));
            // Some tools open a sub-panel, which is closed before the next tool is tapped.
            if (game.shows(kClose)) tap(kClose);
        }
        game.down(centreOf(game, tool(last)));
        EXPECT_EQ(game.count(kPraise), last);
        game.up();
        EXPECT_EQ(game.count(kPraise), last + 1);
    }
}

TEST_F(CakeTest, TheNewestItemIsGrabbedEvenUnderAnOlderOne) {
    placeStrawberryAndCherries();
    game.drag(centreOf(game, kCherries), {600, 300});
    game.drag(centreOf(game, kStrawberry), {600, 300});
    // Both items now sit at (600, 350), 50 above where the finger let go. The strawberry was moved
    // last, yet the cherries must follow because they arrived later.
    game.drag({600, 350}, {700, 500});
    EXPECT_LT(distance(centreOf(game, kCherries), {700, 550}), 1);
    EXPECT_LT(distance(centreOf(game, kStrawberry), {600, 350}), 1);
}

TEST_F(CakeTest, ADeletedItemDoesNotShieldTheOneUnderIt) {
    placeStrawberryAndCherries();
    tap(kBin);
    // Both delete icons lie on the same spot, so this first tap must reach the cherries and the
    // second one the strawberry.
    tap(kDeleteIcon);
    EXPECT_FALSE(game.shows(kCherries));
    EXPECT_TRUE(game.shows(kStrawberry));
    tap(kDeleteIcon);
    EXPECT_FALSE(game.shows(kStrawberry));
}

TEST_F(CakeTest, ASecondFingerThatDeletesTheItemEndsTheDrag) {
    placeStrawberryAndCherries();
    input().setMultiTouch(true);
    tap(kBin);
    game.down(centreOf(game, kCherries));
    game.move({600, 300});
    // The home button is hidden for as long as an item is dragged.
    EXPECT_FALSE(game.shows("Level.png"));

    game.down(centreOf(game, kDeleteIcon), 1);
    EXPECT_FALSE(game.shows(kCherries));
    game.down(centreOf(game, kStrawberry), 2);
    game.move({700, 200}, 2);
    // The first finger's item is gone, so its moves must not carry the strawberry, which the third
    // finger now holds.
    game.move({300, 300});
    EXPECT_LT(distance(centreOf(game, kStrawberry), {700, 250}), 1);
    for (int finger : {0, 1, 2}) game.up(finger);
    leaveByHome(game);
}

TEST_F(CakeTest, ACancelledDragGivesTheHomeButtonBack) {
    placeStrawberryAndCherries();
    game.down(centreOf(game, kCherries));
    game.move({600, 300});
    game.cancel();
    // A drag over an empty spot. If the cancelled drag were still alive, the cherries would leave
    // (600, 350).
    game.drag({200, 100}, {300, 100});
    EXPECT_LT(distance(centreOf(game, kCherries), {600, 350}), 1);
    leaveByHome(game);
}

}  // namespace
}  // namespace zv
