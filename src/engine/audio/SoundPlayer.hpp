#pragma once

#include <memory>

#include "engine/audio/SoundOutput.hpp"

namespace zv {

/// A music channel with one looping track, and an effect channel of overlapping sounds. A bad file is
/// logged and plays nothing; an empty name plays nothing and is no error.
class SoundPlayer {
public:
    explicit SoundPlayer(std::unique_ptr<SoundOutput> soundOutput) : output(std::move(soundOutput)) {}

    SoundId play(const std::string& file, bool loop = false);
    /// Decodes ahead an effect that a screen is about to play; a long one takes a while.
    void prepare(const std::string& file);
    void finishDecoding() { output->finishDecoding(); }
    /// An id whose sound is over stops nothing.
    void stop(SoundId id) { output->stopEffect(id); }
    void stopAllEffects() { output->stopAllEffects(); }
    void pauseAllEffects() { output->pauseEffects(true); }
    void resumeAllEffects() { output->pauseEffects(false); }

    /// Replaces the track that plays.
    void playMusic(const std::string& file);
    void stopMusic() { output->stopMusic(); }

    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume) { output->setVolumes(music = volume, effects); }
    void setEffectsVolume(float volume) { output->setVolumes(music, effects = volume); }
    float musicVolume() const { return music; }
    float effectsVolume() const { return effects; }

private:
    std::unique_ptr<SoundOutput> output;
    SoundId lastId = 0;
    float music = 1;
    float effects = 1;
};

SoundPlayer& sound();

}  // namespace zv
