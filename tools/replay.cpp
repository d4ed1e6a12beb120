// Plays the game off-screen from a script; see README.md beside this file.

#include <fstream>
#include <iostream>

#include "driver/Script.hpp"

namespace {

constexpr const char* kUsage = "usage: replay [--seed N] [--assets DIR] [--data DIR] [SCRIPT]";

int replay(const std::vector<std::string>& arguments) {
    zv::Driver::Options options{.onTrace = [](const std::string& line) { std::cout << line << std::endl; }};
    std::ifstream file;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        // Guards every look at word[1]; an option given last, without its value, falls through to
        // the usage error.
        const bool hasValue = word + 1 != arguments.end();
        if (*word == "--seed" && hasValue && word[1].find_first_not_of("0123456789") == std::string::npos) {
            // The increment consumes the value, so the loop does not see it again as a script
            // name. The cast keeps the low 32 bits: 4294967297 gives seed 1.
            options.seed = static_cast<std::uint32_t>(std::stoull(*++word));
        } else if (*word == "--assets" && hasValue) {
            options.assets = *++word;
        } else if (*word == "--data" && hasValue) {
            options.data = *++word;
        } else if (word->starts_with("-") || file.is_open()) {
            // Also reached by a seed with a non-digit, such as -5, and by a second script name.
            throw std::invalid_argument(kUsage);
        } else if (file.open(*word); !file) {
            throw std::invalid_argument("cannot read " + *word);
        }
    }
    zv::Driver game(std::move(options));
    // With no script named, commands come from standard input.
    return static_cast<int>(playScript(game, file.is_open() ? file : std::cin, std::cout, std::cerr));
}

}  // namespace

int main(int count, char** words) {
    try {
        return replay({words + 1, words + count});
    } catch (const std::exception& error) {
        std::cerr << "replay: " << error.what() << '\n';
        // Exceptions from parsing or playing both end here.
        return 2;
    }
}
