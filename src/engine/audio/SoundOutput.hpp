#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Time.hpp"

namespace zv {

/// Names one playing of an effect. Ids are never used again, and 0 names none.
using SoundId = std::uint32_t;

/// A sound file that has been read and checked.
struct SoundClip {
    std::string name;
    std::string bytes;
    Seconds duration;
};

/// Where sound goes. This base class is silence.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Decodes ahead a clip that is about to play, so that it starts on time.
    virtual void prepare(const SoundClip&) {}
    /// Waits for the clips being decoded. A clip that cannot be decoded is named in the log, and plays nothing.
    virtual void finishDecoding() {}
    virtual void startEffect(SoundId, const SoundClip&, bool /*loop*/) {}
    /// Throws if the music cannot be decoded.
    virtual void startMusic(const SoundClip&) {}
    virtual void stopEffect(SoundId) {}
    virtual void stopAllEffects() {}
    virtual void pauseEffects(bool /*paused*/) {}
    virtual void stopMusic() {}
    virtual void setVolumes(float /*music*/, float /*effects*/) {}
};

}  // namespace zv
