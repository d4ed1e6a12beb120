#pragma once

#include "engine/scene/Picture.hpp"

namespace zv {

class Phase2;

/// The workshop's first step: the ring is dragged from its cushion into the box.
class RingBoxing {
public:
    explicit RingBoxing(Phase2& workshop) : screen(workshop) {}
    void build();
    void enter();

    void handleTouch(Point point);
    /// These two do nothing unless the ring is in hand.
    void drag(Point point);
    void release();

private:
    void dropIntoBox();
    void showTheWayIn(Seconds delay);

    Phase2& screen;
    Picture* ringPanel = nullptr;
    Picture* panelRing = nullptr;
    Picture* dragRing = nullptr;
    bool ringDragging = false;
};

/// Moves a centred picture's anchor to the middle of its lower edge, where a finger holds it, and leaves it in place.
Picture* heldByTheFoot(Picture* picture);

}  // namespace zv
