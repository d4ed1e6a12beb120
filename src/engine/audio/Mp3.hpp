#pragma once

#include <string_view>

#include "engine/core/Time.hpp"

namespace zv {

/// Walks the frames of an MP3 file, with the checks that a decoder makes of each, and adds up their time.
/// Throws when the file is no MP3, or is garbled or cut short: a decoder would play what it could of that,
/// and the rest as silence, and say nothing.
Seconds mp3Duration(std::string_view bytes);

}  // namespace zv
