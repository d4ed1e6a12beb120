/*
 * Holds the level factories and calls one on demand; an unset entry yields null, as a bad number
 * does.
 */
#include "shell/LevelTable.hpp"

namespace zv {
namespace {

LevelTable levels{};

}  // namespace

void setLevelTable(const LevelTable& table) {
    levels = table;
}

ScreenPtr createLevel(int number) {
    return isLevel(number) && levels[number - 1] ? levels[number - 1]() : nullptr;
}

}  // namespace zv
