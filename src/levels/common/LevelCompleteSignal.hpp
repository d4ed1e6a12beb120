#pragma once

#include "engine/scene/Node.hpp"

/// How a level says that it is complete. When it does so, and what else it adds, is the level's own affair.
namespace zv::LevelCompleteSignal {

/// The level-grade burst with its sound, on a burst layer of its own at `z`.
void burst(Node* layer, int z, Seconds delay = 0s);
/// Invites the player to leave: the home button goes to `scale` and back for ever, taking `each` both ways.
void pulseHome(Node* homeButton, float scale, Seconds each);

}  // namespace zv::LevelCompleteSignal
