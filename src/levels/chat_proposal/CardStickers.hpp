#pragma once

#include <vector>

#include "engine/scene/Picture.hpp"

namespace zv {

/// The stickers on the card, of which the fingers may hold one.
class CardStickers {
public:
    /// Adds a sticker to the editor, somewhere on the card.
    void add(Node* editor, const std::string& file);
    void removeAll();

    /// Takes the newest sticker under a point of the editor's space. Returns whether there is one.
    bool pick(Point point);
    bool isHeld() const { return selectedSticker != nullptr; }
    /// One finger drags the held sticker, and two turn and resize it.
    void follow(const Event& move);
    void release();

private:
    /// Oldest first.
    std::vector<Picture*> stickers;
    Picture* selectedSticker = nullptr;
};

}  // namespace zv
