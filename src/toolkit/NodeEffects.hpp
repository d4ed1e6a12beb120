#pragma once

#include <initializer_list>

#include "engine/effects/Effects.hpp"
#include "engine/scene/Node.hpp"

namespace zv {

inline constexpr int kMoveBackTag = 5555;
inline constexpr int kPulseTag = 5556;

/// A chain that scales to each factor in turn, as in `scaleThrough({1.1f, 1.0f}, 0.3s)`.
Effect scaleThrough(std::initializer_list<float> scales, Seconds each);

/// Swells by a tenth and settles, in 0.4 s.
void ScaleInOutEffectOnce(Node* node);
/// Pulses for ever, once a second.
void ScaleInOutEffect(Node* node);
/// Pulses for ever about the node's present scales after a delay, unless it runs one of the pulses above.
void ScaleInOutEffect(Node* node, Seconds delay);
/// Dips and bounces back to scale 1, in 0.3 s.
void TapEffect(Node* node);
void MoveToPositionEffect(Node* node, Point point, Seconds delay);
/// A dragged copy flies home and vanishes as the node that it stood for shows again.
void ToolBackToPositionEffect(Node* tool, Node* source, Point point, Seconds delay);

}  // namespace zv
