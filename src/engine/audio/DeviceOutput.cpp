#include "engine/audio/DeviceOutput.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/core/Log.hpp"

namespace zv {
namespace {

constexpr int kChannels = 32;
/// Beyond this many bytes of decoded sound, the clips that are not playing are dropped.
constexpr std::size_t kCacheBytes = 12 << 20;

SDL_RWops* reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

class DeviceOutput final : public SoundOutput {
public:
    DeviceOutput() { Mix_AllocateChannels(kChannels); }

    ~DeviceOutput() override {
        music.reset();
        channels = {};
        decoded.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void startEffect(SoundId id, const SoundClip& clip, bool loop) override {
        const Chunk chunk = decode(clip);
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) channel = Mix_GroupOldest(-1);
        Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
        channels.at(channel) = {id, chunk};
    }

    void stopEffect(SoundId id) override {
        const auto found = std::ranges::find(channels, id, &Channel::id);
        if (id != 0 && found != channels.end()) Mix_HaltChannel(static_cast<int>(found - channels.begin()));
    }

    void stopAllEffects() override { Mix_HaltChannel(-1); }
    void pauseEffects(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

    void startMusic(const SoundClip& clip) override {
        music.reset();
        musicBytes = clip.bytes;
        music.reset(Mix_LoadMUSType_RW(reader(musicBytes), MUS_MP3, 1));
        if (!music || Mix_PlayMusic(music.get(), -1) != 0) throw std::runtime_error(Mix_GetError());
    }

    void stopMusic() override { music.reset(); }

    void setVolumes(float musicVolume, float effectsVolume) override {
        Mix_VolumeMusic(static_cast<int>(musicVolume * MIX_MAX_VOLUME));
        Mix_Volume(-1, static_cast<int>(effectsVolume * MIX_MAX_VOLUME));
    }

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        SoundId id = 0;
        Chunk chunk;
    };

    Chunk decode(const SoundClip& clip) {
        if (const auto found = decoded.find(clip.name); found != decoded.end()) return found->second;
        const Chunk chunk(Mix_LoadWAV_RW(reader(clip.bytes), 1), Mix_FreeChunk);
        if (!chunk) throw std::runtime_error(Mix_GetError());
        cachedBytes += chunk->alen;
        if (cachedBytes > kCacheBytes) {
            decoded.clear();
            cachedBytes = chunk->alen;
        }
        return decoded[clip.name] = chunk;
    }

    std::array<Channel, kChannels> channels;
    std::map<std::string, Chunk> decoded;
    std::size_t cachedBytes = 0;
    /// The music is decoded from these as it plays.
    std::string musicBytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

}  // namespace

std::unique_ptr<SoundOutput> openSoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return std::make_unique<DeviceOutput>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logDebug("playing without sound: {}", SDL_GetError());
    return std::make_unique<SoundOutput>();
}

}  // namespace zv
