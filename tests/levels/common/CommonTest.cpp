#include "levels/common/PraiseVoice.hpp"
#include "levels/common/TouchHold.hpp"
#include "support/Stage.hpp"

namespace zv {
namespace {

using CommonTest = StageTest;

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

}  // namespace
}  // namespace zv
