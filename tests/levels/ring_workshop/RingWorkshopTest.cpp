/*
 * Tests the workshop where a ring is boxed, shaped and repaired before the design screen takes
 * over. The fixture's helpers each start from a fresh level and go one step further, to the
 * shapes, to the tools or to the last repair. The tools may be used in any order, so the
 * parameterised tests repeat the ending with each one last, and check that a finished tool stays
 * out of use. Others cover touches that are dropped, cancelled, doubled or lost, and leaving just
 * before the screen changes.
 */
#include "RingPlaythroughSteps.hpp"
#include "engine/input/InputDispatcher.hpp"
#include "engine/particles/ParticleEmitter.hpp"
#include "engine/storage/FileService.hpp"
#include "levels/ring_workshop/RingChoices.hpp"
#include "support/Playthroughs.hpp"
#include "toolkit/CompletionBurst.hpp"

namespace zv::ring {
namespace {

class RingWorkshopTest : public GameTest {
protected:
    void openShapes() {
        game.level(3);
        boxRing(game);
    }
    void openTools() {
        openShapes();
        chooseShape(game, 1);
    }
    /// Opens the level and carries the ring from its panel to a point, with the finger still down.
    void carryRingTo(Point point) {
        game.level(3);
        game.wait(3s);
        game.down(centreOf(game, "p2_ring_Tool_Panel_1.png"));
        game.slide(squeezed(point));
    }
    // Fails with an exception if the picture isn't shown, so a missing picture can't pass for a
    // faded one.
    int opacityOf(const std::string& file) { return game.findAll(file).at(0).opacity; }
    Rect boxOf(const std::string& file) { return game.findAll(file).at(0).box; }

