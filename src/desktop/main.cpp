/*
 * Parses the command line, checks for assets and plays, turning a standard exception from any of
 * these steps into one line on stderr and exit code 1.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "desktop/Player.hpp"

namespace {

void requireAssets(const std::string& directory) {
    std::error_code error;
    const auto isPicture = [](const std::filesystem::directory_entry& entry) {
        return entry.path().extension() == ".png";
    };
    // With the error code, a directory that cannot be opened gives an empty range instead of
    // throwing, so it gets the same message as one without pictures.
    if (std::ranges::none_of(std::filesystem::directory_iterator(directory, error), isPicture)) {
        throw std::runtime_error("there are no assets in " + directory);
    }
}

}  // namespace

int main(int count, char** words) {
    try {
        const zv::Options options = zv::Options::parse({words + 1, words + count});
        if (options.help) {
            std::cout << zv::Options::kUsage;
            return 0;
        }
        requireAssets(options.assets);
        zv::Player(options).run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zorvanelle: " << error.what() << '\n';
        return 1;
    }
}
