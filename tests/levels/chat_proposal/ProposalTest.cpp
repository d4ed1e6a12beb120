/*
 * Tests level 2 for what goes wrong between the steps of a plain playthrough: tools dropped,
 * cancelled or fought over by two fingers, steps repeated, popups closed and flower pieces
 * misplaced. The fixture opens the level and waits until its tools can be taken. The tests then
 * drive it with the shared touches and read the outcome from the pictures shown, the sounds
 * counted and the slots of the bride's skeleton. Sound counts run on through a test, so a later
 * expectation includes the earlier steps.
 */
#include <fmt/core.h>

#include "ProposalSteps.hpp"
#include "engine/input/InputDispatcher.hpp"
#include "engine/skeleton/SkeletalFigure.hpp"
#include "support/Playthroughs.hpp"

namespace zv::proposal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kReward = "sound ToolCompletion.mp3";
constexpr const char* kVeil = "Complete_PopupBg.png";

using ProposalLevelTest = GameTest;

TEST_F(ProposalLevelTest, PlaysToTheEndTwice) {
    for (int round = 0; round < 2; ++round) {
        enterLevel(game, 2);
        playProposal(game);
    }
}

TEST_F(ProposalLevelTest, TheChecklistTakesNoTapAsItFliesIn) {
    game.level(2);
    ASSERT_TRUE(game.waitUntil([this] { return game.shows("Common_CheckPanel.png"); }));
    // The panel may still be partly outside the window, so the tap goes to the centre of the part
    // that lies within 1024 by 768.
    game.tap(game.findAll("Common_CheckPanel.png").front().box.overlap({0, 0, 1024, 768}).centre());
    game.wait(1s);
    EXPECT_FALSE(game.shows(kVeil));
    EXPECT_FALSE(game.shows("Common_CheckPanel.png"));
}

class ProposalTest : public GameTest {
protected:
    void SetUp() override {
        game.level(2);
        game.wait(2.5s);
    }

    // The first skeletal figure in drawing order. The result is dereferenced unchecked, so the
    // layer must hold one.
    SkeletalFigure& bride() {
        SkeletalFigure* found = nullptr;
        game.layer<Node>()->forEachInDrawingOrder(
            [&](Node& node) { found = found ? found : dynamic_cast<SkeletalFigure*>(&node); });
        return *found;
    }

    // Reads what she holds from the slots that are not fully transparent. Flowers come before ring
    // boxes and each kind by number, which ElementsAre relies on.
    std::vector<std::string> held() {
        std::vector<std::string> slots;
        for (const char* kind : {"Flower", "Ring_Box"}) {
            for (int number = 1; number <= 4; ++number) {
                const std::string slot = fmt::format("{}_{}", kind, number);
                if (bride().findSlot(slot)->alpha > 0) slots.push_back(slot);
            }
        }
        return slots;
    }

    // At rest, the five tools show in the panel and none in the hand, the home button is back and
    // the hint arrow is gone. A background height of 768 shows that the scene is no longer
    // enlarged.
    void expectToolsAtRest() {
        for (int tool = 1; tool <= 5; ++tool) {
            EXPECT_TRUE(game.shows(fmt::format("P10_PTool{}.png", tool))) << tool;
            EXPECT_FALSE(game.shows(fmt::format("P10_MoveTool{}.png", tool))) << tool;
        }
        EXPECT_TRUE(game.shows("Level.png"));
        EXPECT_FALSE(game.shows("Common_hint_Arrow.png"));
        EXPECT_NEAR(game.findAll("P9_BG1.png").back().box.height, 768, 0.1);
    }
};

TEST_F(ProposalTest, AToolLetGoEarlyOrLostGoesBack) {
    for (const Tool tool : {kNote, kCake, kFlower, kRingBox, kKiss}) {
        game.down(slotOf(tool));
        game.slide({700, 100});
        game.wait(0.3s);
        EXPECT_TRUE(game.shows("Common_hint_Arrow.png"));
        EXPECT_FALSE(game.shows("Level.png"));
        // The flower's touch is cancelled instead of lifted, so that both ways of losing a tool
        // are covered.
        tool == kFlower ? game.cancel() : game.up();
        game.wait(0.8s);
        expectToolsAtRest();
    }
    EXPECT_EQ(game.count(kReward), 0);
}

