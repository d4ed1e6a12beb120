/*
 * Fits single draws from the shared source to a range, so a seeded source makes the results
 * repeatable.
 */
#include "engine/core/RandomSource.hpp"

#include <limits>
#include <random>

namespace zv {

RandomSource seededRandomSource(std::uint32_t seed) {
    return [generator = std::mt19937(seed)]() mutable { return static_cast<std::uint32_t>(generator()); };
}

int randomBelow(int count) {
    // The count must be above 0. A draw of 10 with a count of 4 gives 2.
    return static_cast<int>(randomSource()() % static_cast<std::uint32_t>(count));
}

float randomBetween(float low, float high) {
    // Dividing by the largest draw lets the share reach 1, so both ends can come up.
    const double share = static_cast<double>(randomSource()()) / std::numeric_limits<std::uint32_t>::max();
    return low + (high - low) * static_cast<float>(share);
}

}  // namespace zv
