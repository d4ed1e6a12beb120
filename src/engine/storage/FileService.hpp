#pragma once

#include <cstdint>
#include <exception>
#include <set>
#include <string>
#include <string_view>

namespace zv {

/// The game's two directories. A name is an asset's unless it is an absolute path.
class FileService {
public:
    FileService(const std::string& assetDirectory, const std::string& writableDirectory);

    /// Absolute, and ending with a separator.
    const std::string& writablePath() const { return writable; }
    std::string pathOf(const std::string& name) const;
    bool exists(const std::string& name) const;

    /// Reads a file and returns what `parse` makes of its bytes. This is where bad input stops: if the
    /// file cannot be read or `parse` throws, the log says so once and the result is an empty value.
    template <class Parse>
    auto load(const std::string& name, Parse parse) -> decltype(parse(std::string())) {
        try {
            return parse(read(pathOf(name)));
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

private:
    std::string assets;
    std::string writable;
    std::set<std::string> reported;
};

FileService& files();

}  // namespace zv