TEST_F(ProposalTest, ASecondFingerNeitherStealsNorStrandsATool) {
    input().setMultiTouch(true);
    game.down(slotOf(kKiss));
    game.slide({300, 200});
    game.down({800, 200}, 1);
    // The second finger makes the whole way to the kiss's goal, yet the tool must stay with the
    // first and no kiss may sound.
    game.slide(goalOf(kKiss), 20, 1);
    game.up(1);
    game.wait(1s);
    EXPECT_TRUE(game.shows("P10_MoveTool5.png"));
    EXPECT_EQ(game.count("sound kiss"), 0);

    // The first finger is never lifted, so this press and release of the second must leave both
    // the kiss and the cake at rest.
    game.down(slotOf(kCake), 1);
    game.up(1);
    game.wait(0.8s);
    expectToolsAtRest();
}

TEST_F(ProposalTest, TheCakeIsRewardedOnceAndTheKissEveryTime) {
    give(game, kCake);
    give(game, kCake);
    EXPECT_EQ(game.count("sound delicious cake.mp3"), 2);
    EXPECT_EQ(game.count(kReward), 2) << "one burst on the bride and one on the checklist";
    give(game, kKiss);
    give(game, kKiss);
    // The cakes left the count at 2, as the second one added nothing. Each kiss adds a burst on
    // the bride and one on the checklist: 2 + 2 * 2 = 6.
    EXPECT_EQ(game.count(kReward), 6);
    expectToolsAtRest();
}

TEST_F(ProposalTest, SheEatsReactsAndIdlesAgain) {
    game.drag(slotOf(kCake), goalOf(kCake));
    game.wait(0.5s);
    EXPECT_EQ(bride().currentAnimation(1), "Eating") << "although picking the cake has set the lock";
    game.wait(1.6s);
    EXPECT_THAT(bride().currentAnimation(1), testing::ContainsRegex("Happy|Laugh|Down|Left|Right"));
    game.wait(6s);
    EXPECT_THAT(bride().currentAnimation(1), testing::StartsWith("Ring_Box_Hand_Idle"));
}

TEST_F(ProposalTest, TheLevelCompletesOnceHoweverOftenAStepIsDoneAgain) {
    // The steps are done once in full, ending with the kiss that completes the level, and then
    // again in another order. The counts taken in between separate what a repeated step may still
    // earn from what must happen once.
    const std::string accepted = "sound wow! She accepted his proposal";
    give(game, kNote);
    finishCard(game);
    give(game, kCake);
    give(game, kFlower);
    chooseFlower(game, 1);
    for (int piece = 1; piece <= 5; ++piece) placePiece(game, 1, piece);
    game.wait(1.2s);
    give(game, kRingBox);
    chooseRingBox(game, 2);
    give(game, kKiss);
    ASSERT_EQ(game.count(accepted), 1);
    const Node* home = game.findAll("Level.png").at(0).node;
    // The effects running on the home button are counted now, so that a second completion would
    // show as one more.
    const int pulses = home->effectCount();

    // The steps that are rewarded every time still earn their own burst, but end nothing more.
    const int rewards = game.count(kReward);
    give(game, kCake);
    give(game, kKiss);
    give(game, kRingBox);
    chooseRingBox(game, 3);
    give(game, kFlower);
    chooseFlower(game, 2);
    for (int piece = 1; piece <= 5; ++piece) placePiece(game, 2, piece);
    game.wait(1.2s);
    // Kiss, ring box and flower earn two bursts each and the five pieces one each, 11 in all. The
    // repeated cake earns none.
    EXPECT_EQ(game.count(kReward), rewards + 3 * 2 + 5) << "the bride's and the checklist's, and the five pieces'";
    EXPECT_EQ(game.count(accepted), 1);
    EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), 1);
    EXPECT_EQ(home->effectCount(), pulses);
}

TEST_F(ProposalTest, ASecondRingBoxReplacesTheFirst) {
    EXPECT_THAT(held(), IsEmpty());
    // Goes from a higher number to a lower one, so a box that merely covered the earlier one would
    // still be listed by held().
    for (const int box : {4, 1}) {
        give(game, kRingBox);
        chooseRingBox(game, box);
        EXPECT_THAT(held(), ElementsAre(fmt::format("Ring_Box_{}", box)));
        EXPECT_TRUE(game.shows(fmt::format("P10_PTool4_{}.png", box)));
    }
}

