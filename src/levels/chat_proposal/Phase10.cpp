#include "levels/chat_proposal/Phase10.hpp"

#include <algorithm>
#include <utility>

#include "levels/chat_proposal/FlowerMaking.hpp"
#include "levels/chat_proposal/FlowerSelection.hpp"
#include "levels/chat_proposal/MarryMePopup.hpp"
#include "levels/chat_proposal/ProposalResults.hpp"
#include "levels/chat_proposal/RingSelection.hpp"
#include "levels/common/LevelCompleteSignal.hpp"
#include "toolkit/HintAnimation.hpp"

namespace zv {
namespace {

using enum ProposalTools::Tool;

struct Reward {
    Point burstPoint;
    Seconds burstDelay;
    /// Whether doing the step again earns it again.
    bool repeats;
};

constexpr Reward kRewards[] = {
    {{332, 466}, 0.5s, false},  // note
    {{533, 632}, 0.5s, false},  // cake
    {{664, 450}, 0.2s, true},   // flower
    {{396, 612}, 0.2s, true},   // ring box
    {{513, 642}, 0.5s, true},   // kiss
};

constexpr int kButtonZ = 20;
constexpr int kPopupZ = 1000;

/// The tool is carried above the finger, which would hide it.
Point toolLift() {
    return {0, isIphone6 || isIphone5 || isIphone ? 40 : 10};
}

}  // namespace

bool Phase10::init() {
    ScenePrologue{"Zorvanelle : Phase10"}.run();
    is_marry_popup = 0;
    isMarryMeDone = isRingselected = isFlowerselected = isFlowerDone = false;
    add(makeLayer<HintAnimation>(), 50);
    P10Particle = add(makeLayer<ParticleSetup>(), 50);
    P10CheckParticle = add(makeLayer<ParticleSetup>(), 100);
    HoldTouchOff(3s);

    addScenery();
    addButtons();
    bride.build(stage.backdrop);
    tools.build(this);
    checkPanel = add(std::make_shared<ChecklistPanel>(Point(166, 963), Point(1200, -300)), 3);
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
    checkPanel->run(chain(waitFor(1.6s), bounceOut(moveTo(checkPanel->checkPanelPos, 0.3s))));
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
    if (hasPopup() || is_marry_popup == 1) {
        logDebug("a popup has the touch");
        return true;
    }
    if (levelExit.handleTouch(touchPoint) || chainButtons.handleTouch(touchPoint)) return true;
    if (checkPanel->isTapped(touchPoint)) {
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
    if (arrived) dropTool();
}

void Phase10::onTouchesEnded(const Touch& touch, const Event&) {
    if (!isCarrying(touch)) return;
    ShowOnShare();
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
    currentTool.reset();
}

// --- Giving it to her ---

void Phase10::dropTool() {
    dragFrozen = true;
    stage.hideHints();
    switch (*currentTool) {
        case Note: return dropNote();
        case Cake: return dropCake();
        case Flower: return dropGift({705, 411}, 0.4f, PopupKind::FlowerChoice);
        case RingBox: return dropGift({364, 569}, 0.6f, PopupKind::RingChoice);
        case Kiss: return dropKiss();
    }
}

void Phase10::dropNote() {
    constexpr Point kPlace{358, 435};
    HoldTouchOff(1s);
    tools.inHand(Note)->run(chain(moveTo(kPlace, 0.2s), jumpTo(kPlace, 50, 1, 0.4s)));
    scheduleOnce(&Phase10::toolTouchEnd, 0.8s);
    openPopup(PopupKind::CardEditor, 0.7s);
}

void Phase10::dropCake() {
    constexpr Point kPlace{549, 646};
    HoldTouchOff(2s);
    bride.eat();
    tools.inHand(Cake)->run(chain(moveTo(kPlace, 0.2s), together(rotateTo(-10, 1.5s), moveTo(kPlace, 1.5s))));
    tools.eatCake();
    scheduleOnce(&Phase10::toolTouchEnd, 2s);
    scheduleOnce(&Phase10::FoodDone, 1.9s);
}

void Phase10::dropGift(Point place, float scale, PopupKind choice) {
    HoldTouchOff(3s);
    tools.inHand(*currentTool)
        ->run(chain(moveTo(place, 0.2s), together(scaleTo(scale, 0.5s), jumpTo(place, 20, 1, 0.5s))));
    scheduleOnce(&Phase10::toolTouchEnd, 1s);
    openPopup(choice, 0.7s);
}

void Phase10::dropKiss() {
    HoldTouchOff(3s);
    tools.inHand(Kiss)->run(together(scaleTo(0.4f, 0.3s), moveTo({522, 603}, 0.3s)));
    scheduleOnce(&Phase10::LipAction, 0.3s);
}

void Phase10::openPopup(PopupKind kind, Seconds delay) {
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
    if (std::exchange(isMarryMeDone, false)) {
        bride.HappyAnimation();
        rewardStep(Note);
    }
    if (std::exchange(isRingselected, false)) {
        run(call([this, box = WhichRing] { ChangeRing(box); }));
        tools.showRingBox(WhichRing + 1);
    }
    if (std::exchange(isFlowerselected, false)) openPopup(PopupKind::FlowerAssembly, 0.4s);
    if (std::exchange(isFlowerDone, false)) run(call([this, flower = WhichFlower] { ChangeFlower(flower); }));
}

void Phase10::ChangeRing(int box) {
    bride.holdRingBox(box + 1);
    bride.HappyAnimation();
    rewardStep(RingBox);
}

void Phase10::ChangeFlower(int flower) {
    bride.holdFlower(flower);
    bride.HappyAnimation();
    rewardStep(Flower);
}

void Phase10::LipAction() {
    run(chain(waitFor(0.3s), CCSoundAction::create("kiss.mp3", 1.41s, 0)));
    sound().stopAllEffects();
    PlayVocal("kiss for the beautiful lady.mp3");
    lipParticle->restart();
    tools.inHand(Kiss)->run(repeat(2, chain(scaleTo(Size(0.3f, 0.5f), 0.4s), scaleTo(Size(0.5f, 0.4f), 0.4s))));
    scheduleOnce(&Phase10::LipsDone, 1.6s);
}

void Phase10::LipsDone() {
    lipParticle->stop();
    toolTouchEnd();
    rewardStep(Kiss);
    bride.HappyAnimation();
}

void Phase10::FoodDone() {
    rewardStep(Cake);
    PlayVocal("delicious cake.mp3");
    bride.HappyAnimation();
}

void Phase10::rewardStep(Tool step) {
    const Reward& reward = kRewards[step];
    if (std::exchange(stepDone[step], true) && !reward.repeats) return;
    P10Particle->ResetParticle(false, reward.burstPoint, reward.burstDelay, 0.3f, true);
    scheduleOnce(&Phase10::ViewDone, reward.burstDelay + 0.1s);
    ToolDone();
}

void Phase10::ViewDone() {
    if (!std::ranges::all_of(stepDone, std::identity{})) return;
    sound().stopAllEffects();
    PlayVocal("wow! She accepted his proposal, he is very happy.mp3");
    LevelCompleteSignal::burst(this, 1000000);
    LevelCompleteSignal::pulseHome(levelExit.homeButton, 0.8f, 0.2s);
}

}  // namespace zv
