/*
 * Plays the phone chat of level 1 through taps and judges it by the driver's trace of sounds, by
 * counts of them and by the animations of the two skeletal figures. The fixture's helpers send
 * lines, read both animations and look up when a sound began. Timing matters throughout, because a
 * line can be sent only while its button shows.
 */
#include "engine/skeleton/SkeletalFigure.hpp"
#include "support/Playing.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace {

constexpr Point kGirlSend = squeezed({443, 610});
constexpr Point kBoySend = squeezed({958, 610});

class PhoneChatTest : public GameTest {
protected:
    // Waits for the button before each tap, since a tap made while it is hidden would send nothing
    // and leave the count of lines short.
    void sendLines(int count) {
        for (int line = 0; line < count; ++line) {
            game.waitUntil([this] { return game.shows("PV_Send_Btn.png"); });
            tapPicture(game, "PV_Send_Btn.png");
        }
    }

    /// The bride's, then the groom's.
    std::vector<std::string> animations() {
        std::vector<std::string> names;
        game.layer<Node>()->forEachInDrawingOrder([&](Node& node) {
            if (auto* figure = dynamic_cast<SkeletalFigure*>(&node)) names.push_back(figure->currentAnimation(1));
        });
        return names;
    }

    // Takes the first trace entry that ends with the text and reads the time from the number the
    // entry begins with. A missing entry gives -1, so two missing ones differ by 0 and still fail
    // the spacing checks.
    double timeOf(const std::string& text) {
        const auto line =
            std::ranges::find_if(game.trace(), [&](const std::string& entry) { return entry.ends_with(text); });
        return line == game.trace().end() ? -1 : std::stod(*line);
    }
};

TEST_F(PhoneChatTest, PlaysToTheEnd) {
    enterLevel(game, 1);
    playPhoneChat(game);
}

TEST_F(PhoneChatTest, TapsCannotRunAheadOfTheScript) {
    game.level(1);
    tapPicture(game, "Level.png");
    game.tap(kGirlSend);
    game.wait(1.2s);
    game.tap(kBoySend);
    EXPECT_EQ(game.count("sound main panel tap.mp3"), 0);

    game.tap(kGirlSend);
    game.tap(kGirlSend);
    game.tap(kBoySend);
    game.wait(5s);
    EXPECT_EQ(game.count("sound Hi dear how are you_.mp3"), 1);
    EXPECT_EQ(game.count("sound Was thinking"), 0);
}

TEST_F(PhoneChatTest, OnlyTheSpeakerTalksAndTheOtherGoesOnIdling) {
    using testing::ElementsAre, testing::StartsWith;
    game.level(1);
    game.wait(0.5s);
    EXPECT_THAT(animations(), ElementsAre("Lipsing_girl", StartsWith("Phone_Idle")));
    sendLines(1);
    game.wait(0.5s);
    EXPECT_THAT(animations(), ElementsAre(StartsWith("Idle"), "Phone_View_Lipsing_2"));

    game.wait(60s);
    EXPECT_TRUE(game.waitUntil([this] { return animations()[0] == "Idle_EB"; }));
    EXPECT_TRUE(game.waitUntil([this] { return animations()[1] == "Phone_Idle_EB"; }));
}

TEST_F(PhoneChatTest, ALineOfThreeClipsSpacesThemOut) {
    game.level(1);
    sendLines(19);
    const double start = timeOf("please change it.mp3");
    EXPECT_NEAR(timeOf("sound My turn.mp3") - start, 5.04, 0.04);
    EXPECT_NEAR(timeOf("Tell me you want me to change anything in me_.mp3") - start, 6.29, 0.04);
}

TEST_F(PhoneChatTest, HomeInMidLineSilencesTheClipsStillToCome) {
    game.level(1);
    sendLines(18);
    game.wait(4.35s);
    leaveByHome(game);
    // Gives a clip that is still scheduled time to sound, so that the count of 0 means something.
    game.wait(3s);
    EXPECT_EQ(game.count("sound My turn.mp3"), 0);
}

}  // namespace
}  // namespace zv
