// Measures the game's frames, strokes, builds and memory against their budgets; see README.md beside this file.

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "Yardstick.hpp"
#include "engine/core/Time.hpp"
#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/PictureDecoder.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/storage/FileService.hpp"
#include "support/Playing.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace {

struct Figure {
    std::string name;
    double milliseconds;
    /// For a build: the time to decode the pictures it read, once, on one thread.
    double floor = 0;
};

/// Where a finger paints or rubs at a stage of a level. At a spa's stage it holds its tool already.
struct Surface {
    int level;
    const char* stage;
    Point middle;
    bool fingerIsDown = false;
};

constexpr Surface kSurfaces[] = {
    {2, "02-card-editor", {600, 480}},
    {3, "03-pencil-layer", {512, 450}},
    {7, "07-paper-brushes", {560, 450}},
    {8, "08-painted-shoe", {512, 400}},
    {9, "09-1-soap-halfway", {530, 480}, true},
    {9, "09-3-shower-halfway", {620, 480}, true},
    {9, "09-5-mask-halfway", {530, 480}, true},
    {10, "10-3-cream-halfway", {490, 480}, true},
    {10, "10-5-nails-halfway", {490, 330}, true},
    {11, "11-blue-brush", {590, 540}, true},
};

/// A button that answers every tap with something new.
struct TapTarget {
    int level;
    const char* stage;
    const char* button;
};

constexpr TapTarget kTapTargets[] = {
    {4, "04-design-and-text", "Invitation_SideButton_1.png"},
    {5, "05-complete", "wh_panel_button_11.png"},
    {6, "06-plain-cake", "Cake_deco_tool_1.png"},
};

double unitL = 0;
bool showAll = false;

void print(const Figure& figure, double budget) {
    const double units = figure.milliseconds / unitL;
    fmt::print("  {:<46} {:8.2f} ms {:7.2f} L   (at most {} L){}", figure.name, figure.milliseconds, units, budget,
               units > budget ? "  OVER" : "");
    if (figure.floor > 0) {
        const double times = figure.milliseconds / figure.floor;
        fmt::print("   decoding {:7.2f} ms, {:5.2f} times (at most 1.3){}", figure.floor, times,
                   times > 1.3 ? "  OVER" : "");
    }
    fmt::print("\n");
}

/// Reads and decodes the files as the workers do, but one after another on this thread; the best of three.
double decodingFloor(const std::vector<std::string>& pictures) {
    if (pictures.empty()) return 0;
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        best = std::min(best, millisecondsOf([&] {
                            for (const std::string& file : pictures) {
                                try {
                                    decodePicture(FileService::read(files().pathOf(file)), Threads::One);
                                } catch (const std::exception&) {
                                    // A missing or bad file costs the build nothing to decode either.
                                }
                            }
                        }));
    }
    return best;
}

void printSlowest(std::vector<Figure> figures, double budget) {
    std::ranges::sort(figures, std::greater(), &Figure::milliseconds);
    if (!showAll) figures.resize(std::min<std::size_t>(figures.size(), 6));
    for (const Figure& figure : figures) print(figure, budget);
}

/// A line of the kernel's account of this process, such as "VmRSS:".
double megabytes(const std::string& key) {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != key) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void playWholeGame(Driver& game) {
    game.draw();
    for (int level = 1; level <= kLevelCount; ++level) playLevel(game, level);
}

void playTo(Driver& game, int level, const std::string& wanted) {
    if (!playLevelUntil(game, level, [&](const std::string& name) { return name == wanted; }))
        throw std::runtime_error("there is no stage " + wanted);
}

/// All the work of a frame, but with time standing still, so that the stage stays as it is.
double frameTime(int runs = 31) {
    return medianMillisecondsOf(runs, [] {
        display().advance(0s);
        display().draw();
    });
}

/// The same, but each frame begun a sixtieth of a second after the one before, as the game draws them: by then the
/// software renderer's threads have gone to sleep, as they have when a build ends.
double frameTimeAtPace(int runs = 31) {
    std::vector<double> times(runs);
    auto next = std::chrono::steady_clock::now();
    for (double& time : times) {
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(kFrameTime);
        std::this_thread::sleep_until(next);
        time = millisecondsOf([] {
            display().advance(0s);
            display().draw();
        });
    }
    std::ranges::sort(times);
    return times[runs / 2];
}

void measureMemory() {
    const double bare = megabytes("VmRSS:");
    Driver game;
    playWholeGame(game);
    const double afterFirst = megabytes("VmRSS:");
    const double peak = megabytes("VmHWM:") - bare;
    fmt::print("\nMemory\n  peak of the whole playthrough, above bare GL   {:8.1f} MB   (at most 100){}\n", peak,
               peak > 100 ? "  OVER" : "");
    playWholeGame(game);
    const double growth = megabytes("VmRSS:") - afterFirst;
    fmt::print("  growth over a second playthrough               {:8.1f} MB   (at most 1){}\n", growth,
               growth > 1 ? "  OVER" : "");
}

