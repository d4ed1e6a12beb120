/*
 * Keeps the card's stickers in order of age and lets one be held at a time, raised above the rest
 * until it is released.
 */
#include "levels/chat_proposal/CardStickers.hpp"

#include <algorithm>

#include "levels/chat_proposal/CardBrush.hpp"
#include "levels/common/StickerGesture.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr int kRestingZ = 6;
constexpr int kHeldZ = 7;
constexpr StickerGesture kGesture{.area = kCardPaintArea, .minScale = 0.5f, .maxScale = 1.5f};

}  // namespace

void CardStickers::add(Node* editor, const std::string& file) {
    const Point place{randomBetween(390, 855), randomBetween(319, 648)};
    stickers.push_back(createSprite(editor, file, place, kRestingZ));
}

void CardStickers::removeAll() {
    // Lets go first, so that selectedSticker does not point to a removed sticker.
    release();
    for (Picture* sticker : stickers) sticker->removeFromParent();
    stickers.clear();
}

// Searches from the newest back, as stickers at rest share one z. A miss leaves the held sticker
// held; a hit first lowers the old one to kRestingZ.
bool CardStickers::pick(Point point) {
    const auto found = std::find_if(stickers.rbegin(), stickers.rend(),
                                    [point](Picture* sticker) { return sticker->contains(point); });
    if (found == stickers.rend()) return false;
    release();
    selectedSticker = *found;
    selectedSticker->setZ(kHeldZ);
    return true;
}

void CardStickers::follow(const Event& move) {
    if (selectedSticker) kGesture.apply(*selectedSticker, move);
}

void CardStickers::release() {
    if (selectedSticker) selectedSticker->setZ(kRestingZ);
    selectedSticker = nullptr;
}

}  // namespace zv
