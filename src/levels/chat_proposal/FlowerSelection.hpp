#pragma once

#include "levels/chat_proposal/ChoicePopup.hpp"

namespace zv {

/// The choice of a flower to assemble. It reports `isFlowerselected` and `WhichFlower`.
class FlowerSelection : public ChoicePopup {
public:
    FlowerSelection();
    static ScreenPtr createScene() { return makeScreen<FlowerSelection>(); }

    void Flower1ViewZoomOutAtPoint(Point point) { openFrom(point); }

private:
    void choose(int index) override;
};

}  // namespace zv
