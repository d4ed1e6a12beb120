#pragma once

#include <array>
#include <string_view>

#include "engine/core/Time.hpp"

namespace zv {

struct ChatLine {
    struct Clip {
        /// An empty name plays nothing.
        const char* file = "";
        /// Since the clip before.
        Seconds gap{};
    };

    std::string_view text;
    Seconds typeTime;
    std::array<Clip, 3> clips;
    /// Too long for its bubble: it moves up while it types.
    bool scrolls = false;
};

inline constexpr int kChatLines = 13;
using ChatScript = std::array<ChatLine, kChatLines>;

/// The two take turns, the bride first.
extern const ChatScript kGirlScript;
extern const ChatScript kBoyScript;

}  // namespace zv
