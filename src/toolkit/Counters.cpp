/*
 * Steps whole-number counters that live in the settings store, reading the stored value before
 * each write.
 */
#include "toolkit/Counters.hpp"

#include <limits>

#include "engine/storage/SettingsStore.hpp"

namespace zv {

void IncrementItem(const std::string& key) {
    // At the largest int nothing is stored, because adding 1 would overflow.
    if (const int value = GetValueForKey(key); value < std::numeric_limits<int>::max())
        settings().store(key, value + 1);
}

void DecrementItem(const std::string& key) {
    if (const int value = GetValueForKey(key); value > std::numeric_limits<int>::min())
        settings().store(key, value - 1);
}

int GetValueForKey(const std::string& key) {
    return settings().getInt(key);
}

}  // namespace zv
