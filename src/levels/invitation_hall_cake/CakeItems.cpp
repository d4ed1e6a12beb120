/*
 * Keeps the placed items in order of age and lets one finger at a time drag one of them. A touch
 * first tries to grab an item, then, if one is held, looks for a delete icon under the point, and
 * last serves the delete button. Deleting hides a picture and leaves it in the list, so the
 * searches test for visibility.
 */
#include "levels/invitation_hall_cake/CakeItems.hpp"

#include <algorithm>

#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr Point kArrival{384, 512};
constexpr Point kAboveFinger{0, 50};
constexpr int kRestingZ = 2;
constexpr int kHeldZ = 50;

}  // namespace

bool takesCakeTap(const Node* picture, Point point) {
    return picture->isVisible() && picture->contains(point) && BusyNode::isIdle(picture);
}

CakeItems::CakeItems(Node& layer)
    : menuDeleteButton(createSprite(&layer, "Wedding_cake_ic_menu_delete.png", designPoint(840, 150), 1)),
      screen(layer) {
    menuDeleteButton->setVisible(false);
}

Picture* CakeItems::place(const std::string& file, Point iconPosition) {
    // An item still held is put down first, so its finger no longer drags anything.
    release();
    Picture* picture = createSprite(&screen, file, kArrival, kRestingZ);
    Picture* icon = createSprite(picture, "Wedding_cake_ic_delete.png", iconPosition, 5);
    icon->setScale(0.9f);
    icon->setVisible(false);
    items.push_back({picture, icon});
    // Older items may still show their icons here. From 0 the next tap counts as 1, which shows
    // the icons of all items, the new one's included.
    iconToggleCount = 0;
    menuDeleteButton->setVisible(true);
    return picture;
}

void CakeItems::handleTouch(Point point, int finger) {
    if (!heldItem) grab(point, finger);
    if (heldItem) deleteIfIconHit(point);
    if (takesCakeTap(menuDeleteButton, point)) toggleIcons();
}

bool CakeItems::drag(Point point, int finger) {
    if (!heldItem || finger != holdingFinger) return false;
    heldItem->setPosition(point + kAboveFinger);
    return true;
}

void CakeItems::release() {
    if (!heldItem) return;
    heldItem->setZ(kRestingZ);
    heldItem = nullptr;
    menuDeleteButton->setVisible(true);
}

void CakeItems::show_del_Btn() {
    menuDeleteButton->setVisible(!items.empty() && items.back().picture->isVisible());
}

void CakeItems::grab(Point point, int finger) {
    // The search runs from the newest item back, so the later of two overlapping items is grabbed.
    const auto found = std::find_if(items.rbegin(), items.rend(), [point](const Item& item) {
        return item.picture->isVisible() && item.picture->contains(point);
    });
    if (found == items.rend()) return;
    TapSound();
    heldItem = found->picture;
    holdingFinger = finger;
    heldItem->setZ(kHeldZ);
}

// An icon is a child of its picture, so the point goes to world space and then into each picture's
// own space.
void CakeItems::deleteIfIconHit(Point point) {
    // Items arrive on one spot, so a deleted item's icon often lies just over the next one's: it must not answer.
    const auto found = std::find_if(items.rbegin(), items.rend(), [world = screen.toWorld(point)](const Item& item) {
        return item.picture->isVisible() && item.deleteIcon->isVisible() &&
               item.deleteIcon->contains(item.picture->toLocal(world));
    });
    if (found == items.rend()) return;
    TapSound();
    found->picture->setVisible(false);
    menuDeleteButton->setVisible(true);
    // The icon found may belong to another item than the held one, which then stays in hand.
    if (found->picture == heldItem) release();
}

void CakeItems::toggleIcons() {
    TapSound();
    ScaleInOutEffectOnce(menuDeleteButton);
    ++iconToggleCount;
    for (const Item& item : items) item.deleteIcon->setVisible(iconToggleCount % 2 == 1);
}

}  // namespace zv
