/*
 * Turns the steps of a test into taps and waits on a running game. A picture is found by its file
 * name and tapped at its centre, and a picture or screen that does not appear throws, so that no
 * later step runs against the wrong screen. The longer walks are built from these steps and pass
 * through stage(), which one observer for the whole process can take over.
 */
#include "support/Playing.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/storage/FileService.hpp"
#include "shell/host/AndroidJNI.hpp"

namespace zv {
namespace {

// There is a single slot: a second observer would replace the first, and the end of either empties
// it.
std::function<void(const std::string&)> stageObserver;

}  // namespace

Point centreOf(const Driver& game, const std::string& file) {
    const std::vector<Shown> found = game.findAll(file);
    if (found.empty()) throw std::runtime_error(file + " does not show");
    return found.back().box.centre();
}

void tapPicture(Driver& game, const std::string& file) {
    game.tap(centreOf(game, file));
}

void waitForScreen(Driver& game, const std::string& name) {
    if (!game.waitUntil([&] { return game.screen() == name; }))
        throw std::runtime_error(fmt::format("{} runs, and not {}", game.screen(), name));
}

void goToLevelSelection(Driver& game) {
    // The result can be ignored, because waitForScreen below throws if neither screen was reached.
    game.waitUntil([&] { return game.screen() == "MainScreen" || game.screen() == "LevelScreen"; });
    if (game.screen() == "MainScreen") {
        game.wait(3.2s);
        tapPicture(game, "MS_play_btn.png");
    }
    waitForScreen(game, "LevelScreen");
    game.wait(2s);
}

void enterLevel(Driver& game, int number) {
    goToLevelSelection(game);
    const std::string tile = fmt::format("LS_Level{}.png", number);
    // Tiles 1 to 6 share a page and the higher ones come after it. If tile 9 does not show, the
    // way is forwards; if tile 3 does not, it is back.
    if (!game.shows(tile)) tapPicture(game, number > 6 ? "LS_NextBtn.png" : "LS_PrevBtn.png");

    // A locked tile asks for a video, which raises this count, and the reward is then given in the
    // host's place. For an open tile the count stays and no reward is sent.
    const int videos = game.count("host showVideoAd");
    tapPicture(game, tile);
    if (game.count("host showVideoAd") > videos) AndroidJNI::getReward(1);
    waitForScreen(game, "Introduction_View");
    game.wait(1s);
    stage(game, fmt::format("story-{:02}", number));
    tapPicture(game, "IV_Skip.png");
    game.waitUntil([&] { return !game.screen().empty(); });
}

void leaveByHome(Driver& game) {
    // Counted beforehand, so that advertisements from earlier levels do not hide a missing one.
    const int advertisements = game.count("host showInterstitialAd");
    tapPicture(game, "Level.png");
    waitForScreen(game, "LevelScreen");
    EXPECT_EQ(game.count("host showInterstitialAd"), advertisements + 1);
    EXPECT_THAT(game.loopingSounds(), testing::IsEmpty());
}

StageObserver::StageObserver(std::function<void(const std::string&)> onStage) {
    stageObserver = std::move(onStage);
}

StageObserver::~StageObserver() {
    stageObserver = nullptr;
}

void stage(Driver& game, const std::string& name) {
    // The observer may throw, and so end a playthrough from inside its stage.
    if (stageObserver) return stageObserver(name);
    const char* directory = std::getenv("ZORVANELLE_SHOTS");
    if (!directory) return game.draw();
    std::filesystem::create_directories(directory);
    EXPECT_TRUE(game.shot().save(fmt::format("{}/{}.png", directory, name)));
}

Rgba pixelAt(const Image& image, Point point) {
    // Scales the point to the image and then flips y, since rows count from the top. With a 1024 x
    // 768 window and an image twice that size, (1024, 768) becomes (2048, 1536), which the clamps
    // bring to the last column and row 0.
    const Point pixel = point / windowSize() * Size(image.width, image.height);
    return image.at(std::clamp(static_cast<int>(pixel.x), 0, image.width - 1),
                    std::clamp(image.height - 1 - static_cast<int>(pixel.y), 0, image.height - 1));
}

Image savedPicture(const std::string& name) {
    files().finishWrites();
    return Image::decode(FileService::read(files().writablePath() + name));
}

// A directory in the place of the save's draft stops even the superuser.
void blockSaving(const std::string& name) {
    // A write under way might still have its draft there, and the directory could not take that
    // place.
    files().finishWrites();
    std::filesystem::create_directory(files().writablePath() + name + ".new");
}

bool isNear(Rgba actual, Rgba expected, int tolerance) {
    // The largest channel difference decides, not the sum: differences of 3, 3, 3 and 0 pass a
    // tolerance of 3.
    return std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b),
                     std::abs(actual.a - expected.a)}) <= tolerance;
}

void PrintTo(const Rgba& pixel, std::ostream* output) {
    *output << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace zv
