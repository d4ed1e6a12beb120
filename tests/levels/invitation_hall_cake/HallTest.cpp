/*
 * Tests the hall level's panel and its fifteen categories: the cycle of variants, paging, the taps
 * that are ignored while something holds the buttons, and the cleanup of bursts and voices. Most
 * tests first wait out the opening voice, then tap by picture name with a chosen delay. What is
 * shown afterwards tells whether a tap was taken or dropped.
 */
#include <fmt/core.h>

#include "engine/particles/ParticleEmitter.hpp"
#include "levels/invitation_hall_cake/TappingTest.hpp"
#include "levels/invitation_hall_cake/Wedding_Hall.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kUp = "wh_side_panel_up.png";
constexpr const char* kDown = "wh_side_panel_down.png";

std::string button(int number) {
    return fmt::format("wh_panel_button_{}.png", number);
}

class HallTest : public TappingTest {
protected:
    // The buttons do not answer until the opening voice has ended, so a test that taps sooner
    // would see nothing happen.
    void openHall() {
        game.level(5);
        game.wait(6.1s);
    }

    // Returns the numbers in rising order, which lets a test compare a whole page at once and also
    // catch buttons left over from another page.
    std::vector<int> shownButtons() const {
        std::vector<int> numbers;
        for (int number = 1; number <= 15; ++number) {
            if (game.shows(button(number))) numbers.push_back(number);
        }
        return numbers;
    }

    // Gives the named pictures their full width, reaching into the layer because no tap can do it.
    // The done and clear buttons need this before they can be tapped.
    void widen(const std::string& file) {
        for (const auto& child : game.layer<Wedding_Hall>()->children()) {
            const auto* picture = dynamic_cast<Picture*>(child.get());
            if (picture && picture->file() == file) child->setScaleX(1);
        }
    }
};

TEST_F(HallTest, PlaysToTheEnd) {
    enterLevel(game, 5);
    playHall(game);
}

TEST_F(HallTest, EveryTapShowsTheNextVariantAndTheCycleWraps) {
    // In the order of the buttons. What shows at start is variant 1, so that the first tap gives variant 2.
    const struct {
        const char* variants;
        bool showsAtStart;
    } categories[] = {
        {"wh_used_wall_{}.png", true},        {"wh_used_floor_{}.png", true},        {"wh_used_stage_{}.png", true},
        {"wh_used_curtain_{}.png", true},     {"wh_used_flowerpot_{}.png", true},    {"wh_used_walldeco_{}.png", true},
        {"wh_used_cake_table_{}.png", false}, {"wh_used_diningTable_{}.png", false}, {"wh_used_chair_{}.png", false},
        {"wh_used_baloon_{}.png", true},      {"wh_used_cake_{}.png", false},        {"wh_used_candle_{}.png", false},
        {"wh_used_glass_{}.png", false},      {"wh_used_food_{}.png", false},        {"wh_used_light_{}.png", false},
    };
    openHall();
    for (int number = 1; number <= 15; ++number) {
        const auto& [variants, showsAtStart] = categories[number - 1];
        // Checked before the first tap, so that a category which should start empty is seen empty.
        EXPECT_EQ(game.shows(fmt::format(fmt::runtime(variants), 1)), showsAtStart) << variants;
        // Pages hold five buttons, so numbers 6 and 11 are the first on the next page.
        if (number == 6 || number == 11) tap(kDown);
        for (int taps = 1; taps <= 6; ++taps) {
            tap(button(number));
            // Five variants in a ring. Where variant 1 shows at start, tap 1 gives 2, tap 5 gives
            // 1 and tap 6 gives 2. Where nothing shows, tap 1 gives 1 and tap 6 is back at 1.
            const int variant = (showsAtStart ? taps : taps - 1) % 5 + 1;
            EXPECT_TRUE(game.shows(fmt::format(fmt::runtime(variants), variant))) << variants << " " << variant;
        }
    }
    EXPECT_EQ(game.count("PhaseCompleted.mp3"), 1);
}

