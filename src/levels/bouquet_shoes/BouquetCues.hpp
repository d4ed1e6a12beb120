#pragma once

#include "engine/scene/Picture.hpp"

/// How the bouquet's hub and popups answer the player, and the pictures that several of them build.
namespace zv::bouquet {

/// The tint of the item that is chosen in a panel.
inline constexpr Colour kChosenTint{100, 100, 100};

/// The tap sound and a bounce.
void press(Node* button);
/// A random word of praise, which keeps `busyNode` busy for 2 s. Nothing if it is busy already.
void praiseUnlessBusy(Node* busyNode);
/// Adds a button with an icon at its centre.
Picture* createIconButton(Node* parent, const std::string& file, const std::string& icon, Point position, int z = 0);
/// Adds a picture that stays hidden until the player has made or chosen it.
Picture* createHidden(Node* parent, const std::string& file, Point position, int z, float scale = 1);

}  // namespace zv::bouquet