    /// Uses the other tools, with time to rest, and then `last`.
    void repairEndingWith(RingTools::Tool last) {
        for (int tool = 0; tool < RingTools::Count; ++tool) {
            if (tool == last) continue;
            use(game, static_cast<RingTools::Tool>(tool));
            game.wait(3s);
            // The setter opens a choice of stones, which must be confirmed before the next tool
            // can be picked up. When the setter is last, that is left to the caller.
            if (tool == RingTools::Setter) press(game, kTick, 1.6s);
        }
        use(game, last);
    }
};

TEST_F(RingWorkshopTest, PlaysToTheEndTwice) {
    // The second round shows whether anything left over from the first play gets in the way.
    for (int play = 0; play < 2; ++play) {
        enterLevel(game, 3);
        playRingWorkshop(game);
    }
}

TEST_F(RingWorkshopTest, EveryFlawLiesOnTheBandOfEveryShape) {
    openShapes();
    for (int shape = 1; shape <= 6; ++shape) {
        // The panel shows four shapes at a time, so the fifth needs a turn.
        if (shape == 5) press(game, "Common_Down.png");
        press(game, numbered("p2_ring_Panel_%d.png", shape));
        const std::string file = numbered("p2_ring_use%d.png", shape);
        const Image band = files().load(file, Image::decode);
        const Rect box = boxOf(file);

        for (int flaw = 1; flaw <= 11; ++flaw) {
            // The centre and four points around it, so that a flaw which merely touches the band's
            // edge fails.
            for (const Point& offset : {Point(0, 0), Point(8, 0), Point(-8, 0), Point(0, 10), Point(0, -10)}) {
                const Point point = centreOf(game, numbered("p2_injury_%d.png", flaw)) + offset;
                // The box is stretched to the whole window, because pixelAt takes window points. A
                // flaw in the middle of the box is looked up at the middle of the window, and so
                // of the picture.
                EXPECT_EQ(pixelAt(band, (point - box.origin()) / box.size() * windowSize()).a, 255)
                    << "flaw " << flaw << " on shape " << shape;
            }
        }
    }
}

TEST_F(RingWorkshopTest, ARingDroppedElsewhereGoesBackAndTheHandShowsTheWayAgain) {
    carryRingTo({200, 150});
    EXPECT_FALSE(game.shows("Indication Hand.png"));
    EXPECT_FALSE(game.shows("Level.png"));
    // The touch is cancelled rather than lifted, which must send the ring back just the same.
    game.cancel();
    game.wait(0.8s);

    for (const char* file : {"Indication Hand.png", "Level.png", "p2_ring_Tool_Panel_1.png"})
        EXPECT_TRUE(game.shows(file)) << file;
    EXPECT_FALSE(game.shows("p2_ringUse.png"));
}

TEST_F(RingWorkshopTest, TheRingInHandDropsAnywhereOverTheBoxAndLandsExactlyOnTheRingThere) {
    // Well away from (540, 440), where boxRing drops it, but still over the box.
    carryRingTo({400, 300});
    ASSERT_TRUE(game.expect("sound choose the perfect fit.mp3"));
    game.wait(1.2s);
    ASSERT_TRUE(game.shows("p2_ringUse.png"));
    // Taken with the finger still down, when the ring in hand has already moved into place.
    const Image landed = game.shot();
    game.up();
    game.wait(1s);
    ASSERT_FALSE(game.shows("p2_ringUse.png"));

    const Image settled = game.shot();
    int pixels = 0, changed = 0;
    for (float x = 340; x <= 740; x += 2) {
        for (float y = 200; y <= 570; y += 2) {
            ++pixels;
            changed += !isNear(pixelAt(landed, squeezed({x, y})), pixelAt(settled, squeezed({x, y})), 32);
        }
    }
    // Every second point is compared, 201 by 186, and fewer than 186 of these 37386 may differ. A
    // ring that jumped on release would change far more along its edges.
    EXPECT_LT(changed, pixels / 200);
}

TEST_F(RingWorkshopTest, TheTicksCornerNextToTheHomeButtonConfirmsTheShape) {
    openShapes();
    // A point that lies on both buttons, where the tick must win.
    const Point corner = centreOf(game, kTick) + Point(14, 18);
    ASSERT_TRUE(boxOf("Level.png").contains(corner));
    game.tap(corner);
    game.wait(3.3s);
    EXPECT_TRUE(game.shows("p2_Panel_1.png"));
    EXPECT_EQ(p2_RingNo, 1);
}

TEST_F(RingWorkshopTest, AStainTakes44MovesOverSeveralUsesAndThenHasNoArrow) {
    openTools();
    const auto rubLastStain = [&](int moves) {
        pickUp(game, RingTools::Cloth);
        const Point stain = centreOf(game, "p2_injury_4.png") + Point(30, -30);
        // Moves one pixel back and forth, so that each call is a real move.
        for (int move = 0; move < moves; ++move) aim(game, RingTools::Cloth, stain + Point(move % 2, 0));
        game.up();
        game.wait(0.8s);
    };
    rubLastStain(16);
    EXPECT_EQ(opacityOf("p2_injury_4.png"), 170);
    EXPECT_EQ(game.count("cloth clean.mp3"), 1);
    // Brings the total to 43, one short of the end: the stain is almost clear but must still show.
    rubLastStain(27);
    EXPECT_EQ(opacityOf("p2_injury_4.png"), 30);
    rubLastStain(1);
    EXPECT_FALSE(game.shows("p2_injury_4.png"));

    pickUp(game, RingTools::Cloth);
    // One arrow for each of the stains not yet rubbed, and none for the one that is gone.
    EXPECT_EQ(game.findAll("Common_hint_Arrow.png").size(), 3u);
}

TEST_F(RingWorkshopTest, WithTheSetterLastTheStoneIsChosenBeforeTheWorkshopEnds) {
    openTools();
    repairEndingWith(RingTools::Setter);
    game.wait(3s);
    ASSERT_EQ(game.screen(), "Phase2");
    // All the tools are used, but the stone is still open, so the workshop must not count as
    // complete.
    EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), 0);

    press(game, "Common_Down.png");
    press(game, "p2_Tool_4_Panel_6.png");
    stage(game, "ring-stone-after-the-last-tool");
    tapPicture(game, kTick);
    bool toolsCameBack = false;
    ASSERT_TRUE(game.waitUntil([&] {
        // Checked throughout the wait, since the tool box might show only briefly.
        toolsCameBack |= game.shows("p2_tool_box.png");
        return game.screen() == "Phase2_RingDimond";
    }));
    EXPECT_FALSE(toolsCameBack) << "only to leave again";
    EXPECT_EQ(p2_RingStonNo, 6);
    EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), 1);
}

class RingWorkshopEndingTest : public RingWorkshopTest, public testing::WithParamInterface<RingTools::Tool> {
protected:
    /// Runs until the design screen takes over, and counts the level-grade bursts that start meanwhile.
    int levelBurstsUntilTheHandOver() {
        int bursts = 0, before = 0;
        const bool handedOver = game.waitUntil([&] {
            const int now = countEmitters(*display().runningScreen(), kLevelBurst.particles);
            // Adds up the rises only, so a burst that fades is not taken off again: counts of 0,
            // 1, 1, 0 give 1, and a second start would give 2.
            bursts += std::max(now - before, 0);
            before = now;
            return game.screen() == "Phase2_RingDimond";
        });
        EXPECT_TRUE(handedOver);
        return bursts;
    }

