#pragma once

#include <array>

#include "shell/LevelTable.hpp"

// What the story screen shows and says for each level, level 1 first.

namespace zv {

extern const std::array<const char*, kLevelCount> Title_Text_Name;
extern const std::array<const char*, kLevelCount> Story_Text;
extern const std::array<const char*, kLevelCount> Introduction_Text;
/// The story's point size.
extern const std::array<int, kLevelCount> Font_Size;
/// The seconds that the voice-over is given.
extern const std::array<float, kLevelCount> Vocal_Duration;

}  // namespace zv
