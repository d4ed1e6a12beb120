#pragma once

#include <span>

#include "engine/graphics/DrawKind.hpp"

namespace zv {

/// Every kind of drawing that the game does, for the renderer to prepare while the splash shows. A kind
/// missing here costs its first frame some milliseconds; the whole playthrough's test names any such kind.
std::span<const DrawKind> gameDrawKinds();

}  // namespace zv
