#pragma once

#include <string>

#include "engine/audio/SoundPlayer.hpp"

namespace zv {

/// A voice that says one line at a time: a new line cuts off the one before. It serves as well for any
/// sound whose id a screen keeps, such as a tool's loop.
class VoicePrompt {
public:
    void say(const std::string& file, bool loop = false) {
        stop();
        id = sound().play(file, loop);
    }
    void stop() const { sound().stop(id); }

private:
    SoundId id = 0;
};

}  // namespace zv