void measureFramesAndBuilds() {
    std::vector<Figure> frames;
    std::vector<Figure> builds;
    double longestStep = 0;
    std::vector<std::string> picturesOfStep;
    std::vector<std::string> picturesOfLongest;
    Figure longestOfAll{"", 0};
    Driver game({.onStep = [&](Seconds took) {
        const double step = took.count() * 1000 + millisecondsToFinish();
        if (step > longestStep) {
            longestStep = step;
            picturesOfLongest = picturesOfStep;
        }
        picturesOfStep.clear();
    }});
    pictureCache().onRead = [&](const std::string& file) { picturesOfStep.push_back(file); };
    const StageObserver observer([&](const std::string& name) {
        frames.push_back({name, frameTime()});
        builds.push_back({"before " + name, std::exchange(longestStep, 0), decodingFloor(picturesOfLongest)});
        picturesOfLongest.clear();
        if (builds.back().milliseconds > longestOfAll.milliseconds) longestOfAll = builds.back();
    });
    game.wait(5s);
    stage(game, "00-main");
    goToLevelSelection(game);
    stage(game, "00-selection");
    playWholeGame(game);

    std::ranges::sort(frames, {}, &Figure::milliseconds);
    fmt::print("\nA frame\n");
    print({fmt::format("median over {} stages", frames.size()), frames[frames.size() / 2].milliseconds}, 1.3);
    printSlowest(frames, 2.5);
    fmt::print(
        "\nThe longest steps: building a screen or popup, or saving and handing over a picture (its file is\n"
        "written beside the frames)\n");
    printSlowest(builds, 40);
    fmt::print("  the longest of the whole playthrough ({:<18}) {:8.2f} ms   (at most 50 ms){}\n",
               longestOfAll.name.substr(7), longestOfAll.milliseconds, longestOfAll.milliseconds > 50 ? "  OVER" : "");
}

/// Each level in a game of its own that has only shown the splash, as a test or a replay opens it. A first
/// frame happens once a game, so each figure is the median of a few games. It is set against the frames after it
/// at the game's pace, and, for reference, against frames drawn back to back.
void measureFirstFrames() {
    constexpr int kGames = 3;
    fmt::print(
        "\nThe first frame of a level, against its later ones at the game's pace, and back to back (the median "
        "of {} games)\n",
        kGames);
    for (int level = 1; level <= kLevelCount; ++level) {
        std::vector<double> firsts, paced, backToBack;
        for (int run = 0; run < kGames; ++run) {
            Driver game;
            game.wait(2s);
            game.level(level);
            firsts.push_back(millisecondsOf([] {
                display().advance(0s);
                display().draw();
            }));
            paced.push_back(frameTimeAtPace());
            backToBack.push_back(frameTime());
        }
        for (auto* times : {&firsts, &paced, &backToBack}) std::ranges::sort(*times);
        const double first = firsts[kGames / 2];
        const double later = paced[kGames / 2];
        fmt::print("  level {:<2} {:8.2f} ms {:5.2f} L   {:.2f} times (at most 1.5){}   back to back {:.2f} times\n",
                   level, first, first / unitL, first / later, first > 1.5 * later ? "  OVER" : "",
                   first / backToBack[kGames / 2]);
    }
}

void measureStrokes() {
    fmt::print("\nOne move of 100 units\n");
    for (const Surface& surface : kSurfaces) {
        Driver game;
        playTo(game, surface.level, surface.stage);
        // On a squeezed screen, 80 across the window are 100 across the surface.
        Point offset(40, 0);
        surface.fingerIsDown ? game.move(surface.middle + offset) : game.down(surface.middle + offset);
        print({surface.stage, medianMillisecondsOf(21,
                                                   [&] {
                                                       game.move(surface.middle + (offset = -offset));
                                                       renderer().flush();
                                                   })},
              3);
    }
}

void measureTaps() {
    fmt::print("\nA frame after 500 taps, against the first\n");
    for (const TapTarget& target : kTapTargets) {
        Driver game;
        playTo(game, target.level, target.stage);
        const Point button = centreOf(game, target.button);
        game.wait(5s);
        const double first = frameTime(201);
        for (int tap = 0; tap < 500; ++tap) {
            game.tap(button);
            game.wait(2.1s);
        }
        const double last = frameTime(201);
        fmt::print("  {:<46} {:8.2f} ms {:7.2f} L   {:.2f} times (at most 1.2)\n", target.stage, last, last / unitL,
                   last / first);
    }
}

}  // namespace
}  // namespace zv

int main(int count, char** words) {
    using namespace zv;
    try {
        showAll = count > 1 && words[1] == std::string("--all");
        Driver::prepareGraphics();
        unitL = measureL();
        fmt::print("L = {:.2f} ms\n", unitL);
        measureMemory();
        measureFramesAndBuilds();
        measureFirstFrames();
        measureStrokes();
        measureTaps();
        fmt::print("\nL at the end = {:.2f} ms\n", measureL());
        return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
