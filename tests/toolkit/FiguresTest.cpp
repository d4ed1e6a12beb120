/*
 * Builds a small skeleton with its atlas and picture on disk, shows it as a figure and checks its
 * poses, slots and stored records. The fixture writes the files and addFigure() makes a figure
 * from them, so a test can delete them to tell a fresh read from a cached copy. At rest the square
 * is centred at (650, 300): the figure stands at 500, the arm 100 further, the square another 50.
 */
#include "toolkit/Figures.hpp"

#include <filesystem>

#include "engine/graphics/PictureCache.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "support/Stage.hpp"
#include "toolkit/CCSkeletonSprite.hpp"
#include "toolkit/SkeletonDataCache.hpp"

namespace zv {
namespace {

/// A red square on an arm that reaches out to the right, or turns blue.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}],
  "attachments": {"red": {"region": "red", "x": 50, "width": 40, "height": 40},
                  "blue": {"region": "blue", "x": 50, "width": 40, "height": 40}},
  "slots": [{"name": "ring1", "bone": "arm", "attachment": "red"}, {"name": "Ring2", "bone": "root"}],
  "animations": [
    {"name": "Idle_Eb", "duration": 2, "slots": {"ring1": {"attachment": [[1, "blue"]], "colour": [[0, 1, 1, 1, 1]]}}},
    {"name": "Idle", "duration": 1, "bones": {"arm": {"move": [[0, 0, 0], [1, 100, 0]]}}},
    {"name": "TAP_2", "duration": 1, "bones": {"arm": {"turn": [[0, 90]], "scale": [[0, 2, 1]]}}}]})";

class FiguresTest : public StageTest {
protected:
    FiguresTest() {
        Image page(16, 8, kRed);
        // Each half is 8 wide and its region starts 1 pixel in, so filtering at a region's edge
        // meets only its own colour.
        for (int row = 0; row < 8; ++row) std::fill_n(&page.at(8, row), 8, kBlue);
        pageFile = writePicture("doll.png", page);
        atlas = writeFile("doll.atlas", "page " + pageFile + "\nregion red 1 1 6 6\nregion blue 9 1 6 6\n");
        skeleton = writeFile("doll.json", kSkeleton);
    }

    SkeletalFigure* addFigure() { return createSkeletonAnimation(layer, skeleton, atlas, 1, {500, 300}, 0); }

    std::string pageFile, skeleton, atlas;
};

TEST_F(FiguresTest, QueuedAnimationsPlayInTurnAndTheBoxFollowsTheMirroredPose) {
    SkeletalFigure* figure = addFigure();
    figure->setScaleX(-1);
    figure->setAnimation(1, "Idle", true);
    game.wait(1.5s);
    // After 1.5 s the 1 s loop is halfway through its second round, so the arm has moved 50: 100 +
    // 50 + 50 = 200, mirrored to 500 - 200 = 300.
    EXPECT_NEAR(distance(figure->boundingBox().centre(), {300, 300}), 0, 0.1);
    EXPECT_EQ(windowPixel({300, 300}), kRed);

    figure->run(CCAddAnimation::create(figure, "Idle_Eb", false));
    // Idle_Eb has to wait for the round that ends at 2 s, and this is 1.9 s. It moves no bone, so
    // the arm is back at 100 and the square ends at 500 - 150 = 350.
    game.wait(0.4s);
    EXPECT_EQ(figure->currentAnimation(1), "Idle") << "a loop finishes its round";
    game.wait(5s);
    EXPECT_EQ(windowPixel({350, 300}), kBlue) << "the last pose holds";
}

TEST_F(FiguresTest, AHiddenSlotStaysHiddenAndAnUnknownOneIsLogged) {
    SkeletalFigure* figure = addFigure();
    HideSlotSubStr(figure, "ring");
    // The match minds case, so "ring" leaves Ring2 alone.
    EXPECT_EQ(figure->findSlot("Ring2")->alpha, 1);
    figure->setAnimation(1, "Idle_Eb", false);
    game.wait(1.5s);
    // Idle_Eb sets the slot's colour to full at 0 s, and the hiding must outlast that. The
    // animation runs on meanwhile, so the slot comes back blue.
    EXPECT_EQ(windowPixel({650, 300}), kOpaqueBlack);
    ShowSlot(figure, "ring1");
    EXPECT_EQ(windowPixel({650, 300}), kBlue);
    HideSlot(figure, "veil");
    expectError("veil");
}

