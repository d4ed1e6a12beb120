#pragma once

#include <memory>
#include <string>

#include "engine/Application.hpp"
#include "engine/audio/SoundOutput.hpp"
#include "engine/core/RandomSource.hpp"

namespace zv {

/// Owns the services that `display()`, `input()`, `sound()`, `files()` and the rest give access to.
/// There is one at a time. It lives on the thread of a current graphics context, which must outlast it.
class Engine {
public:
    struct Setup {
        int frameWidth = 0;
        int frameHeight = 0;
        std::string assetDirectory;
        std::string writableDirectory;
        std::unique_ptr<SoundOutput> soundOutput;
        RandomSource random;
    };

    explicit Engine(Setup setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Starts the game, which must outlast the engine. False if it cannot start.
    bool launch(Application& game);
    /// Cancels the fingers that are down, and tells the game.
    void enterBackground();
    void enterForeground();

    /// Runs and draws one frame of a game played in real time.
    void runFrame();

private:
    struct Services;
    friend Services& services();

    std::unique_ptr<Services> owned;
    Application* application = nullptr;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
};

}  // namespace zv