TEST_F(ProposalTest, APopupShieldsTheScreenAndItsCloseButtonLeavesTheStepOpen) {
    // The flower comes twice, because its popup can be closed both while choosing and while
    // putting the pieces together.
    for (const auto& [tool, assembling] : {std::pair{kRingBox, false}, {kFlower, false}, {kFlower, true}}) {
        give(game, tool);
        if (assembling) chooseFlower(game, 2);
        // Neither the home button nor the kiss may answer beneath the popup. If home did, the
        // screen checked below would have changed.
        tapPicture(game, "Level.png");
        game.tap(slotOf(kKiss));
        tapPicture(game, "Common_Close.png");
        game.wait(1s);
        ASSERT_EQ(game.screen(), "Phase10");
        EXPECT_FALSE(game.shows(kVeil));
        expectToolsAtRest();
    }
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_EQ(game.count(kReward), 0);
}

TEST_F(ProposalTest, HomeWorksWhileAToolIsInAnotherHand) {
    input().setMultiTouch(true);
    game.down(slotOf(kFlower), 1);
    leaveByHome(game);
}

TEST_F(ProposalTest, EachFlowerGoesBackTogetherAndIntoHerHand) {
    for (int flower = 1; flower <= 4; ++flower) {
        give(game, kFlower);
        chooseFlower(game, flower);
        // A mixed order, so that no piece may depend on the one numbered before it.
        for (const int piece : {5, 2, 4, 3, 1}) placePiece(game, flower, piece);

        // The rim of each pale shape may show, but its filling must be covered: hiding it darkens nothing.
        for (const Shown& shape : game.list()) {
            if (!shape.name.starts_with("P10_FullFlower") && !shape.name.starts_with("P10_LeafPart")) continue;
            const Image before = game.shot();
            shape.node->setVisible(false);
            const Image after = game.shot();
            int uncovered = 0;
            for (std::size_t pixel = 0; pixel < before.pixels.size(); ++pixel) {
                // A pixel counts when hiding the shape makes its red more than 40 darker: 240
                // falling to 190 counts, 240 falling to 205 does not. Up to 19 such pixels are
                // allowed for the rim.
                uncovered += before.pixels[pixel].r > after.pixels[pixel].r + 40;
            }
            EXPECT_LT(uncovered, 20) << shape.name;
        }
        game.wait(1.2s);
        EXPECT_THAT(held(), ElementsAre(fmt::format("Flower_{}", flower)));
    }
}

TEST_F(ProposalTest, APieceLetGoEarlyFliesBackAndStaysSelected) {
    give(game, kFlower);
    chooseFlower(game, 1);
    const Point slot = centreOf(game, panelPiece(1, 4));
    game.drag(slot, {400, 150});
    game.wait(0.7s);
    // The piece must be back in its slot to within a tenth of a point, not merely near it.
    EXPECT_LT(distance(centreOf(game, panelPiece(1, 4)), slot), 0.1);
    EXPECT_FALSE(game.shows("Indication Hand.png"));

    // The finger starts from a fixed point, not from the piece's centre: the piece is still
    // selected and follows the drag to its shape.
    game.drag({700, 200}, squeezed({568, 271}));
    EXPECT_TRUE(game.shows("P10_FlowerActualPart1_4.png"));
}

TEST_F(ProposalTest, APieceCannotBePlacedBeforeItHasComeOff) {
    give(game, kFlower);
    // Tapped directly, because chooseFlower() would wait 3.2 s and the pieces would have come off
    // by then.
    tapPicture(game, "P10_SelectedFlower1.png");
    game.wait(1.6s);
    // Touches are already accepted at this moment, so the refusal below cannot be put down to
    // input being switched off.
    ASSERT_TRUE(input().isEnabled());
    game.drag(squeezed({215, 391}), squeezed({594, 541}), 100);
    game.wait(2s);
    EXPECT_TRUE(game.shows(panelPiece(1, 2)));
    EXPECT_EQ(game.count("sound Flower Leves Put"), 0);
}

}  // namespace
}  // namespace zv::proposal
