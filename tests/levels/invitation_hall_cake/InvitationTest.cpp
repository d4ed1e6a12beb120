/*
 * Plays the invitation-card level with scripted taps and drags, and judges it by the pictures
 * shown, the sounds counted and the state of the sticker nodes. The fixture's helpers build on
 * each other: a sticker is added by a tap in the tray, so the level must be loaded and the tray
 * opened first. Sounds are mostly counted as a difference from a number taken before the action.
 * The waits are part of what is tested, because a tap during a spoken prompt is ignored and a
 * panel needs time to come in.
 */
#include <fmt/core.h>

#include "engine/input/InputDispatcher.hpp"
#include "engine/scene/Picture.hpp"
#include "support/Playing.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace {

constexpr Point kEmptyDesk = squeezed({500, 40});
// The window point of Point(592, 383), where a new sticker is put. Touches go to squeezed points,
// while a Picture's position is compared with the plain one.
constexpr Point kNewStickerPlace = squeezed({592, 383});
constexpr const char* kEditPanel = "ZoomInOut_Panel.png";

class InvitationTest : public GameTest {
protected:
    // The default wait just outlasts a prompt of 3 s, so the next tap is taken. A shorter one is
    // for tests that tap into the prompt on purpose.
    void tapAndWait(const std::string& file, Seconds time = 3.1s) {
        tapPicture(game, file);
        game.wait(time);
    }
    void chooseDesign() { tapAndWait("Invitation_SideButton_1.png"); }
    void chooseText() { tapAndWait("Invitation_SideButton_2.png"); }
    void openTray() { tapAndWait("Invitation_SideButton_3.png"); }

    // The thumbnail must be on the page that the tray shows. If the card already has a copy of the
    // sticker, the last match is the one just added.
    Picture* addSticker(int number) {
        tapAndWait(fmt::format("Invitation_Thumb_2_{}.png", number));
        return static_cast<Picture*>(game.findAll(fmt::format("Invitation_Used_2_{}.png", number)).back().node);
    }
    Picture* startWithSticker() {
        game.level(4);
        openTray();
        return addSticker(3);
    }
    // With no time this is a plain tap, enough for the tools that mirror, delete, lock and unlock.
    // For those that turn and zoom, the time sets how far they go.
    void holdTool(int number, Seconds time = 0s) {
        game.down(centreOf(game, fmt::format("ZoomInOut_{}.png", number)));
        game.wait(time);
        game.up();
    }

    // Tries all thirty files in turn, so the result is in ascending order, and empty while the
    // tray is away.
    std::vector<int> thumbnailsShown() const {
        std::vector<int> numbers;
        for (int number = 1; number <= 30; ++number) {
            if (game.shows(fmt::format("Invitation_Thumb_2_{}.png", number))) numbers.push_back(number);
        }
        return numbers;
    }
};

using testing::ElementsAre;

TEST_F(InvitationTest, PlaysToTheEnd) {
    enterLevel(game, 4);
    playInvitation(game);
}

TEST_F(InvitationTest, EachDesignAndTextTapShowsTheNextOfFiveWithABurst) {
    const auto choose = [this](const char* button, const std::string& shown) {
        // Counted before the tap, so that the check below allows exactly one burst for this tap.
        const int before = game.count("sound ToolCompletion.mp3");
        tapAndWait(button);
        EXPECT_TRUE(game.shows(shown)) << shown;
        EXPECT_EQ(game.count("sound ToolCompletion.mp3") - before, 1) << shown;
    };
    game.level(4);
    EXPECT_FALSE(game.shows("Invitation_Text_1.png"));
    choose("Invitation_SideButton_2.png", "Invitation_Text_1.png");

    // The text keeps to the side of the card that its design leaves clear.
    const struct {
        int design;
        float textX;
    } designs[] = {{2, 641}, {3, 391}, {4, 641}, {5, 391}, {1, 641}, {2, 641}};
    // The level opens on design 1, so the first tap gives 2. After 5 comes 1 again, and the sixth
    // tap shows that the round goes on from there.
    for (const auto& [design, textX] : designs) {
        choose("Invitation_SideButton_1.png", fmt::format("Invitation_Used_1_{}.png", design));
        EXPECT_NEAR(centreOf(game, "Invitation_Text_1.png").x, squeezed({textX, 377}).x, 1) << design;
    }
    for (const int text : {2, 3, 4, 5, 1, 2})
        choose("Invitation_SideButton_2.png", fmt::format("Invitation_Text_{}.png", text));
}

