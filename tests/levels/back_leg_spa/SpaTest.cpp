/*
 * Drives the two spas through a Driver and checks the screen, the sounds and the shared step
 * counter. Many tests open a spa straight at a step, act on it with the finger helpers and compare
 * what is shown, played or counted. The reveal tests run over nine level and step pairs and
 * compare window shots pixel by pixel, with the moving pictures hidden. CurrentActivity,
 * Back_Spa_Start_Vocal and spaInProgress are globals that outlive a test, so the fixture or open
 * sets them before a level starts.
 */
#include <fmt/core.h>

#include "SpaPlaying.hpp"
#include "levels/back_leg_spa/BackSpaView.hpp"
#include "support/Playthroughs.hpp"

namespace zv::spa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kBackSpa = 9;
constexpr int kLegSpa = 10;
constexpr const char* kHint = "Indication Hand.png";
constexpr const char* kHome = "Level.png";

class SpaTest : public GameTest {
protected:
    SpaTest() {
        CurrentActivity = 1;
        Back_Spa_Start_Vocal = false;
    }
    ~SpaTest() override { CurrentActivity = 1; }

    /// Opens a spa at a step, and returns that step.
    const SpaStep& open(int level, int step) {
        // The step counts from 1 and the table from 0, so step 4 is entry 3. The counter and the
        // table that it belongs to are set before the level opens.
        const std::span<const SpaStep> steps = level == kBackSpa ? backSpaSteps() : legSpaSteps();
        CurrentActivity = step;
        spaInProgress = steps.data();
        game.level(level);
        return steps[step - 1];
    }
};

Node* nodeOf(const Driver& game, const std::string& file) {
    return game.findAll(file).at(0).node;
}

/// Draws the window without the tool, its particles, the hint and the bursts.
Image bareShot(Driver& game) {
    // Remembers just the nodes that it hides itself. Those that were invisible already must stay
    // so when the rest are shown again.
    std::vector<Node*> hidden;
    for (const auto& child : game.layer<StepScene>()->children())
        if (child->z() >= 10 && child->isVisible()) hidden.push_back(child.get());
    for (Node* node : hidden) node->setVisible(false);
    Image image = game.shot();
    for (Node* node : hidden) node->setVisible(true);
    return image;
}

/// How many pixels of a box in the layer differ by more than the tolerance.
int differingPixels(const Image& first, const Image& second, const Rect& box, int tolerance) {
    int count = 0;
    // Samples the middle of each unit square, so a box of 6 by 6 gives 36 comparisons and one of
    // 10 by 10 gives 100. The y axis points up, and top is its upper bound.
    for (float y = box.y + 0.5f; y < box.top(); ++y)
        for (float x = box.x + 0.5f; x < box.right(); ++x)
            count += !isNear(pixelAt(first, squeezed({x, y})), pixelAt(second, squeezed({x, y})), tolerance);
    return count;
}

/// Jumps the tool's working end from probe to probe until the step is counted.
void touchEveryProbe(Driver& game, const SpaStep& step) {
    // One move for each probe is enough, since a move reaches the probe it ends on; the stretch
    // between two probes does not matter.
    const int number = CurrentActivity;
    takeTool(game, step);
    for (const Point& probe : step.reveal.pointTable) game.move(squeezed(probe - step.reveal.eraser.offset));
    game.up();
    ASSERT_EQ(CurrentActivity, number + 1);
}

TEST_F(SpaTest, BackSpaPlaysToTheEnd) {
    enterLevel(game, kBackSpa);
    playBackSpa(game);
    EXPECT_EQ(game.count("sound she is very tired"), 1);
}

TEST_F(SpaTest, LegSpaPlaysToTheEnd) {
    enterLevel(game, kLegSpa);
    playLegSpa(game);
}

// --- Revealing ---

