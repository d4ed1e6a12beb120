/*
 * Plays the face level by touch and judges it by what shows, what sounds and how pixels change.
 * One story test plays the level through, while the others open level 11 directly and let a shared
 * player object turn pages, take tools and rub with them. Many tests then drive the fingers
 * themselves to reach odd timings: a second touch, a cancelled touch, steam that ends on another
 * page. Sounds are counted over the whole test, so the order of steps decides which totals are
 * right.
 */
#include <random>

#include "engine/particles/ParticleEmitter.hpp"
#include "levels/face_spa/FaceSpaPlayer.hpp"
#include "shell/host/demoClass.hpp"
#include "support/Playthroughs.hpp"

namespace zv::face {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Pictures of the tools while they are in hand. The names that end in Button stand for the same
// tools on the panel, so a test can tell a tool that was taken from one that was put back.
constexpr const char* kShower = "quimbrell_use_shower.png";
constexpr const char* kTowel = "quimbrell_use_towel.png";
constexpr const char* kRoller = "quimbrell_use_roller.png";
constexpr const char* kSteamer = "quimbrell_use_steamer.png";

using FaceSpaStoryTest = GameTest;

// Uses the plain fixture, because enterLevel brings the game to level 11 itself and the SetUp
// below would already have opened it.
TEST_F(FaceSpaStoryTest, PlaysToTheEnd) {
    enterLevel(game, 11);
    playFaceSpa(game);
}

class FaceSpaTest : public GameTest {
protected:
    // Multi-touch is switched on before the level opens, since several tests put down a second
    // finger while the first holds a tool.
    void SetUp() override {
        demoClass::setMultiTouchOn(true);
        game.level(11);
    }

    // Gives 0 for a picture that is not shown, which also keeps back() off an empty list. With
    // several matches the last one counts.
    int opacityOf(const std::string& file) const { return game.shows(file) ? game.findAll(file).back().opacity : 0; }
    // Takes a new screenshot on each call, so a colour must be stored before a stroke to be
    // compared with the one after it. The point is in layer coordinates and is squeezed to the
    // screen.
    Rgba pixel(Point point) { return pixelAt(game.shot(), squeezed(point)); }
    // Asks for exactly one completion sound since the test began, so a second call later in a test
    // also proves that the level did not complete twice.
    bool completes() {
        game.wait(1.1s);
        return game.count("PhaseCompleted.mp3") == 1;
    }
    // Pages may come in any order, and the trace names the one that failed.
    void finishPages(std::initializer_list<int> pages) {
        for (const int page : pages) {
            SCOPED_TRACE(page);
            player.turnTo(page);
            player.finishPage();
        }
    }

    FaceSpaPlayer player{game};
};

TEST_F(FaceSpaTest, AMaskAppearsUnderTheBristlesAndGoesWithItsPage) {
    constexpr Point kLeftCheek{480, 405}, kRightCheek{596, 405};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(kColours[page]);
        const Rgba left = pixel(kLeftCheek), right = pixel(kRightCheek);
        // The bristles lie off the finger by (85, 57), so a finger at (565, 462) puts them on the
        // left cheek at (480, 405). The right cheek must keep its colour, or the mask would have
        // appeared as a whole.
        player.take(FaceSpaPlayer::bowl(page), kLeftCheek + Point{85, 57});
        game.up();
        EXPECT_FALSE(isNear(pixel(kLeftCheek), left, 12));
        EXPECT_THAT(pixel(kRightCheek), IsColour(right));

        // Leaving the page must take the mask away; for the last bowl this goes on to page 3,
        // which has none.
        player.turnTo(page + 1);
        EXPECT_THAT(pixel(kLeftCheek), IsColour(left));
    }
}

