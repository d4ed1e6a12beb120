/*
 * Keeps the stickers in the order a grab searches them, and tracks which one a finger holds. A
 * grab sets both heldSticker and pendingSticker; letGo clears only the hold, and finishGrab ends
 * the grab and moves the sticker to the end of the list. The stickers are nodes under the paper
 * clip, so the pointers here must not outlast them.
 */
#include "levels/bouquet_shoes/PaperStickers.hpp"

#include <algorithm>

#include "levels/common/StickerGesture.hpp"
#include "toolkit/Builders.hpp"

namespace zv {
namespace {

enum Z { kNewZ = 3, kReleasedZ = 6, kHeldZ = 7 };

constexpr Point kNewPlace{563, 382};
constexpr Rect kDragArea{389, 319, 467, 332};
constexpr float minStickerScale = 0.5f;
constexpr float maxStickerScale = 1.5f;
constexpr StickerGesture kGesture{kDragArea, minStickerScale, maxStickerScale};
constexpr Rect kPendingArea{356, 309, 493, 346};

}  // namespace

void PaperStickers::add(Node* paperClip, const std::string& file) {
    stickers.push_back(createSprite(paperClip, file, kNewPlace, kNewZ));
}

// Resetting the whole object also drops the held and pending pointers, which could otherwise still
// point to a removed sticker.
void PaperStickers::removeAll() {
    for (Picture* sticker : stickers) sticker->removeFromParent();
    *this = {};
}

bool PaperStickers::grab(Point point) {
    const auto found =
        std::find_if(stickers.rbegin(), stickers.rend(), [&](Picture* sticker) { return sticker->contains(point); });
    if (found == stickers.rend()) return false;
    heldSticker = pendingSticker = *found;
    heldSticker->setZ(kHeldZ);
    holdState = Hold::Following;
    return true;
}

void PaperStickers::follow(const Event& move) {
    if (holdState == Hold::Following) kGesture.apply(*heldSticker, move);
}

void PaperStickers::letGo() {
    if (heldSticker) heldSticker->setZ(kReleasedZ);
    heldSticker = nullptr;
    holdState = Hold::None;
}

void PaperStickers::movePending(Point point) {
    if (pendingSticker && kPendingArea.contains(point)) pendingSticker->setPosition(point);
}

void PaperStickers::finishGrab() {
    if (!pendingSticker) return;
    // With A, B and C in the list, releasing A gives B, C, A, so A is the first tried next time.
    std::erase(stickers, pendingSticker);
    stickers.push_back(pendingSticker);
    pendingSticker = nullptr;
}

}  // namespace zv
