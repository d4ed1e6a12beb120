/*
 * Builds the services as one block and lets free functions such as display() and input() reach
 * them through a pointer to the current engine. Those functions need a living engine, as the
 * pointer is set in the constructor and cleared in the destructor. Each frame advances the display
 * by the time since the last one, then draws it.
 */
#include "engine/Engine.hpp"

#include <algorithm>
#include <utility>

#include "engine/audio/SoundPlayer.hpp"
#include "engine/graphics/FontCache.hpp"
#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/Program.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/input/InputDispatcher.hpp"
#include "engine/scene/DisplayHost.hpp"
#include "engine/skeleton/SkeletalFigure.hpp"
#include "engine/storage/FileService.hpp"
#include "engine/storage/SettingsStore.hpp"

namespace zv {
namespace {

/// After a longer stall the game goes on from where it was, rather than leaping ahead.
constexpr Seconds kLongestStep = 0.1s;

Engine* current = nullptr;

}  // namespace

// Members are destroyed in reverse order, so the display goes first, while the other services
// still exist.
struct Engine::Services {
    explicit Services(Setup& setup)
        : files(setup.assetDirectory, setup.writableDirectory),
          random(std::move(setup.random)),
          sound(std::move(setup.soundOutput)),
          display(setup.frameWidth, setup.frameHeight) {}

    FileService files;
    RandomSource random;
    SoundPlayer sound;
    ProgramCache programs;
    PictureCache pictures;
    FontCache fonts;
    Renderer renderer;
    SkeletonLoader skeletons = SkeletonData::load;
    InputDispatcher input;
    DisplayHost display;
};

Engine::Engine(Setup setup) : owned(std::make_unique<Services>(setup)) {
    // Must come before the next line, where files() finds its service through this pointer.
    current = this;
    settings().open(files().writablePath() + "settings.json");
}

Engine::~Engine() {
    // The display shuts down while the services can still be reached; they are destroyed only
    // after this body, when owned is released.
    display().shutDown();
    current = nullptr;
}

bool Engine::launch(Application& game) {
    application = &game;
    return game.launchFinished();
}

void Engine::enterBackground() {
    input().cancelAllFingers();
    if (application) application->enteredBackground();
}

void Engine::enterForeground() {
    if (application) application->willEnterForeground();
}

void Engine::runFrame() {
    const auto now = std::chrono::steady_clock::now();
    // The exchange stores this frame's time and yields the previous one. A gap of 16 ms passes
    // unchanged, while one of 5 s advances the game by 0.1 s.
    display().advance(std::min<Seconds>(now - std::exchange(lastFrame, now), kLongestStep));
    display().draw();
}

Engine::Services& services() {
    return *current->owned;
}

FileService& files() {
    return services().files;
}
RandomSource& randomSource() {
    return services().random;
}
SoundPlayer& sound() {
    return services().sound;
}
ProgramCache& programCache() {
    return services().programs;
}
PictureCache& pictureCache() {
    return services().pictures;
}
FontCache& fontCache() {
    return services().fonts;
}
Renderer& renderer() {
    return services().renderer;
}
SkeletonLoader& skeletonLoader() {
    return services().skeletons;
}
InputDispatcher& input() {
    return services().input;
}
DisplayHost& display() {
    return services().display;
}

}  // namespace zv
