#pragma once

#include "engine/scene/Node.hpp"

namespace zv::face {

/// Adds the pictures of the tools that the panel does not offer: the plucker, the pimple remover, the
/// cucumbers and their towel and shower. All of them stay hidden.
void addSpareTools(Node* layer, Node* faceLayer);

}  // namespace zv::face
