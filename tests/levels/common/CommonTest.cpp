/*
 * Tests the helpers that several levels share: timed touch holds, picture snapshots, praise,
 * rubbing off and the flight of a dropped tool. Each test builds its own nodes on a bare stage and
 * steps the game's time with waits or single frames. The snapshot test also blocks the file writer
 * with a promise, to look at the state between handing a picture over and finding it on disk.
 */
#include <future>
#include <thread>

#include "levels/common/OpacityRubOff.hpp"
#include "levels/common/PictureSnapshot.hpp"
#include "levels/common/PraiseVoice.hpp"
#include "levels/common/ToolDrag.hpp"
#include "levels/common/TouchHold.hpp"
#include "support/Stage.hpp"

namespace zv {
namespace {

using CommonTest = StageTest;

// Both holds start at 0 for 2 s and are replaced at 0.5 s, so busy ends at 1.0 and switchedOff at
// 3.5. The checks fall at 1.1, 2.3 and 3.6 s. At 2.3 s the first hold would be over, so only the
// replacement can still be holding.
TEST_F(CommonTest, ANewHoldReplacesARunningOneBeItShorterOrLonger) {
    TouchHold busy(*layer);
    TouchHold switchedOff(*layer, TouchHold::Grade::InputSwitch);
    busy.hold(2s);
    switchedOff.hold(2s);
    game.wait(0.5s);
    busy.hold(0.5s);
    switchedOff.hold(3s);
    game.wait(0.6s);
    EXPECT_FALSE(busy.isHeld());
    game.wait(1.2s);
    EXPECT_TRUE(switchedOff.isHeld()) << "the first hold would have ended by now";
    EXPECT_FALSE(input().isEnabled());
    game.wait(1.3s);
    EXPECT_FALSE(switchedOff.isHeld());
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(CommonTest, ASnapshotIsHandedOverAtOnceAndItsFileIsReplacedWhole) {
    const std::string path = files().writablePath() + "design.png";
    OffscreenCanvas canvas({64, 64});
    canvas.clear(kRed);
    PictureSnapshot::save(canvas, "design.png");
    // The finished write is reported in a frame, so one must pass before the count is read.
    game.frame();
    ASSERT_EQ(game.count("saved design.png"), 1);

    // The writer is kept busy with another file, so the new design is not on disk yet.
    std::promise<void> release;
    // The future is shared so that the lambda can be copied. Until the promise is kept, this job
    // occupies the writer and the design saved next has to queue behind it.
    files().writeLater(files().writablePath() + "other", [busy = release.get_future().share()] {
        busy.wait();
        return std::string("other");
    });
    canvas.clear(kBlue);
    PictureSnapshot::save(canvas, "design.png");
    Picture* shown = layer->add(std::make_shared<Picture>());
    ASSERT_TRUE(PictureSnapshot::show(*shown, "design.png"));
    shown->setPosition({32, 32});
    EXPECT_EQ(shown->file(), path);
    // The picture is blue while the file still decodes as red, so what is shown cannot have come
    // from disk.
    EXPECT_EQ(windowPixel({32, 32}), kBlue);
    EXPECT_EQ(Image::decode(FileService::read(path)).at(0, 0), kRed) << "the old file, whole";
    EXPECT_EQ(game.count("saved design.png"), 1);

    // Whoever reads the file meanwhile gets the new design.
    std::thread releaser([&] {
        // The release comes from another thread after a pause, so that the load on this one begins
        // while the writer is still blocked. Released beforehand, the file might already be
        // written and the test would prove nothing.
        std::this_thread::sleep_for(50ms);
        release.set_value();
    });
    const Image reread = files().load(path, Image::decode);
    releaser.join();
    EXPECT_EQ(reread.at(0, 0), kBlue);
    game.frame();
    EXPECT_EQ(game.count("saved design.png"), 2);
    // No side file may remain once the new design has taken its place.
    EXPECT_FALSE(files().exists(path + ".new"));
}

TEST_F(CommonTest, PraiseCutsOffTheLastLineButSilenceLeavesIt) {
    VoicePrompt voice;
    voice.say("Tap.mp3", true);
    constexpr const char* kSilence[] = {""};
    PraiseVoice(kSilence).sayIn(voice);
    EXPECT_TRUE(game.isPlaying("Tap.mp3"));

    constexpr const char* kPraise[] = {"PhaseCompleted.mp3"};
    PraiseVoice(kPraise).sayIn(voice);
    EXPECT_FALSE(game.isPlaying("Tap.mp3"));
    EXPECT_TRUE(game.isPlaying("PhaseCompleted.mp3"));
}

// The moves follow from a full opacity of 255. With step 5, 45 moves leave 30 and the 46th leaves
// 25, which is below 29, so the target is cleared to 0. With step 2, 126 moves leave 3, below 4,
// and that trace stays because clears is false.
TEST_F(CommonTest, RubbingOffTakesItsMovesAndLeavesNothingOrTheTrace) {
    struct Case {
        OpacityRubOff rubOff;
        int moves;
        int left;
    };
    const Case cases[] = {
        {{.step = 5, .faintest = 29}, 46, 0},
        {{.step = 3, .faintest = 7}, 83, 0},
        {{.step = 2, .faintest = 4, .clears = false}, 126, 3},
    };
    for (const Case& test : cases) {
        Node target;
        // Counting starts at 1 because the rub that returns true ends the loop without being
        // counted in it.
        int moves = 1;
        while (!test.rubOff.rub(&target)) ++moves;
        EXPECT_EQ(moves, test.moves) << "step " << test.rubOff.step;
        EXPECT_EQ(target.opacity(), test.left) << "step " << test.rubOff.step;
        if (test.rubOff.clears) {
            EXPECT_FALSE(test.rubOff.rub(&target)) << "a target that is gone is wiped out once";
        }
    }
}

TEST_F(CommonTest, ADroppedToolFliesHomeUprightAndItsIconShowsAsItLands) {
    for (const bool iconReturns : {true, false}) {
        Picture* icon = layer->add(block(kRed, {30, 30, 40, 40}));
        Picture* twin = layer->add(block(kBlue, {0, 0, 40, 40}));
        Node* probe = addNode();
        ToolDrag::take(icon, twin, {500, 400});
        ToolDrag::aim(probe, {500, 400}, {{-20, 30}, 0.5f});
        EXPECT_EQ(icon->opacity(), OpacityState::kGone);
        EXPECT_EQ(probe->position(), Point(480, 430));
        EXPECT_EQ(probe->scale().x, 0.5f);

        twin->setRotation(15);
        twin->setScale(0.4f);
        // A long move is left running on purpose. Unless flyBack() stops it, it would go on
        // pushing the twin and spoil its parked position.
        twin->run(moveBy({100, 0}, 5s));
        ToolDrag::flyBack(icon, twin, icon->position(), iconReturns);
        EXPECT_EQ(twin->rotation(), 0) << "it flies upright";
        // The flight ends between the two checks, at 0.4 and 0.6 s. The icon may return only on
        // landing, and when iconReturns is false it stays gone even then.
        game.wait(0.4s);
        EXPECT_EQ(icon->opacity(), OpacityState::kGone) << "the icon waits for its twin";
        EXPECT_EQ(twin->scale().x, 0.4f) << "the twin keeps its size in flight";
        game.wait(0.2s);
        EXPECT_EQ(icon->opacity(), iconReturns ? OpacityState::kLive : OpacityState::kGone);
        EXPECT_EQ(twin->position(), kParked);
        EXPECT_EQ(twin->scale().x, 1.0f);
    }
}

}  // namespace
}  // namespace zv
