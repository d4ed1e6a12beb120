#pragma once

#include "shell/GameScreen.hpp"

namespace zv {

class FlowerBouquet;

/// 1 while one of the bouquet's popups is open; the hub takes no touches meanwhile.
inline int isflowerPopup = 0;

/// What the bouquet's four popups have in common. One that is kept closes by shrinking to nothing, stays a child
/// of the hub, and opens again as it was left.
class BouquetPopup : public GameScreen {
public:
    /// Shows a kept popup again at once, even if it has not finished closing.
    void OpenView();
    void Appreciation();

protected:
    /// The prologue and the dim backdrop. No input is taken for the first second.
    void buildOverlay(const std::string& className);
    /// Listens for single touches, and keeps them from the hub.
    void swallowTouches();

    /// Whether the touch is on Done while the popup is not closing already.
    bool isDoneHit() const { return isHit(doneButton) && BusyNode::isIdle(this); }
    /// Answers a tap on Done: the popup starts to shrink after `delay`, and the hub takes touches again in 0.5 s.
    void close(Seconds delay);
    /// A closed popup ignores touches.
    bool isClosed() const { return scale().x == 0; }

    /// Null for a popup that runs as a screen of its own.
    FlowerBouquet* hub() const;

    Picture* backdrop = nullptr;
    Picture* doneButton = nullptr;

private:
    void releaseHub() { isflowerPopup = 0; }
    void setSwallowing(bool on);
};

}  // namespace zv
