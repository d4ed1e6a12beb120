#pragma once

#include <cstdint>
#include <functional>

namespace zv {

/// Gives uniform unsigned 32-bit numbers.
using RandomSource = std::function<std::uint32_t()>;

/// The same seed gives the same numbers on every machine.
RandomSource seededRandomSource(std::uint32_t seed);
RandomSource& randomSource();

/// One draw, reduced to 0 .. count - 1.
int randomBelow(int count);
/// One draw, spread over low .. high.
float randomBetween(float low, float high);

}  // namespace zv