TEST_F(InvitationTest, ButtonsWaitForAPromptButHomeDoesNot) {
    game.level(4);
    // Leaves 0.2 s of the prompt to run. If the second tap counted, design 3 would show instead of
    // 2.
    tapAndWait("Invitation_SideButton_1.png", 2.8s);
    tapPicture(game, "Invitation_SideButton_1.png");
    EXPECT_TRUE(game.shows("Invitation_Used_1_2.png"));

    // The sticker button speaks no prompt, so its tray takes a tap at once.
    game.wait(0.3s);
    tapAndWait("Invitation_SideButton_3.png", 0.4s);
    tapAndWait("Invitation_Thumb_2_1.png", 0s);
    EXPECT_TRUE(game.shows("Invitation_Used_2_1.png"));
    // Home is tapped while the prompt of the sticker just added has barely begun.
    leaveByHome(game);
}

TEST_F(InvitationTest, CompletesOnceWhenTheLastOfTheThreeIsChosen) {
    constexpr const char* kDesign = "Invitation_SideButton_1.png";
    constexpr const char* kText = "Invitation_SideButton_2.png";
    constexpr const char* kTray = "Invitation_SideButton_3.png";
    constexpr const char* kSticker = "Invitation_Thumb_2_1.png";
    // The closing line waits for the prompt of the last choice.
    const struct {
        std::vector<const char*> taps;
        Seconds prompt;
    } orders[] = {{{kTray, kSticker, kText, kDesign}, 3s},
                  {{kTray, kSticker, kDesign, kText}, 3s},
                  {{kDesign, kText, kTray, kSticker}, 2s}};
    for (const auto& [taps, prompt] : orders) {
        const int lines = game.count("sound Wow Card");
        const int bursts = game.count("sound PhaseCompleted.mp3");
        game.level(4);
        // The earlier taps wait out their prompts. The last stops 0.1 s short, so for a 3 s prompt
        // the closing line is checked at 2.9 s, when it must be absent, and at 3.1 s, when it must
        // have begun. Comparing pointers is enough, since the list holds copies of the four
        // constants.
        for (const char* button : taps) tapAndWait(button, button == taps.back() ? prompt - 0.1s : 3.1s);
        EXPECT_EQ(game.count("sound Wow Card"), lines) << taps.back();

        game.wait(0.2s);
        EXPECT_EQ(game.count("sound Wow Card"), lines + 1) << taps.back();
        game.wait(1s);
        EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), bursts + 1) << taps.back();

        // A further choice on the finished card must bring neither the line nor the burst again.
        game.tap(kEmptyDesk);
        tapAndWait(kDesign);
        EXPECT_EQ(game.count("sound Wow Card"), lines + 1) << taps.back();
        EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), bursts + 1) << taps.back();
    }
}

TEST_F(InvitationTest, NoVoiceStartsOnTheWayOut) {
    game.level(4);
    leaveByHome(game);
    EXPECT_EQ(game.count("sound lets make a invitation card.mp3"), 0);
}

TEST_F(InvitationTest, TrayPagesToBothEndsAndOffersEverySticker) {
    game.level(4);
    openTray();
    // Already on the first page, so this tap must change nothing, or the thumbnails below would
    // not be found.
    tapAndWait("Invitation_Back.png", 0.5s);
    for (int number = 1; number <= 30; ++number) {
        EXPECT_EQ(addSticker(number)->position(), Point(592, 383));
        // A page holds four, so stickers 4, 8 and so on to 28 are each followed by a turn. The
        // seventh turn brings up the last page, with 29 and 30, and one more tap on Next must stay
        // there.
        if (number % 4 == 0) tapAndWait("Invitation_Next.png", 0.5s);
    }
    tapAndWait("Invitation_Next.png", 0.5s);
    EXPECT_THAT(thumbnailsShown(), ElementsAre(29, 30));
    tapAndWait("Invitation_Back.png", 0.5s);
    EXPECT_THAT(thumbnailsShown(), ElementsAre(25, 26, 27, 28));
}

TEST_F(InvitationTest, AThumbnailTappedDuringAPageTurnPlacesTheStickerThatShows) {
    // While the old frame folds away the new one waits, and then grows in.
    const struct {
        Seconds afterTheTurn;
        int sticker;
    } taps[] = {{0s, 1}, {0.15s, 1}, {0.3s, 5}};
    for (const auto& [afterTheTurn, sticker] : taps) {
        game.level(4);
        openTray();
        // Taken before the turn, because thumbnails 1 and 5 share this slot and either may be
        // there when the tap comes.
        const Point firstSlot = centreOf(game, "Invitation_Thumb_2_1.png");
        tapPicture(game, "Invitation_Next.png");
        game.wait(afterTheTurn);
        const int tapSounds = game.count("sound main panel tap.mp3");
        game.tap(firstSlot);
        game.wait(2.1s);
        EXPECT_TRUE(game.shows(fmt::format("Invitation_Used_2_{}.png", sticker))) << sticker;
        EXPECT_EQ(game.count("sound main panel tap.mp3") - tapSounds, 1);
        // The tap must not stop the turn, whichever page it fell on.
        EXPECT_THAT(thumbnailsShown(), ElementsAre(5, 6, 7, 8));
    }
}

