/*
 * Sets up the popup with four ring boxes and records which one is chosen. `choose` stores the
 * result and brings the chosen box to the centre, and `setBox` later shrinks the boxes away.
 */
#include "levels/chat_proposal/RingSelection.hpp"

#include "levels/chat_proposal/ProposalResults.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {
namespace {

constexpr ChoicePopup::Design kRingBoxes{
    .screenName = "Zorvanelle: RingSelection",
    .framePosition = {532, 416},
    .closePosition = {834, 707},
    .choiceFiles = "P10_SelectedRing%d.png",
    .choicePositions = {{{400, 507}, {671, 507}, {400, 260}, {671, 260}}},
    .choiceZ = 2,
    .titleFile = "Propose_ring_text.png",
    .titlePosition = {534, 644},
    .voice = "select the perfect box for the perfect dream.mp3",
    .voiceDelay = 0.5s,
    .closingDelay = 1s,
};

}  // namespace

RingSelection::RingSelection() : ChoicePopup(kRingBoxes) {}

bool RingSelection::init() {
    demoClass::QevPromotion_HideMoreButton();
    return ChoicePopup::init();
}

void RingSelection::choose(int index) {
    isRingselected = true;
    // This counts from 0, as the same index picks from `choices`, whereas the box files are
    // numbered from 1.
    WhichRing = index;
    choices[index]->run(together(scaleTo(1.2f, 0.7s), jumpTo(windowCentre(), 100, 1, 0.7s)));
    for (Picture* box : choices) {
        if (box != choices[index]) box->setPosition(kParked);
    }
}

void RingSelection::setBox() {
    HoldTouchOff(5s);
    // The boxes that `choose` parked shrink too, which does not show.
    for (Picture* box : choices) box->run(scaleTo(0.0f, 1s));
}

}  // namespace zv
