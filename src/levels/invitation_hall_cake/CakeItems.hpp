#pragma once

#include <string>
#include <vector>

#include "engine/scene/Picture.hpp"

namespace zv {

/// The toppings and stickers that the player has placed, and the button that shows their delete icons.
/// Points are in the layer's space.
class CakeItems {
public:
    explicit CakeItems(Node& layer);

    /// Adds an item beside the cake, with a hidden delete icon at a point of the item's own space.
    Picture* place(const std::string& file, Point iconPosition);

    /// Grabs the newest item under the finger, and serves the delete icons and their button.
    void handleTouch(Point point, int finger);
    /// Returns whether this finger holds an item, which then hangs above the point.
    bool drag(Point point, int finger);
    /// Puts down the held item, if any.
    void release();

    /// Shows the delete button only while the newest item shows.
    void show_del_Btn();

    Picture* const menuDeleteButton;

private:
    struct Item {
        Picture* picture;
        Picture* deleteIcon;
    };

    void grab(Point point, int finger);
    void deleteIfIconHit(Point point);
    void toggleIcons();

    Node& screen;
    /// The oldest first. A deleted item stays, hidden.
    std::vector<Item> items;
    Picture* heldItem = nullptr;
    int holdingFinger = 0;
    /// Taps on the delete button since the last placement; an odd one shows the icons.
    int iconToggleCount = 0;
};

/// Whether a picture takes a tap: it holds the point, shows, and runs no effect.
bool takesCakeTap(const Node* picture, Point point);

}  // namespace zv
