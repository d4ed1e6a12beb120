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

namespace {

/// Decoded pixels wait for the engine's thread to hand them over, so the workers decode only so far ahead of it.
constexpr std::size_t kBytesAhead = 16 << 20;

struct Task {
    std::packaged_task<DecodedPicture()> decode;
    std::size_t bytes;
};

/// What the workers share with each other, and with the pixels they decoded, which may outlive them.
struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Task> tasks;
    /// The bytes of decoded pixels not handed over yet. Tasks take their share in order, so that the one that
    /// the engine's thread waits for never waits for a later one.
    std::size_t bytesOut = 0;
    bool stopping = false;

    bool nextFits() const { return !tasks.empty() && (bytesOut == 0 || bytesOut + tasks.front().bytes <= kBytesAhead); }
};

}  // namespace

/// Threads that decode pictures, each file taken by one of them in the order they were asked for; a large picture's
/// bands are shared with the decoder's crew.
class PictureCache::Workers {
public:
    Workers() {
        // One core stays with the engine's thread, which builds the screen meanwhile. Handing the pixels over
        // on that thread takes longer than two others take to decode them, and more of them only slow it down.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 3u) - 1;
        for (unsigned index = 0; index < count; ++index) threads.emplace_back([this] { work(); });
    }

    ~Workers() {
        {
            const std::scoped_lock lock(queue->mutex);
            queue->stopping = true;
        }
        queue->changed.notify_all();
        for (std::thread& thread : threads) thread.join();
        // A task not begun holds the queue that holds it.
        const std::scoped_lock lock(queue->mutex);
        queue->tasks.clear();
    }

    std::future<DecodedPicture> decode(std::string bytes, PictureSize size) {
        const std::size_t pixelBytes = std::size_t{4} * size.width * size.height;
        std::packaged_task<DecodedPicture()> task([file = std::move(bytes), pixelBytes, shared = queue] {
            std::shared_ptr<void> lease(nullptr, [=](void*) {
                {
                    const std::scoped_lock lock(shared->mutex);
                    shared->bytesOut -= pixelBytes;
                }
                shared->changed.notify_all();
            });
            DecodedPicture picture = decodePicture(file);
            picture.lease = std::move(lease);
            return picture;
        });
        std::future<DecodedPicture> result = task.get_future();
        {
            const std::scoped_lock lock(queue->mutex);
            queue->tasks.push_back({std::move(task), pixelBytes});
        }
        queue->changed.notify_all();
        return result;
    }

private:
    void work() {
        for (;;) {
            Task task;
            {
                std::unique_lock lock(queue->mutex);
                queue->changed.wait(lock, [this] { return queue->stopping || queue->nextFits(); });
                if (queue->stopping) return;
                task = std::move(queue->tasks.front());
                queue->tasks.pop_front();
                queue->bytesOut += task.bytes;
            }
            task.decode();
        }
    }

    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    std::vector<std::thread> threads;
};

PictureCache::PictureCache() : workers(std::make_unique<Workers>()) {}

PictureCache::~PictureCache() = default;

std::shared_ptr<Texture> PictureCache::get(const std::string& file) {
    if (const auto found = textures.find(file); found != textures.end()) return found->second;
    if (const auto found = shown.find(file); found != shown.end()) {
        if (auto texture = found->second.lock()) return textures[file] = std::move(texture);
    }
    receiveReady();
    if (onRead) onRead(file);
    auto texture = files().load(file, [this](std::string bytes) {
        const PictureSize size = checkPicture(bytes);
        auto made = Texture::decoding(size, workers->decode(std::move(bytes), size));
        if (!made) throw std::runtime_error("the picture is too large");
        return made;
    });
    if (texture) decoding.emplace_back(file, texture);
    shown[file] = texture;
    return textures[file] = texture;
}

void PictureCache::dropAll() {
    textures.clear();
    std::erase_if(shown, [](const auto& entry) { return entry.second.expired(); });
}

void PictureCache::receiveReady() {
    for (const auto& [file, texture] : decoding) {
        if (!texture->canSettleAtOnce()) return;
        texture->receivePixels();
    }
}

void PictureCache::settle(const Texture& last) {
    for (const auto& [file, texture] : decoding) {
        texture->receivePixels();
        if (texture.get() == &last) return;
    }
    last.receivePixels();
}

void PictureCache::settle() {
    // In the order asked for, so that the log is the same whatever the workers' timing.
    for (const auto& [file, texture] : std::exchange(decoding, {})) {
        texture->receivePixels();
        if (!texture->failure().empty()) files().reportOnce(file, texture->failure());
    }
    PixelBuffer::releaseSpare();
}

}  // namespace zv
