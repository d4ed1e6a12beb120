/*
 * Plays the face spa of level 11 with the tools of its panel, both as a player that other tests
 * can use and as a full playthrough. A tool is taken from its button, worked over the face until
 * its picture vanishes, and only then is the finger lifted. The playthrough treats the three mask
 * pages in turn and then the last page, checking the praise after each tool and the completion
 * sound at the end. The player keeps its own count of the page, so pages must be turned through
 * it.
 */
#include <fmt/core.h>

#include "levels/face_spa/FaceSpaPlayer.hpp"
#include "support/Playthroughs.hpp"

namespace zv::face {

// Leaves the finger down at the point. The caller goes on from there and must lift it.
void FaceSpaPlayer::take(const std::string& button, Point to) {
    game.wait(3s);
    game.down(centreOf(game, button));
    game.slide(squeezed(to), 60);
}

void FaceSpaPlayer::turnTo(int page) {
    // Turns one page at a time and counts along, so going from page 0 to 3 taps the next button
    // three times. The count starts at 0 and is not read from the game.
    for (; shownPage != page; shownPage += page > shownPage ? 1 : -1) {
        game.wait(3s);
        tapPicture(game, page > shownPage ? "next_dummy.png" : "prev_dummy.png");
        game.wait(0.5s);
    }
}

void FaceSpaPlayer::paint(const std::string& shot) {
    // From the middle of the bristles.
    constexpr Point kFinger{85, 57};
    // The finger comes down at 440 + 85 and 550 + 57, that is at (525, 607), which puts the
    // bristles at (440, 550).
    take(bowl(shownPage), Point{440, 550} + kFinger);
    sweepFace(kFinger, brush(shownPage), shot);
}

void FaceSpaPlayer::rinse(const std::string& shot) {
    take(kShowerButton, {660, 470});
    game.wait(1.5s);
    show(shot);
    EXPECT_TRUE(game.waitUntil([&] { return !game.shows("quimbrell_use_shower.png"); }, 5s));
    game.up();
}

void FaceSpaPlayer::dry(const std::string& shot) {
    take(kTowelButton, {400, 500});
    sweepFace({0, -50}, "quimbrell_use_towel.png", shot);
}

void FaceSpaPlayer::roll(Point circle, const std::string& shot) {
    // The roller is held off the finger, so for the left circle at (485, 452) the finger works at
    // (435, 362). It arrives 70 lower and slides up from there.
    const Point finger = circle - Point{50, 90};
    take(kRollerButton, finger - Point{0, 70});
    game.slide(squeezed(finger));
    show(shot);
    rubAt(finger, "quimbrell_use_roller.png");
    game.up();
}

void FaceSpaPlayer::steam(const std::string& shot) {
    take(kSteamerButton, kSteamingPoint);
    game.wait(2s);
    show(shot);
    // With the 2 s before the picture, the steamer is held for 4.1 s altogether.
    game.wait(2.1s);
    game.up();
}

void FaceSpaPlayer::rubAt(Point finger, const std::string& tool, int moves) {
    // The finger swings 6 to either side and stops as soon as the tool has gone. The limit on
    // moves keeps a tool that never leaves from hanging the test.
    for (int move = 0; move < moves && game.shows(tool); ++move)
        game.move(squeezed(finger + Point{move % 2 ? 6 : -6, 0}));
}

void FaceSpaPlayer::finishPage() {
    if (shownPage < 3) {
        paint();
        rinse();
        // The orange mask outlasts dirt that was half washed before.
        if (game.shows(mask(shownPage))) rinse();
    } else {
        roll(kLeftCircle);
        roll(kRightCircle);
        steam();
    }
    dry();
}

/// Row by row, and over again: a drop cannot always be wiped at the first pass.
void FaceSpaPlayer::sweepFace(Point fingerOffset, const std::string& tool, const std::string& shot) {
    constexpr int kRows = 7;
    // At most eight passes of seven rows, from height 550 down to 334. Rows alternate in
    // direction, and as seven is odd, row 7 starts on the side where row 6 ended, so the finger
    // moves straight up to begin the next pass.
    for (int row = 0; row < kRows * 8 && game.shows(tool); ++row) {
        const float y = 550 - 36 * (row % kRows);
        for (const float x : {row % 2 ? 630.f : 445.f, row % 2 ? 445.f : 630.f})
            game.slide(squeezed(Point{x, y} + fingerOffset), 10);
        if (row == 2) show(shot);
    }
    // Tells a finished tool from a sweep that ran out of its 56 rows.
    EXPECT_FALSE(game.shows(tool)) << tool;
    game.up();
}

void FaceSpaPlayer::show(const std::string& shot) {
    if (!shot.empty()) stage(game, "11-" + shot);
}

namespace {

struct Praises {
    const char *brush, *shower, *towel;
};

// Indexed by page, so the rows keep the order of kColours.
constexpr Praises kPraises[] = {
    {"HMM LOVE THIS MASK .mp3", "FEELING FRESH .mp3", "hmm wonderful .mp3"},
    {"AW THAT MASK IS GOOD .mp3", "FEELING FRESH .mp3", "VERY GOOD .mp3"},
    {"HMM LOVE THIS MASK .mp3", "AHA LOVE SHOWER .mp3", "I AM LOOKING BEAUTIFUL .mp3"},
};

void expectPraise(Driver& game, const char* voice) {
    game.wait(0.5s);
    EXPECT_TRUE(game.expect(voice)) << voice;
    // The tool's working sound loops, and it must have stopped once the tool has left the hand.
    EXPECT_THAT(game.loopingSounds(), testing::IsEmpty());
}

void playMask(Driver& game, FaceSpaPlayer& player, int page) {
    const std::string colour = kColours[page];
    player.turnTo(page);
    player.paint(colour + "-brush");
    expectPraise(game, kPraises[page].brush);
    stage(game, fmt::format("11-{}-mask", colour));

    player.rinse(colour + "-shower");
    expectPraise(game, kPraises[page].shower);
    EXPECT_FALSE(game.shows(FaceSpaPlayer::mask(page)));
    EXPECT_EQ(game.findAll(kDrop).size(), 17u);

    player.dry(colour + "-towel");
    expectPraise(game, kPraises[page].towel);
    EXPECT_FALSE(game.shows(kDrop));
}

void playLastPage(Driver& game, FaceSpaPlayer& player) {
    player.turnTo(3);
    player.roll(kLeftCircle, "roller");
    player.roll(kRightCircle);
    expectPraise(game, "sound wonderful.mp3");
    EXPECT_FALSE(game.shows("quimbrell_eye_dirt_left.png") || game.shows("quimbrell_eye_dirt_right.png"));

    player.steam("steamer");
    expectPraise(game, "AW MY FACE IS GLOWING .mp3");
    stage(game, "11-steam-drops");
    player.dry();
    expectPraise(game, "I LOOK BEAUTIFUL AFTER THE TREATMENT.mp3");
}

}  // namespace
}  // namespace zv::face

void zv::playFaceSpa(Driver& game) {
    // The count may not start at zero, so completion is judged by the difference: none after the
    // three masks, exactly one after the last page.
    const int completions = game.count("PhaseCompleted.mp3");
    game.wait(1.1s);
    EXPECT_TRUE(game.expect("She wants a spa treatment"));
    stage(game, "11-start");

    face::FaceSpaPlayer player(game);
    for (int page = 0; page < 3; ++page) face::playMask(game, player, page);
    EXPECT_EQ(game.count("PhaseCompleted.mp3"), completions);
    face::playLastPage(game, player);

    game.wait(1s);
    EXPECT_EQ(game.count("PhaseCompleted.mp3"), completions + 1);
    // No tool on the panel takes the pimples away.
    EXPECT_EQ(game.findAll("quimbrell__pimple.png").size(), 7u);
    stage(game, "11-complete");
    leaveByHome(game);
}
