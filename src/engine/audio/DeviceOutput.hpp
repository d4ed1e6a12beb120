#pragma once

#include <memory>

#include "engine/audio/SoundOutput.hpp"

namespace zv {

/// The machine's sound device, or silence when it has none.
std::unique_ptr<SoundOutput> openSoundDevice();

}  // namespace zv
