#pragma once

#include <array>

#include "engine/scene/Screen.hpp"

namespace zv {

inline constexpr int kLevelCount = 11;

using ScreenFactory = ScreenPtr (*)();
/// The screen that each level opens with, level 1 first. It is filled above the levels and handed to the
/// shell at start-up, so that neither the shell nor a level needs to know another level.
using LevelTable = std::array<ScreenFactory, kLevelCount>;

constexpr bool isLevel(int number) {
    return number >= 1 && number <= kLevelCount;
}

void setLevelTable(const LevelTable& table);
/// A new first screen of a level; null if there is no such level.
ScreenPtr createLevel(int number);

}  // namespace zv
