#pragma once

#include <chrono>

namespace zv {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

inline constexpr Seconds kFrameTime{1.0 / 60};
/// Allows for rounding, so that sixty frames do make a second.
inline constexpr Seconds kTimeTolerance{1e-6};

}  // namespace zv
