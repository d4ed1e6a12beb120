#pragma once

#include <string>

// Counters in the settings store; one that was never written is 0.

namespace zv {

void IncrementItem(const std::string& key);
void DecrementItem(const std::string& key);
int GetValueForKey(const std::string& key);

}  // namespace zv