TEST_F(FaceSpaTest, ABrushPaintsOnlyWhereItsBristlesWent) {
    constexpr Point kBristles{85, 70};
    constexpr Point kRightCheek{596, 405};
    const Image before = game.shot();
    // Below her, round to her right, and onto her cheek from there.
    player.take(FaceSpaPlayer::bowl(0), {300, 120});
    for (const Point& to : {Point{900, 120}, Point{800, 420} + kBristles}) game.slide(squeezed(to), 60);
    game.slide(squeezed(kRightCheek + kBristles), 5);
    game.up();
    game.wait(0.5s);
    const Image after = game.shot();

    // The bristles came in from her right, along the cheek. Her blinking makes nothing bluer.
    const auto turnsBlue = [&](Point point) {
        // Blue minus red, compared before and after, measures a shift in hue. A pixel that goes
        // from red 220, blue 180 to red 150, blue 190 rises from -40 to 40, a change of 80, and
        // counts as painted.
        const auto blueness = [](Rgba pixel) { return pixel.b - pixel.r; };
        return blueness(pixelAt(after, squeezed(point))) - blueness(pixelAt(before, squeezed(point))) > 40;
    };
    EXPECT_TRUE(turnsBlue(kRightCheek));
    int streaked = 0;
    // Samples a grid of 49 by 25 points whose last column is x = 554, short of the right cheek at
    // 596. One blue point is enough to fail.
    for (float y = 300; y < 590; y += 6) {
        for (float x = 410; x < 560; x += 6) streaked += turnsBlue({x, y});
    }
    EXPECT_EQ(streaked, 0) << "paint to the left of where the bristles went";
}

TEST_F(FaceSpaTest, SheBlinksAndKeepsHerEyesShutUnderTheBrush) {
    // Both halves are needed: the closed eyes must show and the open ones must be gone.
    const auto shut = [&] { return game.shows("Character1_Eyes_2.png") && !game.shows("Character1_Eyes_1.png"); };
    // The three checks fall at 4.8, 5.1 and 5.4 s, so they pin one short blink at about five
    // seconds.
    game.wait(4.8s);
    EXPECT_FALSE(shut());
    game.wait(0.3s);
    EXPECT_TRUE(shut());
    game.wait(0.3s);
    EXPECT_FALSE(shut());

    player.take(FaceSpaPlayer::bowl(0), {600, 500});
    // Six seconds are longer than the wait for a blink, so a blink that opened her eyes under the
    // brush would be caught. The wait must run out, hence the false.
    EXPECT_FALSE(game.waitUntil([&] { return !shut(); }, 6s));
    // A cancelled touch has to end the stroke as a lift does: her eyes open and the home button is
    // back.
    game.cancel();
    EXPECT_FALSE(shut());
    EXPECT_TRUE(game.shows("Level.png"));
}

TEST_F(FaceSpaTest, APromptHoldsThePanelButNotTheChoiceOfTool) {
    tapPicture(game, FaceSpaPlayer::bowl(0));
    // Pressed while the bowl's prompt still plays, so the page must not turn. The shower can be
    // taken all the same, but its own line is not spoken over the first.
    tapPicture(game, "next_dummy.png");
    game.down(centreOf(game, kShowerButton));
    game.slide({300, 300});
    EXPECT_TRUE(game.shows(FaceSpaPlayer::bowl(0)));
    EXPECT_TRUE(game.shows(kShower));
    EXPECT_EQ(game.count("Wash it properly"), 0);
    game.up();

    EXPECT_EQ(opacityOf("prev_dummy.png"), 100);
    // Page 3 is the last, so asking for page 4 must leave the roller in view with the next arrow
    // dimmed to 100 and the previous one at full 255.
    player.turnTo(4);
    EXPECT_TRUE(game.shows(kRollerButton));
    EXPECT_EQ(opacityOf("next_dummy.png"), 100);
    EXPECT_EQ(opacityOf("prev_dummy.png"), 255);
}

TEST_F(FaceSpaTest, EachToolSaysWhatItIsForUntilItsWorkIsDone) {
    struct Prompt {
        int page;
        std::string button;
        const char* line;
    };
    const Prompt prompts[] = {
        {0, FaceSpaPlayer::bowl(0), "Apply the mask.mp3"},     {0, kShowerButton, "Wash it properly.mp3"},
        {1, FaceSpaPlayer::bowl(1), "Apply another mask.mp3"}, {2, FaceSpaPlayer::bowl(2), "Apply the mask.mp3"},
        {3, kRollerButton, "Remove the dark circles.mp3"},     {3, kSteamerButton, "Wow! Steam, feels amazing.mp3"},
    };
    for (const Prompt& prompt : prompts) {
        SCOPED_TRACE(prompt.button);
        player.turnTo(prompt.page);
        // Lets the line before it finish, as a prompt that is still playing would keep the next
        // one from being heard.
        game.wait(3s);
        tapPicture(game, prompt.button);
        EXPECT_TRUE(game.expect(prompt.line));
    }

    player.roll(kLeftCircle);
    player.roll(kRightCircle);
    game.wait(3s);
    // The line was already spoken above, so the test compares with the count so far and not with
    // zero.
    const int reminders = game.count("Remove the dark circles");
    tapPicture(game, kRollerButton);
    game.wait(2s);
    EXPECT_EQ(game.count("Remove the dark circles"), reminders);
}

