/*
 * Shows four pictures under a title and takes the tapped one as the choice; the Design supplies
 * the layout, and the subclass records the pick in choose.
 */
#include "levels/chat_proposal/ChoicePopup.hpp"

namespace zv {

bool ChoicePopup::init() {
    ScenePrologue{design.screenName}.run();
    addFrame("P10_RPopup.png", design.framePosition, design.closePosition);
    for (int index = 0; index < kChoices; ++index) {
        choices[index] = createSprite(this, getFormatedString(design.choiceFiles, index + 1),
                                      design.choicePositions[index], design.choiceZ);
    }
    createSprite(this, design.titleFile, design.titlePosition);
    scheduleOnce(&ChoicePopup::Start_Vocal, design.voiceDelay);
    listenForTouches();
    return true;
}

bool ChoicePopup::onTouchesBegan(const Touch&, const Event&) {
    for (int index = 0; index < kChoices; ++index) {
        if (!isHit(choices[index])) continue;
        TapSound();
        // Outlasts a closing delay such as FlowerSelection's 0.5s, so that no second picture is
        // chosen while the popup closes.
        HoldTouchOff(3s);
        choose(index);
        closeAfter(design.closingDelay);
    }
    handleCloseButton();
    return true;
}

}  // namespace zv