TEST_F(InvitationTest, AStickerStaysOnTheCardAndTheLastOneHandledIsPickedFirst) {
    Picture* lower = startWithSticker();
    Picture* upper = addSticker(1);
    game.down(kNewStickerPlace);
    game.move(squeezed({300, 200}));
    // The finger ends off the card, so the sticker must stay at (300, 200), the last point on it.
    game.move(kEmptyDesk);
    game.up();
    EXPECT_LT(distance(upper->position(), {300, 200}), 1);

    game.drag(kNewStickerPlace, squeezed({310, 210}));
    // Both stickers lie under this point. The lower was handled last, so it is the one taken. Its
    // centre goes to the finger: had it kept its distance from where it was gripped, it would end
    // at (705, 505).
    game.drag(squeezed({305, 205}), squeezed({700, 500}));
    EXPECT_LT(distance(lower->position(), {700, 500}), 1);
    EXPECT_LT(distance(upper->position(), {300, 200}), 1);
}

TEST_F(InvitationTest, ToolsTurnAndZoomOnlyWhileHeld) {
    Picture* sticker = startWithSticker();
    holdTool(2, 0.25s);
    // The turn must have ended with the release, or this second would carry it far past 90
    // degrees.
    game.wait(1s);
    EXPECT_NEAR(sticker->rotation(), 90, 13);
    holdTool(1, 0.5s);
    EXPECT_NEAR(sticker->rotation(), -90, 13);
    // Longer than the zoom needs, so the scale must stop at exactly 2. The shrinking below takes
    // off 0.75 in half a second.
    holdTool(4, 1.2s);
    EXPECT_FLOAT_EQ(sticker->scale().x, 2);
    holdTool(5, 0.5s);
    EXPECT_NEAR(sticker->scale().x, 1.25, 0.06);
    holdTool(3);
    EXPECT_TRUE(sticker->isMirroredX());
}

TEST_F(InvitationTest, ALockedStickerCanOnlyBeSelectedAndUnlocked) {
    Picture* sticker = startWithSticker();
    holdTool(8);
    // Adding and deleting another sticker leaves none selected, so the locked one has to be
    // selected afresh.
    addSticker(1);
    holdTool(6);

    // Selects the locked sticker, but must not move it.
    game.drag(kNewStickerPlace, squeezed({300, 200}));
    game.wait(0.4s);
    for (const int tool : {1, 3, 4, 6}) holdTool(tool, 0.2s);
    // Stops the test if tool 6 has removed the sticker, since the lines below read through its
    // pointer.
    ASSERT_TRUE(game.shows("Invitation_Used_2_3.png"));
    EXPECT_EQ(sticker->position(), Point(592, 383));
    EXPECT_TRUE(sticker->rotation() == 0 && sticker->scale().x == 1 && !sticker->isMirroredX());

    holdTool(7);
    holdTool(6);
    EXPECT_FALSE(game.shows("Invitation_Used_2_3.png"));
}

TEST_F(InvitationTest, TheEditPanelComesBackOnlyForASelectedSticker) {
    const auto panelShowsAfterATap = [&] {
        game.tap(kEmptyDesk);
        game.wait(0.4s);
        return game.shows(kEditPanel);
    };
    startWithSticker();
    // Choosing a design puts away both the tray and the edit panel, but the sticker stays
    // selected.
    chooseDesign();
    EXPECT_FALSE(game.shows(kEditPanel));
    EXPECT_THAT(thumbnailsShown(), testing::IsEmpty());
    EXPECT_TRUE(panelShowsAfterATap());
    holdTool(6);
    EXPECT_FALSE(panelShowsAfterATap());
}

TEST_F(InvitationTest, DeletingWithASecondFingerEndsTheDrag) {
    startWithSticker();
    input().setMultiTouch(true);
    game.down(kNewStickerPlace);
    game.down(centreOf(game, "ZoomInOut_6.png"), 1);
    // The first finger is still down on the sticker that the second has just deleted.
    game.move(squeezed({400, 300}));
    EXPECT_FALSE(game.shows("Invitation_Used_2_3.png"));

    game.down(centreOf(game, "Invitation_Thumb_2_1.png"), 2);
    // The first finger moves on, but must not take hold of the new sticker, which appeared where
    // the old one was.
    game.move(squeezed({300, 200}));
    EXPECT_LT(distance(centreOf(game, "Invitation_Used_2_1.png"), kNewStickerPlace), 1);
}

}  // namespace
}  // namespace zv