class SpaRevealTest : public SpaTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SpaRevealTest, EveryProbeLiesOnSomethingThatVisiblyChanges) {
    const SpaStep& step = open(GetParam().first, GetParam().second);
    const Image before = bareShot(game);
    touchEveryProbe(game, step);
    const Image after = bareShot(game);
    for (const Point& probe : step.reveal.pointTable)
        EXPECT_GE(differingPixels(before, after, Rect::around(probe, {12, 12}), 12), 48) << probe.x << ", " << probe.y;
}

TEST_P(SpaRevealTest, WhereTheToolHasPassedNothingOfTheBeforeIsLeft) {
    const SpaStep& step = open(GetParam().first, GetParam().second);
    const Point probe = step.reveal.pointTable.front();
    const auto workingEndTo = [&](Point point) { game.slide(squeezed(point - step.reveal.eraser.offset), 6); };
    takeTool(game, step);
    // Rows closer together than the narrowest dab, so that the patch round the probe is rubbed all over.
    for (float dy = -24; dy <= 24; dy += 6) {
        // Nine rows, from 24 below the probe to 24 above, rub a patch 48 wide and high. The box
        // compared is 40 wide and high, which leaves 4 units at each edge for the rim of the dabs.
        workingEndTo(probe + Point(-24, dy));
        workingEndTo(probe + Point(24, dy));
    }
    const Image rubbed = bareShot(game);
    game.up();
    touchEveryProbe(game, step);
    // The finished step is the measure: a patch that was rubbed early must already look as it does
    // at the end.
    EXPECT_EQ(differingPixels(rubbed, bareShot(game), Rect::around(probe, {40, 40}), 2), 0);
}

TEST_P(SpaRevealTest, NothingOfTheAfterShowsBeforeTheFirstStroke) {
    const SpaStep& step = open(GetParam().first, GetParam().second);
    const Image covered = bareShot(game);
    // Pictures with the role Appears are there from the start, under the cover. Hiding them must
    // therefore change nothing on the whole 1024 by 768 area.
    for (const SpaStep::Prop& prop : step.props)
        if (prop.role == SpaStep::Prop::Role::Appears) nodeOf(game, prop.file)->setVisible(false);
    EXPECT_EQ(differingPixels(covered, bareShot(game), {0, 0, 1024, 768}, 8), 0);
}

constexpr std::pair<int, int> kLevelsAndSteps[] = {{9, 1},  {9, 2},  {9, 3},  {9, 4}, {9, 5},
                                                   {10, 3}, {10, 4}, {10, 5}, {10, 6}};
INSTANTIATE_TEST_SUITE_P(Steps, SpaRevealTest, testing::ValuesIn(kLevelsAndSteps));

TEST_F(SpaTest, AFastStrokeErasesWithoutGapsButOnlyItsEndReachesProbes) {
    const SpaStep& nails = open(kLegSpa, 5);
    const auto brushTo = [&](Point point) { game.move(squeezed(point - nails.reveal.eraser.offset)); };
    const Point littleToe = nails.reveal.pointTable.front();
    const Rect spot = Rect::around(littleToe, {6, 6});
    const Image before = bareShot(game);

    takeTool(game, nails);
    // Two moves carry the brush from 300 above the toe to 200 below it. All 36 samples change, as
    // the whole stroke erases, yet the toe is not counted: neither end is near it.
    brushTo(littleToe + Point(0, 300));
    brushTo(littleToe - Point(0, 200));
    EXPECT_EQ(differingPixels(before, bareShot(game), spot, 12), 36);
    for (const Point& probe : nails.reveal.pointTable.subspan(1)) brushTo(probe);
    // The toe is the last probe left. 17 units away does not reach it, and 15 does.
    brushTo(littleToe + Point(0, 17));
    EXPECT_EQ(CurrentActivity, 5);
    brushTo(littleToe + Point(0, 15));
    EXPECT_EQ(CurrentActivity, 6);
}

// --- The shared counter and the home button ---

