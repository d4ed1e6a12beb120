/*
 * Callers queue jobs under one lock, and a single worker thread takes them from the front, makes
 * the bytes and replaces the file with the lock released, then records the outcome under the lock
 * again. One condition variable tells the worker of a new job or a stop, and the waiters of a
 * finished write. The callbacks are not run here: they travel in the outcomes to whoever takes
 * them.
 */
#include "engine/storage/FileWriter.hpp"

#include <exception>
#include <utility>

#include "engine/storage/FileService.hpp"

namespace zv {

FileWriter::FileWriter() : worker([this] { work(); }) {}

FileWriter::~FileWriter() {
    {
        const std::lock_guard guard(lock);
        stopping = true;
    }
    changed.notify_all();
    worker.join();
}

void FileWriter::write(const std::string& path, Content content, std::function<void()> onWritten) {
    {
        const std::lock_guard guard(lock);
        queue.push_back({path, std::move(content), std::move(onWritten)});
        unfinished.insert(path);
    }
    changed.notify_all();
}

bool FileWriter::isWriting(const std::string& path) const {
    const std::lock_guard guard(lock);
    return unfinished.contains(path);
}

bool FileWriter::hasFailed(const std::string& path) const {
    const std::lock_guard guard(lock);
    return failed.contains(path);
}

void FileWriter::waitFor(const std::string& path) {
    std::unique_lock guard(lock);
    changed.wait(guard, [&] { return !unfinished.contains(path); });
}

void FileWriter::waitForAll() {
    std::unique_lock guard(lock);
    changed.wait(guard, [&] { return unfinished.empty(); });
}

std::vector<FileWriter::Outcome> FileWriter::takeOutcomes() {
    const std::lock_guard guard(lock);
    return std::exchange(ended, {});
}

void FileWriter::work() {
    std::unique_lock guard(lock);
    while (true) {
        changed.wait(guard, [this] { return stopping || !queue.empty(); });
        // Stopping alone does not end the loop: with two jobs queued at destruction, both are
        // written before the thread returns.
        if (queue.empty()) return;
        Job job = std::move(queue.front());
        queue.pop_front();
        guard.unlock();

        std::string failure;
        try {
            failure = FileService::replace(job.path, job.content());
        } catch (const std::exception& error) {
            failure = error.what();
        }

        guard.lock();
        if (failure.empty()) {
            failed.erase(job.path);
        } else {
            failed[job.path] = failure;
        }
        // Erasing through the iterator removes one entry. Erasing by path would drop both of two
        // queued writes, and waitFor would return too early.
        unfinished.erase(unfinished.find(job.path));
        ended.push_back({std::move(job.path), std::move(failure), std::move(job.onWritten)});
        changed.notify_all();
    }
}

}  // namespace zv
