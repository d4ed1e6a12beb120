/*
 * Plays the invitation card level through: a design, a text and two stickers dragged into place,
 * then home. The praise and the completion sound are expected only after the second sticker.
 */
#include <fmt/core.h>

#include "support/Playing.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace {

void pressSideButton(Driver& game, int number) {
    tapPicture(game, fmt::format("Invitation_SideButton_{}.png", number));
    game.wait(3.1s);
}

void placeSticker(Driver& game, int number, Point to) {
    // The tap makes the sticker appear, and the wait lets it arrive before its centre is read for
    // the drag. Unlike items on the cake, it ends right under the finger.
    tapPicture(game, fmt::format("Invitation_Thumb_2_{}.png", number));
    game.wait(2.1s);
    const std::string sticker = fmt::format("Invitation_Used_2_{}.png", number);
    game.drag(centreOf(game, sticker), to);
    EXPECT_LT(distance(centreOf(game, sticker), to), 1);
}

}  // namespace

void playInvitation(Driver& game) {
    waitForScreen(game, "InvitationCardMakingView");
    game.wait(1s);
    EXPECT_TRUE(game.expect("sound lets make a invitation card.mp3"));
    stage(game, "04-plain-card");

    pressSideButton(game, 1);
    pressSideButton(game, 2);
    EXPECT_TRUE(game.shows("Invitation_Used_1_2.png") && game.shows("Invitation_Text_1.png"));
    stage(game, "04-design-and-text");

    pressSideButton(game, 3);
    // Paging forward and back leaves the same stickers in reach and must not count as work on the
    // card.
    tapPicture(game, "Invitation_Next.png");
    game.wait(0.5s);
    tapPicture(game, "Invitation_Back.png");
    game.wait(0.5s);
    EXPECT_FALSE(game.expect("sound Wow Card is ready"));
    placeSticker(game, 3, squeezed({790, 530}));
    stage(game, "04-stickers");

    placeSticker(game, 2, squeezed({500, 190}));
    EXPECT_TRUE(game.expect("sound Wow Card is ready it looks very nice.mp3"));
    EXPECT_TRUE(game.expect("sound PhaseCompleted.mp3"));
    stage(game, "04-complete");
    leaveByHome(game);
}

}  // namespace zv