TEST_F(SpaTest, ASpaLeftEarlyOpensAgainAtThatStepAndTheOtherAtItsFirst) {
    struct Case {
        int left, step, entered;
        const char* tool;
    };
    // Coming back to the same spa goes on at the step that was left; entering the other starts at
    // 1, with that spa's first tool.
    for (const Case& visit : {Case{kBackSpa, 4, kBackSpa, "BackSpa_Towel.png"},
                              {kLegSpa, 4, kLegSpa, "LegSpa_3_7.png"},
                              {kBackSpa, 4, kLegSpa, "BackSpa_Shower.png"},
                              {kLegSpa, 7, kBackSpa, "BackSpa_Soap_Small_2.png"},
                              {kLegSpa, 3, kBackSpa, "BackSpa_Soap_Small_2.png"}}) {
        SCOPED_TRACE(fmt::format("{} at step {}, then {}", visit.left, visit.step, visit.entered));
        open(visit.left, visit.step);
        leaveByHome(game);
        enterLevel(game, visit.entered);
        game.wait(3s);
        EXPECT_TRUE(game.shows(visit.tool));
        EXPECT_EQ(CurrentActivity, visit.left == visit.entered ? visit.step : 1);
        leaveByHome(game);
    }
    enterLevel(game, kLegSpa);
    playLegSpa(game);
}

TEST_F(SpaTest, HomeWinsOverTheStepChange) {
    // The delays lie soon after the step is counted and close round 2 seconds, where home and the
    // step change compete.
    for (const Seconds delay : {0.1s, 1.8s, 1.9s, 2.0s, 2.1s}) {
        SCOPED_TRACE(delay.count());
        touchEveryProbe(game, open(kLegSpa, 3));
        game.wait(delay);
        // Counted after the wait and before home is pressed, so a spa screen that the step change
        // has opened by then is part of the number.
        const int spaScreens = game.count("screen LegSpaView");
        leaveByHome(game);
        game.wait(4s);
        EXPECT_EQ(game.screen(), "LevelScreen");
        EXPECT_EQ(game.count("screen LegSpaView"), spaScreens);
        EXPECT_EQ(game.count("sound Use it carefully.mp3"), 0);
        EXPECT_EQ(CurrentActivity, 4);
    }
}

TEST_F(SpaTest, NoVoiceStartsOnTheWayHome) {
    struct Case {
        int level;
        Seconds justBefore;
        const char* voice;
    };
    for (const Case& spa : {Case{kBackSpa, 0.3s, "she is very tired"}, Case{kLegSpa, 3.8s, "fill the tub"}}) {
        open(spa.level, 1);
        game.wait(spa.justBefore);
        leaveByHome(game);
        EXPECT_EQ(game.count(spa.voice), 0) << spa.voice;
    }
}

// --- Holding a tool ---

TEST_F(SpaTest, SoapIsBigInTheHandAndCannotBeTakenOnItsWay) {
    const SpaStep& step = open(kBackSpa, 1);
    game.wait(1.8s);
    game.tap(squeezed(step.tool.home));
    EXPECT_EQ(game.count("sound sponge rub.mp3"), 0);

    takeTool(game, step);
    wiggle(game, {800, 300}, 2);
    EXPECT_TRUE(game.shows(step.tool.heldFile));
    EXPECT_FALSE(game.shows(kHome) || game.shows(kHint));
    EXPECT_THAT(game.loopingSounds(), ElementsAre("sponge rub.mp3"));

    game.up();
    // Caught at once after the release, the soap is on its way back and is not taken, so no loop
    // starts.
    game.down(centreOf(game, step.tool.heldFile));
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
    game.wait(0.8s);
    EXPECT_EQ(nodeOf(game, step.tool.file)->position(), step.tool.home);
    EXPECT_TRUE(game.shows(kHome) && game.shows(kHint));
}

TEST_F(SpaTest, ABackToolTakenBeforeTheFirstHintKeepsTheHintAwayUntilItIsLetGo) {
    for (const int number : {5, 6}) {
        SCOPED_TRACE(number);
        const SpaStep& step = open(kBackSpa, number);
        takeTool(game, step);
        wiggle(game, {800, 300}, 2);
        game.wait(2.5s);
        EXPECT_FALSE(game.shows(kHint));
        game.up();
        EXPECT_TRUE(game.waitUntil([&] { return game.shows(kHint); }, 1s));
    }
}

