/*
 * Plays the phone chat to its end, the girl's line and then the boy's for each entry of the two
 * scripts. hearOut follows a line while it is typed, until the send button shows, and
 * playPhoneChat taps that button to move on. Sounds and advertisements are compared with counts
 * taken at the start, so it also works in a game that has played before.
 */
#include <algorithm>

#include "levels/chat_proposal/ChatScript.hpp"
#include "support/Playing.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace {

/// The inside of each bubble, short of the portrait and the send button.
constexpr Rect kGirlBubble = {squeezed({-22, 0}).x, 556, 320, 212};
constexpr Rect kBoyBubble = {squeezed({545, 0}).x, 556, 290, 212};

Shown captionOf(const Driver& game) {
    const std::vector<Shown> all = game.list();
    const auto caption = std::ranges::find_if(all, &Shown::isCaption);
    return caption == all.end() ? Shown{} : *caption;
}

/// Waits for the line's end, and expects every letter to have been typed inside the bubble.
void hearOut(Driver& game, const ChatLine& line, const Rect& bubble) {
    SCOPED_TRACE(line.text);
    float lowest = bubble.top();
    ASSERT_TRUE(game.waitUntil([&] {
        // Checked at every poll, since the caption can reach lower while it is typed. Polls
        // without a caption are skipped: the empty Shown would count as a bottom edge of its own.
        if (const Shown caption = captionOf(game); caption.isCaption) lowest = std::min(lowest, caption.box.y);
        return game.shows("PV_Send_Btn.png");
    }));
    const Shown caption = captionOf(game);
    EXPECT_EQ(caption.name, line.text);
    EXPECT_GE(lowest, bubble.y);
    EXPECT_GE(caption.box.x, bubble.x);
    EXPECT_LE(caption.box.right(), bubble.right());
}

}  // namespace

void playPhoneChat(Driver& game) {
    const int bursts = game.count("sound PhaseCompleted.mp3");
    const int advertisements = game.count("host showInterstitialAd");
    for (int line = 0; line < kChatLines; ++line) {
        hearOut(game, kGirlScript[line], kGirlBubble);
        if (line == 11) stage(game, "01-bride-speaks");
        tapPicture(game, "PV_Send_Btn.png");
        hearOut(game, kBoyScript[line], kBoyBubble);
        if (line == 4) stage(game, "01-groom-speaks");
        // Stands before the tap, so even in the last round the phase sound may come only after the
        // last line is sent.
        EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), bursts);
        tapPicture(game, "PV_Send_Btn.png");
    }
    game.wait(1s);
    stage(game, "01-complete");
    EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), bursts + 1);
    waitForScreen(game, "LevelScreen");
    EXPECT_EQ(game.count("host showInterstitialAd"), advertisements + 1);
}

}  // namespace zv
