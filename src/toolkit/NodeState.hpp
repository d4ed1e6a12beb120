#pragma once

#include "engine/effects/Effects.hpp"
#include "engine/scene/Node.hpp"

// Two ways in which screens keep state in their nodes.

namespace zv {

/// A wait step run on a node serves as a timer: handlers act only while the node runs no effect.
namespace BusyNode {

inline void hold(Node* node, Seconds time) {
    node->run(waitFor(time));
}
inline bool isIdle(const Node* node) {
    return node->effectCount() == 0;
}

}  // namespace BusyNode

/// A node's opacity says what it may do.
namespace OpacityState {

inline constexpr int kLive = 255;
/// Looks live, but has been used.
inline constexpr int kMarked = 254;
inline constexpr int kNotYetUsable = 200;
/// Some screens dim their disabled arrows to this.
inline constexpr int kDimmed = 155;
inline constexpr int kDisabled = 150;
inline constexpr int kGone = 0;

inline bool isLive(const Node* node) {
    return node->opacity() == kLive;
}

}  // namespace OpacityState

}  // namespace zv
