#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/Driver.hpp"
#include "engine/storage/FileService.hpp"

// What the tests do with a running game. A step that cannot be taken fails the test.

namespace zv {

/// Where a point of a squeezed layer shows.
constexpr Point squeezed(Point point) {
    return {512 + 0.8f * (point.x - 512), point.y};
}

/// The middle of the topmost picture of a file that shows.
Point centreOf(const Driver& game, const std::string& file);
void tapPicture(Driver& game, const std::string& file);
void waitForScreen(Driver& game, const std::string& name);

/// From the splash, the main screen or the level selection to a level selection that takes taps.
void goToLevelSelection(Driver& game);
/// On from there by touches: the level's page and tile, its video if it is locked, and the story's skip button.
void enterLevel(Driver& game, int number);
/// Taps the home button, and expects the advertisement and the level selection with no sound looping on.
void leaveByHome(Driver& game);

/// Draws the window. When ZORVANELLE_SHOTS names a directory, also saves it there as `name`.png.
void stage(Driver& game, const std::string& name);

/// For as long as it lives, is told of every stage in place of the drawing.
class StageObserver {
public:
    explicit StageObserver(std::function<void(const std::string& name)> onStage);
    StageObserver(const StageObserver&) = delete;
    StageObserver& operator=(const StageObserver&) = delete;
    ~StageObserver();
};

/// The pixel that shows at a point of the design window, in a screenshot or a window-sized saved picture.
Rgba pixelAt(const Image& image, Point point);
/// A picture that the game saved in its writable directory, once every write asked for has finished.
Image savedPicture(const std::string& name);
/// From now on, saving under this name fails; whatever file has the name stays.
void blockSaving(const std::string& name);

bool isNear(Rgba actual, Rgba expected, int tolerance);
/// Matches a pixel whose channels are all within the tolerance.
inline auto IsColour(Rgba expected, int tolerance = 3) {
    return testing::Truly([=](Rgba actual) { return isNear(actual, expected, tolerance); });
}
void PrintTo(const Rgba& pixel, std::ostream* output);

/// A freshly started game, whose trace must hold no error that the test has not allowed.
class GameTest : public testing::Test {
protected:
    /// The trace must hold exactly one error with this text.
    void expectError(const std::string& text) { expectedErrors.push_back(testing::HasSubstr(text)); }
    /// Saves that are still being written count too.
    void TearDown() override {
        files().finishWrites();
        EXPECT_THAT(game.errors(), testing::UnorderedElementsAreArray(expectedErrors));
    }

    Driver game;

private:
    std::vector<testing::Matcher<std::string>> expectedErrors;
};

}  // namespace zv