TEST_F(FaceSpaTest, ATowelWaitsForWaterAndDryingABareFaceEarnsNothing) {
    // On a dry face the towel cannot be taken: neither its picture nor its prompt appears.
    player.take(kTowelButton, {538, 400});
    EXPECT_FALSE(game.shows(kTowel));
    EXPECT_EQ(game.count("Wipe it gently"), 0);
    game.up();

    // A short touch of water on the bare face is enough to enable the towel, whose button goes to
    // 255. Drying brings it back to 200, without a completion sound because no mask was involved.
    player.take(kShowerButton, {560, 450});
    game.up();
    EXPECT_EQ(opacityOf(kTowelButton), 255);
    game.wait(3s);
    tapPicture(game, kTowelButton);
    EXPECT_TRUE(game.expect("Wipe it gently.mp3"));
    player.dry();
    game.wait(0.1s);
    EXPECT_EQ(opacityOf(kTowelButton), 200);
    EXPECT_EQ(game.count("ToolCompletion.mp3"), 0);
}

// Where the finger is, the shower washes; so the water has to end there, and go no further.
TEST_F(FaceSpaTest, TheShowersWaterEndsAtTheFingerWhereItWashes) {
    constexpr Point kFinger{560, 440};
    const Image before = game.shot();
    player.take(kShowerButton, kFinger);
    // Gives the water time to fill its whole way before the picture is taken.
    game.wait(1s);
    const Image during = game.shot();

    Point source;
    game.layer<Node>()->forEachInDrawingOrder([&](Node& node) {
        const auto* emitter = dynamic_cast<ParticleEmitter*>(&node);
        if (emitter && emitter->file() == "shower_view1_particle.plist") source = emitter->position();
    });
    // A unit vector from the water's source to the finger. Along it, -20 is a point 20 short of
    // the finger and 35 a point 35 beyond it.
    const Point along = (kFinger - source) / distance(source, kFinger);
    const auto wet = [&](float beyondFinger) {
        const Point at = squeezed(kFinger + along * beyondFinger);
        // Drops leave gaps between them, so nine points around the spot are compared and one that
        // differs by more than 16 makes it wet.
        for (const float dx : {-2.f, 0.f, 2.f}) {
            for (const float dy : {-2.f, 0.f, 2.f}) {
                if (!isNear(pixelAt(during, at + Point(dx, dy)), pixelAt(before, at + Point(dx, dy)), 16)) return true;
            }
        }
        return false;
    };
    // Nothing is checked between 0 and 35, which leaves room for the soft edge of the spray.
    for (const float way : {-150.f, -80.f, -20.f, 0.f}) EXPECT_TRUE(wet(way)) << way;
    for (const float way : {35.f, 55.f, 80.f}) EXPECT_FALSE(wet(way)) << way;
    stage(game, "11-shower-reach");
}

TEST_F(FaceSpaTest, MovesOverHerHeadWashAMaskOffAndOnlyTheOrangeOneCountsUnfinished) {
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(kColours[page]);
        player.turnTo(page);
        player.take(FaceSpaPlayer::bowl(page), {600, 480});
        game.up();
        player.take(kShowerButton, {540, 490});
        // Twenty moves here leave the mask at 255, while at y = 520 each move takes one off: 255 -
        // 245 = 10. The single move after that removes the mask instead of leaving it at 9.
        player.rubAt({540, 490}, kShower, 20);
        EXPECT_EQ(opacityOf(FaceSpaPlayer::mask(page)), 255);
        player.rubAt({540, 520}, kShower, 245);
        EXPECT_EQ(opacityOf(FaceSpaPlayer::mask(page)), 10);
        player.rubAt({540, 520}, kShower, 1);
        game.up();
        EXPECT_FALSE(game.shows(FaceSpaPlayer::mask(page)));
        EXPECT_EQ(game.count("ToolCompletion.mp3"), page == 2 ? 1 : 0);
    }
    EXPECT_EQ(opacityOf("quimbrell_dirty-mask.png"), 255);
}

