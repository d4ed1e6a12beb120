#pragma once

#include <cstdint>
#include <exception>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/FileWriter.hpp"

namespace zv {

/// The game's two directories. A name is an asset's unless it is an absolute path.
class FileService {
public:
    FileService(const std::string& assetDirectory, const std::string& writableDirectory);
    /// Finishes the writes that were asked for.
    ~FileService();

    /// Absolute, and ending with a separator.
    const std::string& writablePath() const { return writable; }
    std::string pathOf(const std::string& name) const;
    bool exists(const std::string& name) const;

    /// Reads a file and returns what `parse` makes of its bytes. This is where bad input stops: if the
    /// file cannot be read or `parse` throws, the log says so once and the result is an empty value. A file
    /// that is being written is read once it has been.
    template <class Parse>
    auto load(const std::string& name, Parse parse) -> decltype(parse(std::string())) {
        try {
            const std::string path = pathOf(name);
            writer.waitFor(path);
            return parse(read(path));
        } catch (const std::exception& error) {
            reportOnce(name, error.what());
            return {};
        }
    }

    /// Logs what is wrong with a file, unless something has been logged for it already.
    void reportOnce(const std::string& name, const std::string& reason);

    /// What changes when a file is written again.
    struct Stamp {
        std::uintmax_t size = 0;
        std::int64_t written = 0;
        bool operator==(const Stamp&) const = default;
    };
    /// An empty stamp for a file that is not there.
    Stamp stamp(const std::string& name) const;

    /// Throws when the file cannot be read or is empty.
    static std::string read(const std::string& path);
    /// Leaves the old content or the new, whenever the process dies. A failure is logged and gives false.
    [[nodiscard]] static bool writeAtomically(const std::string& path, std::string_view bytes);
    /// The same, without the log: why the write failed, or nothing.
    static std::string replace(const std::string& path, std::string_view bytes);

    /// Writes atomically on the writer's thread, after the writes asked for before; `content` makes the
    /// bytes there. In a later frame, on this thread, a failure is logged, or else `onWritten` is called.
    void writeLater(const std::string& path, FileWriter::Content content, std::function<void()> onWritten = {});
    bool isWriting(const std::string& path) const { return writer.isWriting(path); }
    void waitForWrites(const std::string& path) { writer.waitFor(path); }
    /// Whether the latest write of the path that has finished failed.
    bool writeFailed(const std::string& path) const { return writer.hasFailed(path); }
    /// Waits for every write asked for so far, and reports them.
    void finishWrites();
    /// Reports the writes that have ended since the last call. The engine's thread calls it once a frame.
    void reportWrites();

private:
    std::string assets;
    std::string writable;
    std::set<std::string> reported;
    FileWriter writer;
};

FileService& files();

}  // namespace zv
