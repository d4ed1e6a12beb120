/*
 * Plays short scripts through a Driver and checks the returned status, both streams, the trace and
 * the window's pixels. The tests go through play(), which builds a new Driver from a seed for each
 * script and gathers what it left behind in one Outcome, so a test can compare whole runs.
 */
#include "driver/Script.hpp"

#include <sstream>

#include "support/Playing.hpp"

namespace zv {
namespace {

using testing::HasSubstr;

struct Outcome {
    ScriptStatus status;
    std::string output, problems;
    std::vector<std::string> trace;
    std::vector<Rgba> pixels;
};

Outcome play(const std::string& text, std::uint32_t seed = 1) {
    Driver game({.seed = seed});
    std::istringstream script(text);
    std::ostringstream output, problems;
    const ScriptStatus status = playScript(game, script, output, problems);
    // Braced initialisers are evaluated from left to right, so the trace is copied before the shot
    // is taken.
    return {status, output.str(), problems.str(), game.trace(), game.shot().pixels};
}

TEST(Script, ListsAndEchoesAndFollowsTheTrace) {
    const Outcome outcome =
        play("list # the splash\n\nwait 1.1\nexpect screen MainScreen\nhost getReward 1\necho all  done\n");
    EXPECT_EQ(outcome.status, ScriptStatus::Finished);
    EXPECT_EQ(outcome.output, "picture 0.0 0.0 1024.0 768.0 255 Splash.png\nall  done\n");
    EXPECT_THAT(play("wait 1.1\nlist").output, HasSubstr("picture 0.0 0.0 1024.0 768.0 255 MS_bg.png\n"))
        << "the squeezed backdrop's edge is no negative zero";
}

TEST(Script, NamesTheLineThatFails) {
    // With nothing played in between, the same expectation passes once and then fails. The line is
    // counted from 1, and the echo after it must not run, which the empty output shows.
    const Outcome twice = play("expect SplashScreen\nexpect SplashScreen\necho not reached");
    EXPECT_EQ(twice.status, ScriptStatus::ExpectationFailed);
    EXPECT_THAT(twice.problems, HasSubstr("line 2"));
    EXPECT_EQ(twice.output, "");

    for (const char* line :
         {"dance", "tap 1", "tap 1 2 3", "wait soon", "wait -1", "down nan 3", "level 12", "host nobody"}) {
        const Outcome outcome = play(line);
        EXPECT_EQ(outcome.status, ScriptStatus::Unreadable) << line;
        EXPECT_THAT(outcome.problems, HasSubstr(line));
    }
}

TEST(Script, TheSeedAloneDecidesTraceAndPixels) {
    const std::string script = "wait 5\ntap 500 200\nwait 3";
    const Outcome first = play(script, 7);
    const Outcome again = play(script, 7);
    EXPECT_EQ(first.trace, again.trace);
    EXPECT_TRUE(first.pixels == again.pixels);
    // Without a seed that changes the picture, the two equalities above would also hold for a game
    // that ignores its seed.
    EXPECT_FALSE(first.pixels == play(script, 8).pixels);
}

}  // namespace
}  // namespace zv