TEST_F(SpaTest, ASecondFingerNeitherMovesNorDropsTheToolButCanGoHome) {
    const SpaStep& step = open(kBackSpa, 4);
    input().setMultiTouch(true);
    const Point home = centreOf(game, kHome);
    takeTool(game, step);
    const Point held = nodeOf(game, step.tool.file)->position();
    game.down(squeezed(held), 1);
    game.move({300, 300}, 1);
    game.up(1);
    game.wait(0.2s);
    EXPECT_EQ(nodeOf(game, step.tool.file)->position(), held);
    EXPECT_THAT(game.loopingSounds(), ElementsAre("towel.mp3"));

    game.down(home, 1);
    waitForScreen(game, "LevelScreen");
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
}

TEST_F(SpaTest, ALostReleaseSendsThePetalBackWithTheNextTouch) {
    open(kLegSpa, 2);
    game.down(centreOf(game, "RosePlate.png"));
    game.move({800, 700});
    // Finger 0 goes down again with no release in between. The petal has to be back on the plate
    // for 5 more to be carried: with one lost, 4 would land and the step would stay at 2.
    game.tap({100, 100});
    for (int petal = 0; petal < 5; ++petal) carryPetal(game, kOnWater);
    EXPECT_EQ(CurrentActivity, 3);
}

TEST_F(SpaTest, TheHandCaughtOnItsWayHomeStillEndsThere) {
    const SpaStep& step = open(kLegSpa, 7);
    takeTool(game, step);
    game.move({60, 300});
    game.up();
    tapPicture(game, step.tool.file);
    // One tap sound for the first taking and one for the catch show that the hand was caught in
    // flight.
    EXPECT_EQ(game.count("sound main panel tap.mp3"), 2);
    game.wait(1s);
    EXPECT_LT(distance(nodeOf(game, step.tool.file)->position(), step.tool.home), 0.1f);
}

TEST_F(SpaTest, TheHandCaughtOnItsWayHomeStaysUnderTheFingerAndKeepsTheHintAway) {
    const SpaStep& step = open(kLegSpa, 7);
    takeTool(game, step);
    game.move({500, 350});
    game.up();
    game.wait(0.05s);
    // The finger goes down at the spot where the hand is at this moment; half a second later the
    // way home must not have pulled it on.
    const Point caught = centreOf(game, step.tool.file);
    game.down(caught);
    game.wait(0.5s);
    EXPECT_LT(distance(centreOf(game, step.tool.file), caught), 1.f) << "the hand slipped away from the finger";
    EXPECT_FALSE(game.shows(kHint));
    wiggle(game, {500, 350}, 254);
    ASSERT_EQ(game.count("sound Wow.mp3"), 1);
    EXPECT_FALSE(game.waitUntil([&] { return game.shows(kHint); }, 5s));
}

// --- Sounds ---

TEST_F(SpaTest, TheBackShowerRunsUntilItsStepIsDone) {
    const SpaStep& step = open(kBackSpa, 3);
    takeTool(game, step);
    // Two loops whose names differ in the first letter's case. The one in lower case ends with the
    // hold, the other with the step.
    EXPECT_THAT(game.loopingSounds(), UnorderedElementsAre("Shower.mp3", "shower.mp3"));
    game.up();
    EXPECT_THAT(game.loopingSounds(), ElementsAre("Shower.mp3"));
    touchEveryProbe(game, step);
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
    EXPECT_TRUE(game.isPlaying("Wow, cool water.mp3"));
}

TEST_F(SpaTest, TheRazorSoundsAtMostEverySecondAndAHalfAndOnlyWhileItMovesOverTheLegs) {
    takeTool(game, open(kLegSpa, 4));
    wiggle(game, {480, 300}, 120);
    EXPECT_EQ(game.count("sound razor .mp3"), 2);
    wiggle(game, {900, 300}, 1);
    EXPECT_FALSE(game.isPlaying("razor .mp3"));
    wiggle(game, {480, 300}, 1);
    EXPECT_TRUE(game.isPlaying("razor .mp3"));
    wiggle(game, {480, 300}, 1);
    EXPECT_FALSE(game.isPlaying("razor .mp3")) << "a finger that stays where it is does not rub";
}

