#pragma once

#include <string>
#include <vector>

#include "engine/scene/Picture.hpp"

namespace zv {

/// The stickers on the wrapping paper, and the fingers' hold on them. Points are in the popup's space.
class PaperStickers {
public:
    void add(Node* paperClip, const std::string& file);
    void removeAll();

    /// Takes hold of a sticker under the point, trying the newest or last released first. False if there is none.
    bool grab(Point point);
    /// Keeps the held sticker still until the next release.
    void suspendGestures() { holdState = Hold::Suspended; }
    bool isHolding() const { return heldSticker != nullptr; }
    /// Drags the held sticker with one finger, or turns and resizes it with two.
    void follow(const Event& move);
    void letGo();

    /// A grab stays pending when the tab changes before its release. Back on the sticker tab, that sticker
    /// comes to the finger until the grab is finished.
    void movePending(Point point);
    void finishGrab();

private:
    enum class Hold { None, Following, Suspended };

    /// The last is the first that a grab tries.
    std::vector<Picture*> stickers;
    Picture* heldSticker = nullptr;
    Picture* pendingSticker = nullptr;
    Hold holdState = Hold::None;
};

}  // namespace zv
