/*
 * Picks a praise line by a random index into the table, which therefore needs at least one entry.
 */
#include "levels/common/PraiseVoice.hpp"

#include "engine/core/RandomSource.hpp"

namespace zv {

const char* PraiseVoice::draw() const {
    return lines[randomBelow(static_cast<int>(lines.size()))];
}

void PraiseVoice::sayIn(VoicePrompt& voice) const {
    if (const std::string line = draw(); !line.empty()) voice.say(line);
}

}  // namespace zv
