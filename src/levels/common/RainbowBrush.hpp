#pragma once

#include "engine/effects/Effects.hpp"

namespace zv {

/// The endless tint loop of a rainbow brush: eight colours, a second each.
Effect rainbowLoop();

}  // namespace zv
