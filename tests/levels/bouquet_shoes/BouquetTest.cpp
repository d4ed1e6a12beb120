/*
 * Checks the bouquet's hub and its popups: when they take touches, what survives closing and
 * reopening, and when the level counts as complete. Most tests start on a hub that has had time to
 * settle, then drive it with the shared moves and judge it by the pictures shown and the sounds
 * counted. Several of them depend on exact waits, because they tap while something is still
 * sliding, shrinking or turning. Two tests use the bare fixture, as they need to enter the level
 * themselves.
 */
#include <fmt/core.h>

#include "BouquetPlaying.hpp"
#include "levels/bouquet_shoes/FlowerBouquet.hpp"
#include "shell/Globals.hpp"
#include "support/Playthroughs.hpp"

namespace zv::bouquet {
namespace {

using BouquetLevelTest = GameTest;

TEST_F(BouquetLevelTest, PlaysToTheEndTwice) {
    for (int visit = 0; visit < 2; ++visit) {
        enterLevel(game, 7);
        playBouquet(game);
    }
}

class BouquetTest : public GameTest {
protected:
    void SetUp() override {
        game.level(7);
        game.wait(3.6s);
    }

    // Leaves the level, so it has to be the last thing a test does.
    void expectHubTakesTouches() {
        EXPECT_FALSE(game.shows("Complete_PopupBg.png"));
        leaveByHome(game);
    }
    // Adds up all seven words, so a test can ask how often the child was praised without depending
    // on which word was played.
    int praises() const {
        int total = 0;
        for (const char* word : {"Wow", "perfect", "Beautiful", "amazing", "lovely", "awesome", "pretty"}) {
            total += game.count(fmt::format("sound {}.mp3", word));
        }
        return total;
    }
};

TEST_F(BouquetTest, CompletesOnceWhateverTheOrderAndHoweverLittleIsChosen) {
    openStep(game, kBow);
    pick(game, "BowButton_3.png", 0.6s);
    for (int swipe = 0; swipe < 5; ++swipe) swipeRibbon(game, swipe);
    game.wait(1s);
    finishStep(game);
    for (const Step step : {kFlowers, kAccessories, kPaper}) {
        openStep(game, step);
        finishStep(game);
    }
    EXPECT_EQ(game.count("PhaseCompleted.mp3"), 0);
    EXPECT_FALSE(game.shows("FlowerPopup_Used_1_1.png"));

    // The germs come last: the level is complete when the child closes them, not while they are still there.
    for (int round = 0; round < 2; ++round) {
        openStep(game, kGerms);
        game.wait(2s);
        // The round doubles as the expected count: 0 before the germs are first closed and 1 when
        // they are opened again. The second closing must leave it at 1.
        EXPECT_EQ(game.count("PhaseCompleted.mp3"), round);
        finishStep(game);
        EXPECT_EQ(game.count("PhaseCompleted.mp3"), 1);
    }
}

TEST_F(BouquetTest, APopupReopenedWhileItShrinksStaysOpen) {
    for (const Step step : {kPaper, kFlowers, kGerms}) {
        SCOPED_TRACE(step);
        openStep(game, step);
        // finishStep would wait until the popup had gone. At 0.55 s the hub already takes touches
        // again, but the popup is still shrinking, and a full height of 768 below shows that the
        // old shrinking did not win.
        pick(game, "SettingDone.png", 0.55s);
        openStep(game, step);
        ASSERT_TRUE(game.shows("Complete_PopupBg.png"));
        EXPECT_NEAR(game.findAll("Complete_PopupBg.png")[0].box.height, 768, 0.1);
        finishStep(game);
    }
    expectHubTakesTouches();
}

TEST_F(BouquetTest, TheHubIgnoresTouchesUntilHalfASecondAfterDone) {
    openStep(game, kPaper);
    // With the popup open, a tap on this button must not leave the level, as it does from the bare
    // hub.
    pick(game, "Level.png");
    pick(game, "SettingDone.png", 0.3s);
    openStep(game, kGerms);
    EXPECT_EQ(game.count("Remove the germs.mp3"), 0);
    expectHubTakesTouches();
}

TEST_F(BouquetLevelTest, HomeBeforeTheOpeningLineLeavesInSilence) {
    game.level(7);
    game.wait(0.75s);
    tapPicture(game, "Level.png");
    waitForScreen(game, "LevelScreen");
    EXPECT_EQ(game.count("LET'S MAKE A LOVELY BOUQUET.mp3"), 0);
}

TEST_F(BouquetTest, TheParkedPreviousButtonOpensTheCakeAfterItsPressAndKeepsTheSelection) {
    whichLevelSelected = 7;
    // The button is moved to a place where it can be tapped. The cast skips children that are not
    // pictures.
    for (const auto& child : game.layer<FlowerBouquet>()->children()) {
        const auto* picture = dynamic_cast<const Picture*>(child.get());
        if (picture && picture->file() == "setting_prev.png") child->setPosition({800, 700});
    }
    pick(game, "setting_prev.png", 0.2s);
    EXPECT_EQ(game.screen(), "FlowerBouquet");
    waitForScreen(game, "Wedding_Cake");
    EXPECT_EQ(whichLevelSelected, 7);
}

TEST_F(BouquetTest, ADoubleTapBringsTheAccessoriesToTheirPlace) {
    // Measured before the first tap, because the buttons slide away. The panel must stop in this
    // same column, and the buttons must come back to it.
    const float column = centreOf(game, "Flower_MainBQ_Button_2.png").x;
    tapPicture(game, "Flower_MainBQ_Button_2.png");
    openStep(game, kAccessories);
    EXPECT_NEAR(centreOf(game, "Flower_MainBQ_Sticker_1.png").x, column, 0.1);
    finishStep(game);
    EXPECT_NEAR(centreOf(game, "Flower_MainBQ_Button_2.png").x, column, 0.1);
}

TEST_F(BouquetTest, TheAccessoriesWorkAfterAStepTappedDuringTheirSlide) {
    tapPicture(game, "Flower_MainBQ_Button_2.png");
    openStep(game, kGerms);
    // Two closings are needed: this one ends the germs' popup, and the next ends the accessory
    // panel that slid in behind it.
    finishStep(game);
    ASSERT_FALSE(game.shows("Flower_MainBQ_Button_1.png"));
    finishStep(game);
    EXPECT_TRUE(game.shows("Flower_MainBQ_Button_1.png"));
}

TEST_F(BouquetTest, AnAccessoryReplacesTheLastAndIsNotChosenTwice) {
    openStep(game, kAccessories);
    pick(game, "Flower_MainBQ_Sticker_1.png");
    pick(game, "Flower_MainBQ_Sticker_1.png");
    EXPECT_EQ(game.count("ToolCompletion.mp3"), 1);
    pick(game, "Flower_MainBQ_Sticker_2.png");
    // The panel keeps one copy of each accessory. A count of 1 therefore means that the bouquet no
    // longer wears it, and 2 that it does.
    EXPECT_EQ(game.findAll("Flower_MainBQ_Sticker_1.png").size(), 1u);
    EXPECT_EQ(game.findAll("Flower_MainBQ_Sticker_2.png").size(), 2u);
    EXPECT_EQ(praises(), 1);
}

TEST_F(BouquetTest, AnItemTappedAsItsPageTurnsStillLeaves) {
    openStep(game, kFlowers);
    tapPicture(game, "FlowerPopup_Next.png");
    pick(game, "FlowerPopup_Used_1_3.png");
    EXPECT_FALSE(game.shows("FlowerPopup_Used_1_3.png"));
    EXPECT_TRUE(game.shows("FlowerPopup_Used_1_6.png"));
    EXPECT_EQ(game.findAll("FlowerPopup_Next.png")[0].opacity, 150);
}

TEST_F(BouquetTest, GermsStayGoneAndDonePulsesAfterTheLast) {
    openStep(game, kGerms);
    for (int number = 1; number <= 4; ++number) tapPicture(game, fmt::format("LeavePopup_UsedBug_{}.png", number));
    // A second tap on a germ that has just been hit must not count, so five taps give four sounds.
    tapPicture(game, "LeavePopup_UsedBug_4.png");
    EXPECT_EQ(game.count("germ kill 1.mp3"), 4);
    EXPECT_EQ(praises(), 1);
    finishStep(game);

    openStep(game, kGerms);
    const Node* done = game.findAll("SettingDone.png")[0].node;
    EXPECT_FALSE(game.shows("LeavePopup_UsedBug_1.png"));
    EXPECT_EQ(done->effectCount(), 0);
    pick(game, "LeavePopup_UsedBug_5.png", 5s);
    EXPECT_EQ(done->effectCount(), 1);
}

TEST_F(BouquetTest, OnlyALongSwipeInTheRightDirectionPullsTheRibbon) {
    openStep(game, kBow);
    const Point button = centreOf(game, "BowButton_4.png");
    game.down(button);
    game.wait(0.6s);
    // This long upward slide belongs to the touch that chose the shape, so it must not count as
    // the first pull, although its direction would fit.
    game.slide(button + Point(0, 300));
    game.up();
    for (const Point& pull : {Point(0, -200), Point(-200, 0), Point(0, 150)})
        trace(game, {{500, 300}, Point(500, 300) + pull});
    EXPECT_TRUE(game.shows("Flower_Bow_Color_4_1.png"));
    EXPECT_FALSE(game.shows("SettingDone.png"));

    // A rise of 151 is enough where 150 above was not, and the larger sideways travel of 500 does
    // no harm. Of the five swipes that follow, the last is one too many, so the ribbon sounds 5
    // times in all.
    trace(game, {{200, 100}, {700, 251}});
    EXPECT_TRUE(game.shows("Flower_Bow_Color_4_2.png"));
    for (const int swipe : {1, 2, 3, 4, 4}) swipeRibbon(game, swipe);
    EXPECT_EQ(game.count("ribbon tap.mp3"), 5);
    EXPECT_NEAR(centreOf(game, "Flower_Bow_Progress_3.png").x, squeezed({702, 0}).x, 0.1);
}

TEST_F(BouquetTest, AFingerThatNeverLiftsDoesNotHinderTheTying) {
    openStep(game, kPaper);  // which switches multi-touch on
    finishStep(game);
    openStep(game, kBow);
    pick(game, "BowButton_2.png", 0.6s);
    // Finger 1 stays down to the end, while the swipes are made with another finger.
    game.down({100, 700}, 1);
    for (int swipe = 0; swipe < 5; ++swipe) swipeRibbon(game, swipe);
    game.wait(1s);
    finishStep(game);
    expectHubTakesTouches();
}

}  // namespace
}  // namespace zv::bouquet
