/*
 * Plays the game through `Driver` and checks its trace and the renderer afterwards. One test
 * follows the scripted playthroughs level by level; the others let a `Toddler` send random input
 * from some point on and then ask it to find a way home. Two of these take something away first:
 * the assets of one kind, or a writable data directory.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/graphics/Renderer.hpp"
#include "engine/storage/FileService.hpp"
#include "support/Playing.hpp"
#include "support/Playthroughs.hpp"
#include "support/Toddler.hpp"

namespace zv {
namespace {

namespace fs = std::filesystem;

// The fallback serves only an unset variable: `atoi` turns text that does not begin with a number
// into 0.
int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

using WholeGameTest = GameTest;

}  // namespace

void PrintTo(const DrawKind& kind, std::ostream* output) {
    *output << fmt::format(
        "{{shader {}, blended {}, blend {}/{}, stencil {}, clipped {}, filtered {}, mipmapped {}, "
        "target {}, powers of two {}/{}}}",
        static_cast<int>(kind.shader), kind.blended, static_cast<int>(kind.blend.source),
        static_cast<int>(kind.blend.destination), static_cast<int>(kind.stencilRole), kind.clipped, kind.filtered,
        kind.mipmapped, static_cast<int>(kind.target), kind.powerOfTwoWide, kind.powerOfTwoHigh);
}

namespace {

TEST_F(WholeGameTest, PlaysFromTheSplashThroughAllElevenLevels) {
    // The splash prepares the kinds while it shows, and a kind that only a moment of an animation draws would
    // otherwise go unseen.
    waitForScreen(game, "MainScreen");
    game.drawEveryFrame();
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        playLevel(game, level);
        ASSERT_EQ(game.screen(), "LevelScreen");
    }
    EXPECT_EQ(game.count("host showVideoAd"), 3);
    EXPECT_THAT(renderer().unpreparedKinds(), testing::IsEmpty()) << "the splash prepares every kind of drawing";
}

/// Takes over at every stage of a level's playthrough in turn, so in each of its screens and popups.
/// ZORVANELLE_EVENTS (for each stage) and ZORVANELLE_SEED make a longer or another run.
class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothingAndLeavesAWayHome) {
    const int events = numberFromEnvironment("ZORVANELLE_EVENTS", 250);
    const std::uint32_t seed = numberFromEnvironment("ZORVANELLE_SEED", 1);
    int played = 0;
    // The number goes up until the playthrough ends without reaching that stage, or until a stage
    // has failed. A new `Driver` for each number lets each stage start from a fresh game.
    for (int stageNumber = 0; !HasFailure(); ++stageNumber) {
        Driver game({.seed = seed});
        std::string stageName;
        int toPass = stageNumber;
        // For stage 2 `toPass` runs 2, 1, 0, so the third name offered is the one that stops the
        // playthrough, and `stageName` is left holding it for the report.
        const auto isThisStage = [&](const std::string& name) {
            stageName = name;
            return toPass-- == 0;
        };
        if (!playLevelUntil(game, GetParam(), isThisStage)) break;

        // Seed 1, level 3 and stage 4 give 10304, so levels and stages do not share a sequence of
        // events while a level has fewer than 100 stages.
        Toddler toddler(game, seed * 10000 + GetParam() * 100 + stageNumber);
        toddler.play(events);
        EXPECT_TRUE(toddler.findWayHome()) << "stranded on " << game.screen();
        EXPECT_THAT(game.loopingSounds(), testing::IsEmpty());
        EXPECT_THAT(game.errors(), testing::IsEmpty());
        EXPECT_THAT(renderer().unpreparedKinds(), testing::IsEmpty());
        played += toddler.eventCount();
        if (!HasFailure()) continue;

        const std::string file = fmt::format("{}random-play-{}-{}", testing::TempDir(), stageName, seed);
        std::ofstream(file + ".txt") << toddler.script();
        EXPECT_TRUE(game.shot().save(file + ".png"));
        ADD_FAILURE() << "what was played from stage " << stageName << " on is in " << file << ".txt";
    }
    std::cout << played << " random events\n";
}

INSTANTIATE_TEST_SUITE_P(Level, RandomPlay, testing::Range(1, kLevelCount + 1), testing::PrintToStringParamName());

// One long run with ten times the events of a stage. It opens no level itself, so random input
// alone has to lead on from the splash.
TEST_F(WholeGameTest, RandomPlayFromTheSplashOnLeavesAWayHome) {
    Toddler toddler(game, numberFromEnvironment("ZORVANELLE_SEED", 1));
    toddler.play(10 * numberFromEnvironment("ZORVANELLE_EVENTS", 250));
    EXPECT_TRUE(toddler.findWayHome());
}

/// The game with every asset of one kind missing.
class MissingAssets : public testing::TestWithParam<std::string> {};

TEST_P(MissingAssets, AreNamedOnceAndEveryLevelCarriesOn) {
    const TemporaryDirectory assets;
    for (const auto& entry : fs::directory_iterator(Driver::defaultAssets())) {
        // Without the pictures that lead home there would be nothing to tap.
        const std::string name = entry.path().filename();
        const bool leadsHome = name == "Level.png" || name == "IV_Skip.png" || name == "MS_play_btn.png";
        // With "png" as the kind, pictures other than those three get no link and so are missing
        // from the directory that the game reads. Removing the directory removes the links and
        // leaves the real assets alone.
        if (leadsHome || !name.ends_with(GetParam())) fs::create_symlink(entry.path(), fs::path(assets.path()) / name);
    }
    Driver game({.assets = assets.path()});
    game.wait(3s);
    for (int level = 1; level <= kLevelCount; ++level) {
        game.level(level);
        Toddler toddler(game, level);
        toddler.play(200);
        game.draw();
        EXPECT_TRUE(toddler.findWayHome()) << level;
    }
    std::set<std::string> reported;
    for (const std::string& line : game.errors()) {
        EXPECT_THAT(line, testing::HasSubstr("." + GetParam() + ": "));
        // Cutting at the first space drops the time: a complaint at 3.00 and the same one at 9.50
        // leave the same text, and the second insertion fails.
        EXPECT_TRUE(reported.insert(line.substr(line.find(' '))).second) << line;
    }
    EXPECT_FALSE(reported.empty());
}

INSTANTIATE_TEST_SUITE_P(Kind, MissingAssets, testing::Values("png", "mp3", "plist", "json", "atlas", "ttf"),
                         [](const auto& kind) { return kind.param; });

TEST(WholeGame, CarriesOnWithoutAWritableDirectory) {
    // `/dev/null` is no directory, so nothing can be created below it and each attempt to write
    // there fails.
    Driver game({.data = "/dev/null/data"});
    // The levels that save pictures, and one that must be unlocked.
    for (const auto& [level, name] : {std::pair{2, "02-card-editor"},
                                      {3, "03-designer"},
                                      {7, "07-paper-stickers"},
                                      {8, "08-painted-shoe"},
                                      {9, "09-1-soap-before"}}) {
        ASSERT_TRUE(
            playLevelUntil(game, level, [wanted = name](const std::string& reached) { return reached == wanted; }));
        Toddler toddler(game, level);
        toddler.play(600);
        ASSERT_TRUE(toddler.findWayHome()) << level;
    }
    EXPECT_EQ(game.count(" saved "), 0);
    // `Each` also holds when there are no errors at all; the `Contains` below makes sure that a
    // picture did fail to save.
    EXPECT_THAT(game.errors(), testing::Each(testing::HasSubstr("/dev/null/data/")));
    EXPECT_THAT(game.errors(), testing::Contains(testing::HasSubstr(".png: cannot be saved")));
}

}  // namespace
}  // namespace zv