// --- The steps that count moves ---

TEST_F(SpaTest, AHundredMovesOverTheTubFillItFromTheBottom) {
    enterLevel(game, kLegSpa);
    const SpaStep& step = legSpaSteps().front();
    const Image empty = bareShot(game);
    takeTool(game, step);
    // These 30 moves beside the tub do not count: 50 + 49 leave the step open and one more ends
    // it. At 50 of 100 the opacity is 127, half of 255 cut to a whole number.
    wiggle(game, {391, 400}, 30);
    wiggle(game, kOverTub, 50);
    game.up();
    const Image half = bareShot(game);
    // The lower box has changed throughout and the one 26 units higher not at all, so the water
    // rises from the bottom.
    EXPECT_EQ(differingPixels(empty, half, {300, 270, 10, 10}, 12), 100);
    EXPECT_EQ(differingPixels(empty, half, {300, 296, 10, 10}, 2), 0);
    EXPECT_EQ(nodeOf(game, "LegSpa_1_9.png")->opacity(), 127);

    takeTool(game, step);
    wiggle(game, kOverTub, 49);
    EXPECT_THAT(game.loopingSounds(), ElementsAre("shower.mp3"));
    wiggle(game, kOverTub, 1);
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
    EXPECT_EQ(CurrentActivity, 2);
}

TEST_F(SpaTest, APetalLandsOnItsRingsAsSoonAsItIsOverTheWater) {
    open(kLegSpa, 2);
    const auto placesOf = [&](const char* file) {
        std::vector<Point> places;
        for (const Shown& shown : game.findAll(file)) places.push_back(shown.node->position());
        return places;
    };
    carryPetal(game, {800, 700});
    EXPECT_EQ(placesOf("RosePlate.png").size(), 5u);

    game.down(centreOf(game, "RosePlate.png"));
    // Read while the petal is held, because the rings are gone once it has landed. The petal lands
    // during the move, before the finger is lifted.
    const std::vector<Point> rings = placesOf("Round_Indication.png");
    EXPECT_THAT(rings, ElementsAre(Point(513, 324), Point(647, 368)));
    game.move(squeezed(kOnWater));
    EXPECT_EQ(placesOf("RoseTub.png"), rings);
    EXPECT_FALSE(game.shows("Round_Indication.png"));
    game.up();
    EXPECT_EQ(placesOf("RosePlate.png").size(), 4u);
}

TEST_F(SpaTest, OnlyMovesOverTheCoatRubItOff) {
    struct Case {
        int level, step, moves;
        const char* praise;
    };
    for (const Case& spa : {Case{kBackSpa, 6, 126, "sound she feels good"}, Case{kLegSpa, 7, 254, "sound Wow.mp3"}}) {
        SCOPED_TRACE(spa.level);
        const SpaStep& step = open(spa.level, spa.step);
        takeTool(game, step);
        wiggle(game, {900, 350}, 20);
        wiggle(game, {500, 350}, spa.moves - 1);
        EXPECT_EQ(game.count(spa.praise), 0);
        // spa.moves - 1 is odd, so the wiggle before ends on 350. Another move to 350 would stay
        // in place; 360 makes it a real move, and the last one needed.
        wiggle(game, {500, 360}, 1);
        EXPECT_EQ(game.count(spa.praise), 1);

        game.up();
        game.wait(5s);
        for (const Point& hand : {step.tool.home, Point(500, 360)}) game.drag(squeezed(hand), squeezed({500, 300}));
        EXPECT_EQ(game.count(spa.praise), 1) << "the level ends once";
        EXPECT_FALSE(game.waitUntil([&] { return game.shows(kHint); }, 5s)) << "and shows the way no more";
    }
}

}  // namespace
}  // namespace zv::spa
