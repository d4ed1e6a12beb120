#pragma once

#include "levels/chat_proposal/ChoicePopup.hpp"

namespace zv {

/// The choice of a ring box. It reports `isRingselected` and `WhichRing`.
class RingSelection : public ChoicePopup {
public:
    RingSelection();
    static ScreenPtr createScene() { return makeScreen<RingSelection>(); }
    bool init() override;

    void RingViewZoomOutAtPoint(Point point) { openFrom(point); }
    /// Shrinks all four boxes away.
    void setBox();

private:
    void choose(int index) override;
};

}  // namespace zv