TEST_F(FiguresTest, AnimationsAreFoundByName) {
    SkeletalFigure* figure = createSkeletonAnimationWithData(layer, SkeletonData::load(skeleton, atlas, 1), 1, {}, 0);
    EXPECT_TRUE(CompareRunningAnimation(figure, "Idle"));
    // Idle_Eb stands first in the data and lasts 2 s, so a match on the start of a name would give
    // the wrong length.
    EXPECT_EQ(GetAnimationDuration(figure, "Idle"), 1s);
    EXPECT_EQ(GetAnimationDuration(figure, "idle"), 0s);
    EXPECT_EQ(GetRandomTapAnimation(figure), "TAP_2");
}

TEST_F(FiguresTest, AnExcludedAnimationIsRecordedOnce) {
    for (const char* name : {"Idle", "TAP_2", "Idle"}) ExcludedAnimationInList(name);
    EXPECT_THAT(ExcludedAnimations(), testing::ElementsAre("Idle", "TAP_2"));
}

TEST_F(FiguresTest, ABoneFollowerTakesItsBonesPose) {
    SkeletalFigure* figure = addFigure();
    CCSkeletonSprite* follower = CCSkeletonSprite::create("Level.png", figure);
    follower->AttachBone("arm", 5, 6, 0.5f, 0, 10);
    figure->run(CCSetAnimation::create(figure, "TAP_2", false));
    game.frame();
    // The offsets are added to the bone's pose without turning with it: x is 100 + 5, the scale 2
    // + 0.5, and the turn of 90 counts as -90, plus 10.
    EXPECT_EQ(follower->position(), Point(105, 6));
    EXPECT_EQ(follower->scale(), Size(2.5f, 1));
    EXPECT_EQ(follower->rotation(), -80);
}

TEST_F(FiguresTest, ASecondFigureReadsNoFileUntilTheNextRun) {
    addFigure()->removeFromParent();
    game.frame();
    EXPECT_EQ(settings().getInt("SpineIndex"), 2);
    EXPECT_EQ(settings().getInt("SpineResetData"), 1001);
    EXPECT_EQ(settings().getString("1000"), atlas);

    std::filesystem::remove(skeleton);
    std::filesystem::remove(atlas);
    EXPECT_TRUE(addFigure()->isLoaded());

    // Installing again stands for the next run: the flag is cleared, so the figure goes to its
    // files, which are gone.
    SkeletonDataCache::install();
    EXPECT_FALSE(settings().getBool("SpineDataFlag_" + atlas));
    EXPECT_FALSE(addFigure()->isLoaded());
    expectError("doll.atlas");
}

TEST_F(FiguresTest, KeptDataHoldsNoPixelsThatNoFigureShows) {
    addFigure();
    game.frame();
    // A weak pointer, so that the test itself does not keep the texture alive.
    const std::weak_ptr<Texture> page = pictureCache().get(pageFile);
    ASSERT_FALSE(page.expired());
    layer->removeAllChildren();
    game.frame();
    pictureCache().dropAll();
    EXPECT_TRUE(page.expired());

    layer->add(block(kOpaqueBlack, {0, 0, 1024, 768}));
    addFigure();
    game.frame();
    EXPECT_EQ(windowPixel({650, 300}), kRed) << "a figure made from kept data reads its picture again";
}

TEST_F(FiguresTest, NumbersOutOfRangeInTheStoreCountAsNotCached) {
    for (const int number : {-5, 0, 200, INT_MAX}) {
        settings().set("SpineResetData", INT_MAX);
        SkeletonDataCache::install();
        settings().set("SpineIndex", number);
        settings().set("SpineDataFlag_" + atlas, false);
        EXPECT_TRUE(addFigure()->isLoaded());
        EXPECT_FALSE(settings().getBool("SpineDataFlag_" + atlas));

        // Now the flag claims a cached copy under a number that is out of range; the figure must
        // still load, from the files on disk.
        settings().set("SpineDataFlag_" + atlas, true);
        settings().set("SpineDataIndexNumber_" + atlas, number);
        EXPECT_TRUE(addFigure()->isLoaded());
    }
}

}  // namespace
}  // namespace zv
