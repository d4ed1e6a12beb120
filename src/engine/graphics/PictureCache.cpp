#include "engine/graphics/PictureCache.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/graphics/PictureDecoder.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {

/// Threads that decode pictures, each file on one of them, in the order they were asked for.
class PictureCache::Workers {
public:
    Workers() {
        // One core stays with the engine's thread, which builds the screen meanwhile.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1;
        for (unsigned index = 0; index < count; ++index) threads.emplace_back([this] { work(); });
    }

    ~Workers() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    std::future<DecodedPicture> decode(std::string bytes) {
        std::packaged_task<DecodedPicture()> task([file = std::move(bytes)] { return decodePicture(file); });
        std::future<DecodedPicture> result = task.get_future();
        {
            const std::scoped_lock lock(mutex);
            tasks.push_back(std::move(task));
        }
        wake.notify_one();
        return result;
    }

private:
    void work() {
        for (;;) {
            std::packaged_task<DecodedPicture()> task;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !tasks.empty(); });
                if (stopping) return;
                task = std::move(tasks.front());
                tasks.pop_front();
            }
            task();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<DecodedPicture()>> tasks;
    bool stopping = false;
    std::vector<std::thread> threads;
};

PictureCache::PictureCache() : workers(std::make_unique<Workers>()) {}

PictureCache::~PictureCache() = default;

std::shared_ptr<Texture> PictureCache::get(const std::string& file) {
    if (const auto found = textures.find(file); found != textures.end()) return found->second;
    receiveReady();
    if (onRead) onRead(file);
    auto texture = files().load(file, [this](std::string bytes) {
        const PictureSize size = checkPicture(bytes);
        auto made = Texture::decoding(size, workers->decode(std::move(bytes)));
        if (!made) throw std::runtime_error("the picture is too large");
        return made;
    });
    if (texture) decoding.emplace_back(file, texture);
    return textures[file] = texture;
}

void PictureCache::receiveReady() {
    for (const auto& [file, texture] : decoding) {
        if (!texture->isSettled()) return;
        texture->settle();
    }
}

void PictureCache::settle() {
    // In the order asked for, so that the log is the same whatever the workers' timing.
    for (const auto& [file, texture] : std::exchange(decoding, {})) {
        texture->settle();
        if (!texture->failure().empty()) files().reportOnce(file, texture->failure());
    }
}

}  // namespace zv
