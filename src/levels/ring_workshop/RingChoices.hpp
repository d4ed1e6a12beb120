#pragma once

#include <array>

#include "engine/core/Colour.hpp"

// What the child has chosen, handed from one screen or popup of the ring workshop to the next.

namespace zv {

/// The ring's shape, 1 to 6, and its stone, 1 to 8.
inline int p2_RingNo = 1;
inline int p2_RingStonNo = 1;
/// The diamond's shape, 1 to 10.
inline int p2_DimondNo = 1;

/// The tints of the ring; the diamond has the first ten.
inline constexpr auto kRingColours = std::to_array<Colour>({{255, 102, 0},
                                                            {51, 51, 255},
                                                            {255, 0, 0},
                                                            {255, 0, 255},
                                                            {11, 176, 206},
                                                            {0, 153, 0},
                                                            {153, 0, 255},
                                                            {255, 255, 0},
                                                            {255, 0, 102},
                                                            {0, 102, 51},
                                                            {209, 209, 209}});

}  // namespace zv
