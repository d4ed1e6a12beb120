/*
 * Plays both spas from whatever step CurrentActivity names to the end, and holds the finger
 * helpers that other spa tests use. A reveal step is played by taking its tool, moving it until
 * CurrentActivity rises, and lifting the finger; the screen is then replaced, and the next step
 * needs the new one. Points are given in the layer and squeezed before they go to the driver.
 * Steps are tried in ascending order, so each step played leads to the next.
 */
#include <fmt/core.h>

#include "SpaPlaying.hpp"
#include "support/Playthroughs.hpp"

namespace zv::spa {

void takeTool(Driver& game, const SpaStep& step) {
    ASSERT_TRUE(game.waitUntil([&] {
        const std::vector<Shown> tools = game.findAll(step.tool.file);
        return !tools.empty() && BusyNode::isIdle(tools.front().node);
    })) << step.tool.file;
    game.down(squeezed(step.tool.home));
}

void wiggle(Driver& game, Point point, int moves) {
    // The moves alternate between the point and 8 units above it, beginning at the point, so two
    // calls of one move each go to the same place.
    for (int move = 0; move < moves; ++move) game.move(squeezed(point + Point(0, move % 2 * 8)));
}

void carryPetal(Driver& game, Point to) {
    game.drag(centreOf(game, "RosePlate.png"), squeezed(to));
}

}  // namespace zv::spa

namespace zv {
namespace {

using namespace spa;

constexpr Rect kBack{370, 110, 350, 430};
constexpr Rect kLegs{370, 110, 220, 470};
constexpr Rect kToes{230, 175, 550, 140};

/// Sweeps the tool's working end to and fro over an area, from the top down, until the step is counted.
void sweep(Driver& game, const SpaStep& step, const Rect& area, float rowSpacing) {
    const int number = CurrentActivity;
    const auto slideTo = [&](float x, float y) { game.slide(squeezed(Point(x, y) - step.reveal.eraser.offset), 16); };
    float near = area.right();
    float far = area.x;
    // Each row starts at the side where the last one ended, since near and far change places. The
    // offset is taken off because the finger is not where the tool's working end is.
    for (float y = area.top(); y >= area.y && CurrentActivity == number; y -= rowSpacing) {
        slideTo(near, y);
        slideTo(far, y);
        std::swap(near, far);
    }
}

void waitForNextStep(Driver& game, const std::string& screen) {
    // The next step opens under the same screen name, so the empty name between the two has to be
    // seen first; otherwise the old screen would pass for the new.
    ASSERT_TRUE(game.waitUntil([&] { return game.screen().empty(); }, 4s)) << "the step has not ended";
    waitForScreen(game, screen);
}

/// Sweeps the upper and then the lower half of an area. `name` begins the names of the step's stages.
void playReveal(Driver& game, const SpaStep& step, const Rect& area, float rowSpacing, const std::string& name) {
    const int number = CurrentActivity;
    const std::string screen = game.screen();
    game.wait(2.6s);
    stage(game, name + "-before");
    takeTool(game, step);
    sweep(game, step, Rect::between({area.x, area.centre().y}, {area.right(), area.top()}), rowSpacing);
    stage(game, name + "-halfway");
    // The upper half alone must not finish the step; the lower half must.
    EXPECT_EQ(CurrentActivity, number) << name;
    sweep(game, step, Rect::between(area.origin(), {area.right(), area.centre().y}), rowSpacing);
    game.up();
    ASSERT_EQ(CurrentActivity, number + 1) << name;
    game.wait(0.6s);
    stage(game, name + "-done");
    waitForNextStep(game, screen);
    EXPECT_TRUE(game.expect(std::string("sound ") + step.prompts.front().file)) << name;
}

void fillTub(Driver& game) {
    game.wait(0.5s);
    stage(game, "10-1-tub-empty");
    takeTool(game, legSpaSteps()[0]);
    wiggle(game, kOverTub, 55);
    stage(game, "10-1-tub-filling");
    wiggle(game, kOverTub, 45);
    game.up();
    EXPECT_TRUE(game.expect("sound Cool water.mp3"));
    waitForNextStep(game, "LegSpaView");
}

void strewPetals(Driver& game) {
    for (int petal = 0; petal < 3; ++petal) carryPetal(game, kOnWater);
    game.down(centreOf(game, "RosePlate.png"));
    game.slide(squeezed({720, 330}));
    stage(game, "10-2-petals");
    game.slide(squeezed(kOnWater));
    game.up();
    carryPetal(game, kOnWater);
    // Three petals, one that pauses on the way and a last one make 5, and each leaves 2 in the
    // tub.
    EXPECT_EQ(game.findAll("RoseTub.png").size(), 10u);
    EXPECT_TRUE(game.expect("sound Smells good.mp3"));
    waitForNextStep(game, "LegSpaView");
}

void rubOff(Driver& game, const SpaStep& step, int moves, const std::string& name) {
    game.wait(2s);
    stage(game, name + "-before");
    takeTool(game, step);
    wiggle(game, {500, 350}, moves / 2);
    stage(game, name + "-halfway");
    wiggle(game, {500, 350}, moves / 2);
    game.up();
    EXPECT_TRUE(game.waitUntil([&] { return game.isPlaying("PhaseCompleted.mp3"); }, 3s));
    game.wait(0.8s);
    stage(game, name + "-complete");
    game.wait(1.5s);
}

}  // namespace

// Both go on from the step that an earlier visit has left.

void playBackSpa(Driver& game) {
    ASSERT_EQ(game.screen(), "BackSpaView");
    for (int number = 1; const char* name : {"soap", "shampoo", "shower", "towel", "mask"}) {
        // playReveal raises CurrentActivity by 1, so from the first match on each turn plays: a
        // visit left at 4 skips three steps and plays towel and mask.
        if (CurrentActivity == number)
            playReveal(game, backSpaSteps()[number - 1], kBack, 40, fmt::format("09-{}-{}", number, name));
        ++number;
    }
    rubOff(game, backSpaSteps().back(), 126, "09-6-hand");
    leaveByHome(game);
    EXPECT_EQ(CurrentActivity, 1);
}

void playLegSpa(Driver& game) {
    ASSERT_EQ(game.screen(), "LegSpaView");
    if (CurrentActivity == 1) fillTub(game);
    if (CurrentActivity == 2) strewPetals(game);
    if (CurrentActivity == 3) playReveal(game, legSpaSteps()[2], kLegs, 40, "10-3-cream");
    if (CurrentActivity == 4) playReveal(game, legSpaSteps()[3], kLegs, 40, "10-4-razor");
    if (CurrentActivity == 5) playReveal(game, legSpaSteps()[4], kToes, 20, "10-5-nails");
    if (CurrentActivity == 6) playReveal(game, legSpaSteps()[5], kLegs, 40, "10-6-pack");
    rubOff(game, legSpaSteps().back(), 254, "10-7-hand");
    leaveByHome(game);
    EXPECT_EQ(CurrentActivity, 1);
}

}  // namespace zv
