/*
 * Takes a popup from a collapsed point to full size and back to the same point. Closing first cuts
 * off its touches, then reports to the proposal screen, shrinks, switches input on and removes the
 * popup.
 */
#include "levels/chat_proposal/ProposalPopup.hpp"

#include "levels/chat_proposal/Phase10.hpp"
#include "levels/common/ZoomPopup.hpp"

namespace zv {
namespace {

constexpr Seconds kZoomTime = 0.6s;

}  // namespace

void ProposalPopup::addFrame(const char* file, Point position, Point closePosition) {
    createSprite(this, file, position);
    closeButton = createSprite(this, "Common_Close.png", closePosition);
    setScale(0);
}

void ProposalPopup::openFrom(Point point) {
    closePoint = ZoomPopup::collapsedAt(point);
    setPosition(closePoint);
    run(ZoomPopup::grow(kZoomTime));
}

void ProposalPopup::handleCloseButton() {
    if (!isHit(closeButton)) return;
    TapSound();
    Touch_Disable();
    closeButton->run(scaleThrough({0.9f, 1.0f}, 0.1s));
    closeAfter(0.3s);
}

void ProposalPopup::closeAfter(Seconds delay) {
    stopListening();
    scheduleOnce(&ProposalPopup::ViewZoomInAtPoint, delay);
}

void ProposalPopup::ViewZoomInAtPoint() {
    playBriefly(kCloseSound, 0.2s);
    // With any other parent the cast gives null, and the popup just shrinks away.
    if (auto* proposal = dynamic_cast<Phase10*>(parent())) {
        proposal->dimBackdrop->setOpacity(OpacityState::kGone);
        proposal->Change();
    }
    // Removal comes last, because the call before it still uses this popup.
    run(chain(ZoomPopup::shrink(closePoint, kZoomTime), call([this] { Touch_Enable(); }), removeSelf()));
}

}  // namespace zv
