/*
 * Runs the proposal screen: the player carries a tool to the bride, she reacts, and a reward is
 * granted. pickTool, the moves and dropTool form one carry, tracked by currentTool, toolFinger and
 * dragFrozen; toolTouchEnd ends it by putting the tool back. Cake and kiss finish on timers here,
 * while note, flower and ring box open a popup that leaves its result in global flags, which
 * Change turns into her reaction and the reward. The flower takes two popups, first the choice and
 * then the assembly.
 */
#include "levels/chat_proposal/Phase10.hpp"

#include <algorithm>
#include <utility>

#include "levels/chat_proposal/FlowerMaking.hpp"
#include "levels/chat_proposal/FlowerSelection.hpp"
#include "levels/chat_proposal/MarryMePopup.hpp"
#include "levels/chat_proposal/ProposalResults.hpp"
#include "levels/chat_proposal/RingSelection.hpp"
#include "shell/host/demoClass.hpp"
#include "toolkit/HintAnimation.hpp"

namespace zv {
namespace {

using enum ProposalTools::Tool;

constexpr int kButtonZ = 20;
constexpr int kHintZ = 50;
constexpr int kPopupZ = 1000;

/// From the drop of a tool until its popup opens.
constexpr Seconds kLandingTime = 0.7s;

/// The tool is carried above the finger, which would hide it.
Point toolLift() {
    return {0, isIphone6 || isIphone5 || isIphone ? 40 : 10};
}

}  // namespace

bool Phase10::init() {
    demoClass::QevPromotion_HideMoreButton();
    ScenePrologue{"Zorvanelle : Phase10"}.run();
    // The results are global and would otherwise carry over from an earlier visit.
    forgetProposalResults();
    add(makeLayer<HintAnimation>(), kHintZ);
    HoldTouchOff(3s);

    // The order counts: the buttons and the bride are built on nodes of the stage, and the rewards
    // need the home button.
    addScenery();
    addButtons();
    bride.build(stage.backdrop);
    tools.build(this);
    rewards.build(this, levelExit.homeButton);
    squeeze(stage.backdropStretch);

    ViewEntry();
    scheduleOnce(&Phase10::Start_Vocal, 1s);
    listenForKeys(1s, KeyBack::WithInputSwitch);
    listenForTouches();
    return true;
}

void Phase10::addScenery() {
    stage.build(this);
    lipParticle = add(std::make_shared<ParticleEmitter>("LipParticle.plist"));
    lipParticle->setPosition({533, 636});
    lipParticle->stop();
    cardThumb = createSprite(stage.backdrop, "P6_Card.png", {328, 455});
    cardThumb->setScale(0.15f);
    cardThumb->setOpacity(OpacityState::kGone);
    dimBackdrop = createSprite(this, "Complete_PopupBg.png", windowCentre(), kPopupZ);
    dimBackdrop->setOpacity(OpacityState::kGone);
}

void Phase10::addButtons() {
    levelExit.build(*this, Point(170, 708) - inset(1.1f), kButtonZ, {.cancelsTimers = true, .stopsEffects = true});
    chainButtons.addPrevious(*this, {.file = "CommonNext.png",
                                     .position = kParked,
                                     .z = kButtonZ,
                                     .mirrored = true,
                                     .opens = 1,
                                     .transition = 1.5s,
                                     .guard = this});
    chainButtons.addNext(*this, {.file = "CommonNext.png",
                                 .position = Point(968, 71800) + inset(1.1f),
                                 .z = kButtonZ,
                                 .guard = stage.backdropStretch,
                                 .guardTime = 1.5s});
}

void Phase10::ViewEntry() {
    tools.enter();
    bride.enter();
    rewards.enter();
}

void Phase10::Start_Vocal() {
    PlayVocal("All the preparations are already being done and he is ready to give her most amazing surprise.mp3");
}

void Phase10::showButtons(bool on) {
    for (Node* button : {levelExit.homeButton, chainButtons.nextButton, chainButtons.prevButton})
        button->setVisible(on);
}

// --- Carrying a tool ---

bool Phase10::onTouchesBegan(const Touch& touch, const Event&) {
    logDebug("proposal touched; is_marry_popup = {}", is_marry_popup);
    // The card editor gives up its popup tag as soon as it starts to close, so is_marry_popup
    // covers the second until it is gone.
    if (hasPopup() || is_marry_popup == 1) {
        logDebug("a popup has the touch");
        return true;
    }
    if (levelExit.handleTouch(touchPoint) || chainButtons.handleTouch(touchPoint)) return true;
    if (rewards.isChecklistTapped(touchPoint)) {
        TapSound();
        popupKind = PopupKind::Checklist;
        CreateObject();
    }
    const auto hit =
        std::ranges::find_if(ProposalTools::kAll, [this](Tool tool) { return tools.isHit(tool, touchPoint); });
    if (hit == ProposalTools::kAll.end()) return true;

    // One tool at a time: reaching for a second sends the first back.
    if (!currentTool) {
        pickTool(*hit, touch.id);
    } else if (!dragFrozen) {
        // This touch is spent on sending the first tool back; the second has to be touched again.
        // A tool already dropped is left to its timers.
        ShowOnShare();
        toolTouchEnd();
    }
    return true;
}

void Phase10::onTouchesMoved(const Touch& touch, const Event&) {
    if (!isCarrying(touch)) return;
    tools.inHand(*currentTool)->setPosition(touchPoint + toolLift());
    const bool arrived = stage.follow(*currentTool, touch.location);
    showButtons(arrived);
    // dropTool freezes the drag, so later moves and the lift of this finger fail isCarrying and
    // cannot drop or return the tool a second time.
    if (arrived) dropTool();
}

void Phase10::onTouchesEnded(const Touch& touch, const Event&) {
    if (!isCarrying(touch)) return;
    ShowOnShare();
    // She turns sad after about one failed carry in seven.
    if (randomBelow(7) == 0) bride.SadAnimation();
    toolTouchEnd();
}

bool Phase10::hasPopup() const {
    return childWithTag(kOpenPopupTag) || childWithTag(kNewCardEditorTag);
}

bool Phase10::isCarrying(const Touch& touch) const {
    return currentTool && !dragFrozen && touch.id == toolFinger;
}

void Phase10::pickTool(Tool tool, int finger) {
    bride.SpecificAnimation("Ring_Box_Hand_Idle");
    if (tool == Note) {
        sound().stopAllEffects();
        PlayVocal("lets write a romantic message.mp3");
    }
    stage.aimAt(tool);
    TapSound();
    tools.take(tool, touchPoint);
    currentTool = tool;
    toolFinger = finger;
    dragFrozen = false;
}

void Phase10::toolTouchEnd() {
    if (!currentTool) return;
    stage.relax();
    bride.stopSadVoice();
    HoldTouchOff(0.7s);
    tools.putBack(*currentTool);
    // With no current tool dragFrozen no longer matters; pickTool clears it for the next carry.
    currentTool.reset();
}

// --- Giving it to her ---

void Phase10::dropTool() {
    dragFrozen = true;
    stage.hideHints();
    tools.handOver(*currentTool);
    switch (*currentTool) {
        case Note:
            HoldTouchOff(1s);
            // The editor opens at 0.7s, so the note goes back just after it has appeared.
            scheduleOnce(&Phase10::toolTouchEnd, 0.8s);
            return openPopup(PopupKind::CardEditor, kLandingTime);
        case Cake:
            HoldTouchOff(2s);
            bride.eat();
            scheduleOnce(&Phase10::toolTouchEnd, 2s);
            // The reward comes just before the cake goes back at 2s, while touches are still held
            // off.
            return scheduleOnce(&Phase10::FoodDone, 1.9s);
        case Flower:
        case RingBox:
            HoldTouchOff(3s);
            scheduleOnce(&Phase10::toolTouchEnd, 1s);
            return openPopup(currentTool == Flower ? PopupKind::FlowerChoice : PopupKind::RingChoice, kLandingTime);
        // No return is scheduled here: LipsDone puts the tool back, 0.3s + 1.6s = 1.9s after the
        // drop and within the 3s pause.
        case Kiss: HoldTouchOff(3s); scheduleOnce(&Phase10::LipAction, 0.3s);
    }
}

void Phase10::openPopup(PopupKind kind, Seconds delay) {
    // The timer passes no argument, so the kind waits in this field; a second request before it
    // fires would replace it.
    popupKind = kind;
    scheduleOnce(&Phase10::CreateObject, delay);
}

template <class Popup>
Popup* Phase10::addPopup(int popupTag) {
    Popup* popup = add(makeLayer<Popup>(), kPopupZ);
    popup->setTag(popupTag);
    return popup;
}

void Phase10::CreateObject() {
    playBriefly(kOpenSound, 0.2s);
    HoldTouchOff(3.5s);
    dimBackdrop->setOpacity(OpacityState::kLive);
    scheduleOnce(&Phase10::ResetKeyback, 1s);
    switch (popupKind) {
        // ViewStartEntry replaces this tag with kOpenPopupTag; hasPopup accepts both.
        case PopupKind::CardEditor: return addPopup<MarryMePopup>(kNewCardEditorTag)->ViewStartEntry({506, 548});
        case PopupKind::FlowerChoice:
            return addPopup<FlowerSelection>(kOpenPopupTag)->Flower1ViewZoomOutAtPoint({470, 528});
        case PopupKind::FlowerAssembly:
            return addPopup<FlowerMaking>(kOpenPopupTag)->Flower2ViewZoomOutAtPoint({470, 528});
        case PopupKind::RingChoice: return addPopup<RingSelection>(kOpenPopupTag)->RingViewZoomOutAtPoint({138, 761});
        case PopupKind::Checklist: return;
    }
}

// --- Finished steps ---

void Phase10::Change() {
    // exchange clears each flag as it reads it, so a result is handled once although Change looks
    // at the four flags on each call.
    if (std::exchange(isMarryMeDone, false)) {
        bride.HappyAnimation();
        rewards.grant(Note);
    }
    if (std::exchange(isRingselected, false)) {
        // WhichRing counts from 0 and the boxes from 1, so ring 0 shows box 1. The number is
        // copied into the call, so a later change to the global does not reach it.
        run(call([this, box = WhichRing] { ChangeRing(box); }));
        tools.showRingBox(WhichRing + 1);
    }
    // No reward yet: the choice leads on to the assembly, and isFlowerDone brings the reward.
    if (std::exchange(isFlowerselected, false)) openPopup(PopupKind::FlowerAssembly, 0.4s);
    if (std::exchange(isFlowerDone, false)) run(call([this, flower = WhichFlower] { ChangeFlower(flower); }));
}

void Phase10::ChangeRing(int box) {
    bride.holdRingBox(box + 1);
    bride.HappyAnimation();
    rewards.grant(RingBox);
}

void Phase10::ChangeFlower(int flower) {
    // Passed on unchanged, since WhichFlower already counts from 1, unlike the ring.
    bride.holdFlower(flower);
    bride.HappyAnimation();
    rewards.grant(Flower);
}

void Phase10::LipAction() {
    run(chain(waitFor(0.3s), CCSoundAction::create("kiss.mp3", 1.41s, 0)));
    // The kiss sound starts 0.3s later, so this stop does not cut it off.
    sound().stopAllEffects();
    PlayVocal("kiss for the beautiful lady.mp3");
    lipParticle->restart();
    tools.pucker();
    scheduleOnce(&Phase10::LipsDone, 1.6s);
}

void Phase10::LipsDone() {
    lipParticle->stop();
    toolTouchEnd();
    rewards.grant(Kiss);
    bride.HappyAnimation();
}

void Phase10::FoodDone() {
    rewards.grant(Cake);
    PlayVocal("delicious cake.mp3");
    bride.HappyAnimation();
}

}  // namespace zv
