#pragma once

#include <string>
#include <vector>

namespace zv {

/// The player's command line.
struct Options {
    static constexpr const char* kUsage =
        "usage: zorvanelle [--assets DIR] [--data DIR] [--fullscreen] [--help]\n"
        "\n"
        "  --assets DIR   the pictures and sounds (default: assets, beside the program)\n"
        "  --data DIR     where settings and designs are kept (default: your data directory)\n"
        "  --fullscreen   fill the screen\n"
        "\n"
        "The mouse is a finger, and Escape is the back key.\n";

    /// Throws, with a line for the user, when the arguments make no sense.
    static Options parse(const std::vector<std::string>& arguments);

    std::string assets;
    std::string data;
    bool fullscreen = false;
    bool help = false;
};

}  // namespace zv