TEST_F(FaceSpaTest, HalfWashedDirtGoesFirstAndTakesAnyMaskButTheOrangeOneWithIt) {
    constexpr const char* kDirt[] = {"quimbrell_dirty-mask.png", "quimbrell_dot_mask.png", "quimbrell_face_durt.png"};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(kColours[page]);
        player.turnTo(page);
        player.paint();
        // One second washes the dirt only partly. Painting again then makes the mask whole, so the
        // dirt has less left to lose and goes first in the rinse.
        player.take(kShowerButton, {660, 470});
        game.wait(1s);
        game.up();
        player.paint();
        player.rinse();
        EXPECT_FALSE(game.shows(kDirt[page]));
        EXPECT_EQ(game.shows(FaceSpaPlayer::mask(page)), page == 2);
        EXPECT_EQ(game.shows(kDrop), page != 2);
        EXPECT_TRUE(game.expect(page == 2 ? "AHA LOVE SHOWER" : "FEELING FRESH"));
    }
}

TEST_F(FaceSpaTest, SteamEndsFourSecondsAfterTheLastMoveOverTheFace) {
    player.turnTo(3);
    player.take(kSteamerButton, {200, 290});
    player.rubAt({538, 290}, kSteamer, 300);
    // Longer than the four seconds that steam lasts. Had the moves at this first point started it,
    // drops would show by the first check below.
    game.wait(5s);
    player.rubAt(kSteamingPoint, kSteamer, 300);
    game.up();
    game.wait(3.9s);
    EXPECT_FALSE(game.shows(kDrop));
    game.wait(0.2s);
    EXPECT_TRUE(game.shows(kDrop));
    EXPECT_EQ(opacityOf(kTowelButton), 255);
}

TEST_F(FaceSpaTest, SteamThatEndsOnAnotherPagePutsTheToolInHandBack) {
    player.turnTo(3);
    player.take(kSteamerButton, kSteamingPoint);
    game.up();
    player.turnTo(2);
    game.down(centreOf(game, kShowerButton));
    game.slide({300, 300});
    ASSERT_THAT(game.loopingSounds(), ElementsAre("Shower_spa.mp3"));
    // The steam begun on page 3 runs out within this second and takes the shower out of the hand,
    // its looping sound included, although the finger is still down.
    game.wait(1s);
    EXPECT_FALSE(game.shows(kShower));
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
    game.up();

    // The interrupted tool must not block anything: all four pages can still be finished.
    finishPages({2, 1, 0, 3});
    EXPECT_TRUE(completes());
}

TEST_F(FaceSpaTest, ASecondFingerOnThePanelPutsTheToolInHandBack) {
    for (const std::string& button : {FaceSpaPlayer::bowl(0), std::string("next_dummy.png")}) {
        player.take(kShowerButton, {300, 300});
        game.wait(2s);
        game.down(centreOf(game, button), 1);
        game.wait(0.5s);
        EXPECT_FALSE(game.shows(kShower));
        EXPECT_THAT(game.loopingSounds(), IsEmpty());
        game.up(1);
        game.up();
    }
    // Whether or not the second finger turned the page, the previous arrow leads to page 0, where
    // the bowl and the shower button must be back.
    tapPicture(game, "prev_dummy.png");
    game.wait(0.5s);
    EXPECT_TRUE(game.shows(FaceSpaPlayer::bowl(0)) && game.shows(kShowerButton));
}

TEST_F(FaceSpaTest, OnlyTheFingerThatTookAToolMovesItAndPutsItBack) {
    constexpr Point kLeftCheek{480, 405}, kRightCheek{596, 405};
    constexpr Point kBristles{85, 57};
    const Rgba left = pixel(kLeftCheek), right = pixel(kRightCheek);
    player.take(FaceSpaPlayer::bowl(0), {250, 300});
    const Rect held = game.findAll(FaceSpaPlayer::brush(0)).back().box;

    // This path would carry the bristles over both cheeks if the second finger could move the
    // brush.
    game.down(squeezed(kRightCheek + kBristles), 1);
    game.slide(squeezed(kLeftCheek + kBristles), 20, 1);
    EXPECT_EQ(game.findAll(FaceSpaPlayer::brush(0)).back().box.centre(), held.centre());
    EXPECT_THAT(pixel(kRightCheek), IsColour(right));
    EXPECT_THAT(pixel(kLeftCheek), IsColour(left));
    game.up(1);
    EXPECT_TRUE(game.shows(FaceSpaPlayer::brush(0)));

    game.slide(squeezed(kLeftCheek + kBristles), 60);
    EXPECT_FALSE(isNear(pixel(kLeftCheek), left, 12));
    game.up();
    EXPECT_FALSE(game.shows(FaceSpaPlayer::brush(0)));
}

