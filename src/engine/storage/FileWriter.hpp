#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace zv {

/// Writes files on a thread of its own, so that a frame never waits for encoding or for the disk. Files are
/// written one after another in the order asked, each atomically, so the latest write of a path wins.
class FileWriter {
public:
    /// Makes the bytes of a file, on the writer's thread: it must own all that it reads. It may throw.
    using Content = std::function<std::string()>;
    /// A write that has ended, for the thread that asked for it.
    struct Outcome {
        std::string path;
        /// Empty when the file was written.
        std::string failure;
        std::function<void()> onWritten;
    };

    FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Finishes every write asked for.
    ~FileWriter();

    void write(const std::string& path, Content content, std::function<void()> onWritten);
    /// Whether a write of the path is queued or under way.
    bool isWriting(const std::string& path) const;
    /// Whether the latest finished write of the path failed.
    bool hasFailed(const std::string& path) const;
    void waitFor(const std::string& path);
    void waitForAll();
    /// The writes that have ended since the last call.
    std::vector<Outcome> takeOutcomes();

private:
    struct Job {
        std::string path;
        Content content;
        std::function<void()> onWritten;
    };

    void work();

    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<Job> queue;
    /// The paths queued or under way, once for each write.
    std::multiset<std::string> unfinished;
    std::map<std::string, std::string> failed;
    std::vector<Outcome> ended;
    bool stopping = false;
    std::thread worker;
};

}  // namespace zv
