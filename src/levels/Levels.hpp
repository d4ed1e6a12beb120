#pragma once

#include "shell/LevelTable.hpp"

namespace zv {

/// The first screen of each of the game's levels.
LevelTable allLevels();

}  // namespace zv
