#include "engine/audio/DeviceOutput.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"

namespace zv {
namespace {

constexpr int kChannels = 32;
/// Beyond this many bytes of decoded sound, the clips that are not playing are dropped.
constexpr std::size_t kCacheBytes = 12 << 20;

SDL_RWops* reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Effects are decoded whole before they play, which takes about 2 ms a second of sound: on a thread of
/// their own, so that a long voice holds no frame. An effect starts as soon as its clip is decoded; one that
/// is stopped first never starts.
class DeviceOutput final : public SoundOutput {
public:
    DeviceOutput() : decoder([this](const std::stop_token& stop) { decodeUntil(stop); }) {
        Mix_AllocateChannels(kChannels);
    }

    ~DeviceOutput() override {
        decoder.request_stop();
        wake.notify_all();
        decoder.join();
        music.reset();
        channels = {};
        decoded.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void prepare(const SoundClip& clip) override {
        const std::scoped_lock lock(mutex);
        reportFailures();
        queue(clip);
    }

    void finishDecoding() override {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return toDecode.empty() && decoding.empty(); });
        reportFailures();
    }

    void startEffect(SoundId id, const SoundClip& clip, bool loop) override {
        const std::scoped_lock lock(mutex);
        reportFailures();
        if (const auto found = decoded.find(clip.name); found != decoded.end()) return play(id, found->second, loop);
        waiting.push_back({id, clip.name, loop});
        queue(clip);
    }

    void stopEffect(SoundId id) override {
        const std::scoped_lock lock(mutex);
        std::erase_if(waiting, [id](const Waiting& effect) { return effect.id == id; });
        const auto found = std::ranges::find(channels, id, &Channel::id);
        if (id != 0 && found != channels.end()) Mix_HaltChannel(static_cast<int>(found - channels.begin()));
    }

    void stopAllEffects() override {
        const std::scoped_lock lock(mutex);
        waiting.clear();
        Mix_HaltChannel(-1);
    }

    void pauseEffects(bool pause) override {
        const std::scoped_lock lock(mutex);
        paused = pause;
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }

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

    struct Waiting {
        SoundId id;
        std::string name;
        bool loop;
    };

    /// Called with the mutex held, on the engine's thread, whose log this is.
    void reportFailures() {
        for (const std::string& failure : failures) logError("{}", failure);
        failures.clear();
    }

    /// Called with the mutex held.
    void queue(const SoundClip& clip) {
        if (decoded.contains(clip.name) || std::ranges::find(toDecode, clip.name, &SoundClip::name) != toDecode.end() ||
            clip.name == decoding) {
            return;
        }
        toDecode.push_back(clip);
        wake.notify_one();
    }

    /// Called with the mutex held.
    void play(SoundId id, const Chunk& chunk, bool loop) {
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) channel = Mix_GroupOldest(-1);
        Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
        if (paused) Mix_Pause(channel);
        channels.at(channel) = {id, chunk};
    }

    void decodeUntil(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (wake.wait(lock, stop, [this] { return !toDecode.empty(); })) {
            const SoundClip clip = std::move(toDecode.front());
            toDecode.pop_front();
            decoding = clip.name;
            lock.unlock();
            const Chunk chunk(Mix_LoadWAV_RW(reader(clip.bytes), 1), Mix_FreeChunk);
            const std::string error = chunk ? "" : Mix_GetError();
            lock.lock();
            decoding.clear();
            idle.notify_all();
            if (chunk) {
                keep(clip.name, chunk);
            } else {
                failures.push_back(fmt::format("cannot play {}: {}", clip.name, error));
            }
            for (const Waiting& effect : waiting) {
                if (chunk && effect.name == clip.name) play(effect.id, chunk, effect.loop);
            }
            std::erase_if(waiting, [&](const Waiting& effect) { return effect.name == clip.name; });
        }
    }

    /// Called with the mutex held.
    void keep(const std::string& name, const Chunk& chunk) {
        cachedBytes += chunk->alen;
        if (cachedBytes > kCacheBytes) {
            decoded.clear();
            cachedBytes = chunk->alen;
        }
        decoded[name] = chunk;
    }

    /// Guards all below that the decoder touches: the clips, the effects waiting for them and the channels.
    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable_any idle;
    std::deque<SoundClip> toDecode;
    std::string decoding;
    std::vector<Waiting> waiting;
    /// What could not be decoded, for the log.
    std::vector<std::string> failures;
    bool paused = false;
    std::array<Channel, kChannels> channels;
    std::map<std::string, Chunk> decoded;
    std::size_t cachedBytes = 0;
    /// The music is decoded from these as it plays.
    std::string musicBytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    /// Last, so that it starts when all it uses is there.
    std::jthread decoder;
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