    // Walks the whole tree below the node. The file tells this burst from other particles.
    static int countEmitters(const Node& node, const std::string& file) {
        const auto* emitter = dynamic_cast<const ParticleEmitter*>(&node);
        int count = emitter && emitter->file() == file;
        for (const auto& child : node.children()) count += countEmitters(*child, file);
        return count;
    }
};

TEST_P(RingWorkshopEndingTest, AnyToolMayComeLastAndTheWorkshopEndsOnceWithItsBurst) {
    openTools();
    repairEndingWith(GetParam());
    // The setter isn't finished until its stone is confirmed, which repairEndingWith leaves open.
    if (GetParam() == RingTools::Setter) {
        game.wait(1s);
        press(game, kTick);
    }
    EXPECT_EQ(levelBurstsUntilTheHandOver(), 1);
    EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), 1);
    // Two blows for each of the three dents. A tool that was rewarded or run twice would raise
    // these counts.
    EXPECT_EQ(game.count("sound hammer.mp3"), 6);
    EXPECT_EQ(game.count("sound spray long.mp3"), 6);
}

INSTANTIATE_TEST_SUITE_P(RingTools, RingWorkshopEndingTest,
                         testing::Values(RingTools::Cloth, RingTools::Hammer, RingTools::Welder, RingTools::Setter,
                                         RingTools::Spray),
                         [](const auto& tool) { return "LastTool" + std::to_string(tool.param); });

class RingWorkshopFinishedToolTest : public RingWorkshopTest, public testing::WithParamInterface<RingTools::Tool> {};

// Live again, the cloth could be taken to do nothing, and the spray to be rewarded twice.
TEST_P(RingWorkshopFinishedToolTest, AFinishedToolComesBackGreyed) {
    const std::string icon = numbered("p2_Panel_%d.png", GetParam() + 1);
    openTools();
    use(game, GetParam());
    for (int frame = 0; frame < 240; ++frame) {
        const auto shown = game.findAll(icon);
        // Looks at each frame, because an icon that was live for a moment could already be picked
        // up. Being away altogether is allowed.
        ASSERT_TRUE(shown.empty() || shown[0].opacity != 255) << "after " << frame << " frames";
        game.frame();
    }
    EXPECT_EQ(opacityOf(icon), 150);
}

// The setter is left out, since using it leads to the choice of a stone first.
INSTANTIATE_TEST_SUITE_P(RingTools, RingWorkshopFinishedToolTest,
                         testing::Values(RingTools::Cloth, RingTools::Hammer, RingTools::Welder, RingTools::Spray),
                         [](const auto& tool) { return "Tool" + std::to_string(tool.param); });

TEST_F(RingWorkshopTest, ASecondFingerOrALostReleaseLeavesNoToolInHand) {
    openTools();
    input().setMultiTouch(true);
    pickUp(game, RingTools::Hammer);
    // A second finger on another tool while the hammer is in hand must not pick that one up.
    game.down(centreOf(game, "p2_Panel_3.png"), 1);
    EXPECT_FALSE(game.shows("p2_Use_3_0.png"));
    game.up(1);
    game.up();
    game.wait(0.8s);

    pickUp(game, RingTools::Welder);
    // The release happens while input is off, so the game never hears of it. The next touch, away
    // from the tools, must put the welder back.
    input().setEnabled(false);
    game.up();
    input().setEnabled(true);
    game.tap({900, 60});
    game.wait(0.8s);

    for (int tool = 1; tool <= 5; ++tool) {
        EXPECT_EQ(opacityOf(numbered("p2_Panel_%d.png", tool)), 255);
        EXPECT_FALSE(game.shows(numbered("p2_Use_%d_0.png", tool)));
    }
}

TEST_F(RingWorkshopTest, HomeJustBeforeTheHandOverStillLeavesTheLevel) {
    openTools();
    repairEndingWith(RingTools::Cloth);
    // Leaves in the last moments before the design screen would take over.
    game.wait(1.8s);
    leaveByHome(game);
    // Long enough for the hand-over to have come, so a change still pending would show up here.
    game.wait(2s);
    EXPECT_EQ(game.screen(), "LevelScreen");
    EXPECT_EQ(game.count("screen Phase2_RingDimond"), 0);
}

}  // namespace
}  // namespace zv::ring