TEST_F(HallTest, ButtonsWaitForTheVoice) {
    game.level(5);
    game.wait(4s);
    // At 4 s the opening voice still speaks, so neither this tap nor the arrow may do anything:
    // wall 1 and the first page stay.
    tap(button(1), 0s);
    tap(kDown);
    EXPECT_TRUE(game.shows("wh_used_wall_1.png"));
    EXPECT_TRUE(game.shows(button(1)));

    // The wall's prompt still holds the buttons after 1.8 s, so the tap on the floor button is
    // dropped.
    tap(button(1), 1.8s);
    tap(button(2));
    EXPECT_TRUE(game.shows("wh_used_wall_2.png"));
    EXPECT_TRUE(game.shows("wh_used_floor_1.png"));
}

TEST_F(HallTest, OnlyTheDownArrowHoldsTheButtonsAndPagingStopsAtTheEnds) {
    openHall();
    // Already on the first page, so this must change nothing; otherwise the page reached below
    // would be a different one.
    tap(kUp);
    tap(kDown, 1s);
    // One second after the down arrow the buttons are still held. After the up arrow further down,
    // 0.6 s are enough for the same button.
    tap(button(9));
    EXPECT_FALSE(game.shows("wh_used_chair_1.png"));
    tap(kDown);
    // One press more than there are pages: the last page stays and its arrow is dimmed to 150.
    tap(kDown);
    EXPECT_THAT(shownButtons(), ElementsAre(11, 12, 13, 14, 15));
    EXPECT_EQ(game.findAll(kDown).at(0).opacity, 150);
    tap(kUp, 0.6s);
    tap(button(9));
    EXPECT_TRUE(game.shows("wh_used_chair_1.png"));
}

TEST_F(HallTest, AQuickPageTurnLeavesNoButtonOfTheOldPage) {
    openHall();
    // The pages are still moving when the way back is pressed, and none of the second page's
    // buttons may stay behind.
    tap(kDown, 0.1s);
    tap(kUp);
    EXPECT_THAT(shownButtons(), ElementsAre(1, 2, 3, 4, 5));

    tap(kDown);
    // The same again, but with a button just pressed on the page that is being left.
    tap(button(7), 0.1s);
    tap(kUp);
    EXPECT_THAT(shownButtons(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(HallTest, ThePanelSlidesOutAndBack) {
    openHall();
    const Point home = centreOf(game, button(1));
    tap("wh_side_panel_hide.png", 0s);
    // Pressed while the panel is on its way out. It must not bring a new page of buttons into
    // view.
    tap(kDown);
    EXPECT_THAT(shownButtons(), IsEmpty());
    tap("wh_side_panel_show.png");
    EXPECT_LT(distance(centreOf(game, button(1)), home), 0.1f);
}

TEST_F(HallTest, BurstsGoWhenTheyAreSpent) {
    const auto emitters = [this] {
        return std::ranges::count_if(game.layer<Wedding_Hall>()->children(),
                                     [](const auto& child) { return dynamic_cast<ParticleEmitter*>(child.get()); });
    };
    openHall();
    tap(kDown);
    tap(button(9), 0s);
    // The chair variant has four pictures, yet a tap makes two bursts. Both must leave the layer
    // once spent, or they would pile up with each tap.
    EXPECT_EQ(emitters(), 2);
    game.wait(5s);
    EXPECT_EQ(emitters(), 0);
}

TEST_F(HallTest, HomeCutsAPromptShort) {
    openHall();
    tap(button(1), 0.2s);
    // Without this check the one after the home tap would also pass if the prompt had not started
    // at all.
    ASSERT_TRUE(game.isPlaying("choose royal wall and ceiling.mp3"));
    tap("Level.png", 0s);
    EXPECT_FALSE(game.isPlaying("choose royal wall and ceiling.mp3"));
    waitForScreen(game, "LevelScreen");
}

TEST_F(HallTest, DoneAndClearWorkOnceTheyHaveAWidth) {
    openHall();
    tap(button(1));
    widen("wh_done.png");
    widen("wh_clear.png");
    tap("wh_done.png");
    EXPECT_TRUE(game.expect("wow! Wedding hall"));
    tap("wh_clear.png");
    EXPECT_TRUE(game.expect("its time to decorate"));
    // Clearing takes the wall back from variant 2 to the one shown at the start.
    EXPECT_TRUE(game.shows("wh_used_wall_1.png"));
    EXPECT_FALSE(game.shows("wh_used_wall_2.png"));
    leaveByHome(game);
}

}  // namespace
}  // namespace zv
