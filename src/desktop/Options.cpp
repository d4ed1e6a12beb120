/*
 * Reads the words in order into an Options, a repeated option's last directory winning, then fills
 * in the directories that were left out. The default for assets is found through /proc, so it
 * needs Linux.
 */
#include "desktop/Options.hpp"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace zv {
namespace {

namespace fs = std::filesystem;

fs::path userDataDirectory() {
    // A variable that is set but empty counts as unset. With only HOME=/home/a the result is
    // /home/a/.local/share.
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared) return shared;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
    return fs::temp_directory_path();
}

}  // namespace

Options Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        if (*word == "--help") {
            options.help = true;
        } else if (*word == "--fullscreen") {
            options.fullscreen = true;
        } else if (*word != "--assets" && *word != "--data") {
            throw std::invalid_argument("unknown option " + *word + " (try --help)");
        } else if (word + 1 == arguments.end()) {
            throw std::invalid_argument(*word + " needs a directory");
        } else {
            std::string& directory = *word == "--assets" ? options.assets : options.data;
            // Steps onto the directory, so the loop's own increment then passes it. The word is
            // taken as it stands: after --data, even --help is a directory.
            directory = *++word;
        }
    }
    if (options.assets.empty()) options.assets = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    if (options.data.empty()) options.data = userDataDirectory() / "zorvanelle";
    return options;
}

}  // namespace zv