TEST_F(FaceSpaTest, TheSteamLoopEndsWithTheSteamer) {
    player.turnTo(3);
    // The roller's timer runs out while the steamer is in hand.
    player.take(kRollerButton, kLeftCircle - Point{50, 90});
    player.rubAt(kLeftCircle - Point{50, 90}, kRoller);
    game.up();
    game.down(centreOf(game, kSteamerButton));
    game.slide({300, 200}, 4);
    EXPECT_THAT(game.loopingSounds(), ElementsAre("steam machine.mp3"));

    // A y below zero is off the screen. Leaving it puts the steamer back and stops its loop
    // without the finger being lifted.
    game.move({300, -5});
    EXPECT_FALSE(game.shows(kSteamer));
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
}

// The pink towel asks only that the mask was once complete, so it can be done before the shower; the shower's
// check then sets the last flag between two moves, while the finger rests.
TEST_F(FaceSpaTest, ALastToolDoneWhileTheFingerRestsCompletesTheLevelOnce) {
    finishPages({0, 2, 3});
    player.turnTo(1);
    player.paint();
    // Turning away and back removes the mask but keeps the record that it was complete, which is
    // what the towel needs.
    player.turnTo(2);
    player.turnTo(1);
    player.take(kShowerButton, {560, 450});
    game.up();
    player.dry();
    ASSERT_TRUE(game.expect("VERY GOOD"));

    player.paint();
    player.take(kShowerButton, {660, 470});
    // The finger stays still here, so only the passing of time can wash the mask off and finish
    // the level.
    ASSERT_TRUE(game.waitUntil([&] { return !game.shows(FaceSpaPlayer::mask(1)); }, 6s));
    EXPECT_TRUE(completes());
    EXPECT_TRUE(game.expect("FEELING FRESH"));
    game.up();

    // A later touch with a move gives the level a chance to complete again, and the count must
    // stay at one.
    game.down(squeezed({800, 300}));
    game.move(squeezed({810, 300}));
    EXPECT_TRUE(completes());
}

TEST_F(FaceSpaTest, DropsWipedWhileFadedShowAgainAfterTheNextShower) {
    player.paint();
    player.rinse();
    player.dry();
    player.take(kShowerButton, {560, 450});
    game.up();
    // All 17 drops must show, also those wiped away in the earlier drying.
    EXPECT_EQ(game.findAll(kDrop).size(), 17u);
}

TEST_F(FaceSpaTest, NoShowerStartsWhileTheLevelIsBeingLeft) {
    game.wait(1.85s);
    tapPicture(game, "Level.png");
    // The level is still on screen this soon after the tap on home, so the shower button can still
    // be pressed.
    game.wait(0.15s);
    tapPicture(game, kShowerButton);
    waitForScreen(game, "LevelScreen");
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
}

TEST_F(FaceSpaTest, TheHiddenHomeButtonWorksInTheMiddleOfAShower) {
    // Read before the shower is taken, because the home button is hidden while a tool is in hand.
    const Point home = centreOf(game, "Level.png");
    player.take(kShowerButton, {660, 470});
    game.down(home, 1);
    waitForScreen(game, "LevelScreen");
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
}

TEST_F(FaceSpaTest, StaysFinishableAfterTwoFingersHaveScribbled) {
    // A fixed seed makes the scribble the same on each run, so a failure can be repeated.
    std::mt19937 chance(11);
    const auto within = [&](int low, int high) {
        // The upper end is left out: within(20, 90) gives 20 to 89. The inner cast comes before
        // the sum because low can be -20, which would wrap around in unsigned arithmetic.
        return static_cast<float>(low + static_cast<int>(chance() % (high - low)));
    };
    for (int round = 0; round < 400; ++round) {
        const int finger = round % 2;
        // In the first two rounds the finger is not down yet. Later each finger is lifted only
        // just before its next press, so the other one stays down meanwhile.
        if (round > 1) game.up(finger);
        game.down({within(20, 90), within(130, 740)}, finger);
        for (int stroke = 0; stroke < 4; ++stroke) game.slide({within(380, 760), within(-20, 640)}, 25, finger);
        game.wait(0.5s * (chance() % 4));
    }
    game.up(0);
    game.up(1);
    EXPECT_THAT(game.loopingSounds(), IsEmpty());

    // Wherever the panel was left, this brings it to its first page.
    game.wait(5s);
    player.turnTo(3);
    finishPages({0, 1, 2, 3});
    EXPECT_TRUE(completes());
}

}  // namespace
}  // namespace zv::face
