#pragma once

#include <span>

#include "levels/common/VoicePrompt.hpp"

namespace zv {

/// Praise drawn at random from a table. An empty entry is a chance of silence.
class PraiseVoice {
public:
    constexpr explicit PraiseVoice(std::span<const char* const> table) : lines(table) {}

    /// The line drawn; empty for silence.
    const char* draw() const;
    /// Plays a line over whatever is being said.
    void play() const { sound().play(draw()); }
    /// Says a line in a voice. Silence leaves what the voice is saying alone.
    void sayIn(VoicePrompt& voice) const;

private:
    std::span<const char* const> lines;
};

}  // namespace zv
