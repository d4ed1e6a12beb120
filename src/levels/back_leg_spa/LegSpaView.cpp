/*
 * Plays one step of the leg spa per screen. `StepScene` handles the touches and calls `pickUp`,
 * `drag` and `release`, which branch here on the kind of the step. A step that is done moves
 * `CurrentActivity` on and opens a new screen after a pause, while the last one, the rub-off, ends
 * the level on the spot. Steps are completed inside `drag`, which empties the hand, so `release`
 * does not run for them.
 */
#include "levels/back_leg_spa/LegSpaView.hpp"

#include "levels/common/OpacityRubOff.hpp"

namespace zv {
namespace {

using enum SpaStep::Kind;

// Above the props, the highest of which is at 6, and below the tools, which start at 10.
constexpr int kCanvasZ = 7;
constexpr int kBackSpaLevel = 9;
constexpr Seconds kGlide = 0.2s;
constexpr Seconds kRubSoundLength = 1.5s;
/// The pack goes with the move after the one that leaves it fainter than 3.
constexpr OpacityRubOff kPackRubOff{.step = 1, .faintest = 1};

}  // namespace

// `buildStep` has to come first: the buttons need its `background` as a guard, and the hint needs
// its hand picture.
bool LegSpaView::init() {
    ScenePrologue{"Zorvanelle : LegSpaView"}.run();
    buildStep(kCanvasZ);
    buildFootBath();
    buildButtons();
    // The `Reveal` steps time their rubbing sound on a node of its own, because pacing stops all
    // effects of the timer and marks it busy, and `takeIdleTool` turns down a busy tool.
    rubTimer = add(std::make_shared<Node>());
    ShowIndication();
    listenForKeys(1s, KeyBack::WithInputSwitch);
    listenForTouches();
    input().setEnabled(false);
    squeeze();
    return true;
}

void LegSpaView::buildButtons() {
    // Leaving ends the layer's effects, or a prompt could start late and talk over the level selection.
    levelExit.build(*this, Point(60, windowSize().y - 60) - inset(1), kButtonZ, {.stopsEffects = true});
    chainButtons.addNext(*this, {.file = "setting_next.png",
                                 .position = Point(940, 70000) + inset(1),
                                 .z = kButtonZ,
                                 .guard = background,
                                 .guardTime = 1.5s,
                                 .swells = true});
    chainButtons.addPrevious(*this, {.file = "setting_prev.png",
                                     .position = Point(840, 70000) + inset(1),
                                     .z = kButtonZ,
                                     .opens = kBackSpaLevel,
                                     .transition = 0.5s,
                                     .swells = true});
}

// The petals step is a new screen, so the tub that was filled in the step before is built again
// and filled at once.
void LegSpaView::buildFootBath() {
    if (step.kind != FillTub && step.kind != StrewPetals) return;
    tub = add(std::make_shared<FootTub>());
    if (step.kind != StrewPetals) return;
    tub->fillUp();
    petals.emplace(*this);
}

bool LegSpaView::pickUp() {
    if (step.kind == StrewPetals) return petals->take(touchPoint);
    return step.kind == RubOff ? takeHand() : takeIdleTool();
}

/// Unlike the other tools, the hand can be caught on its way home, and then stays under the finger.
bool LegSpaView::takeHand() {
    // Touches are switched on again after the level for the home button, so the flag keeps the
    // faded hand from being taken.
    if (levelDone || !isHit(stepTool)) return false;
    stepTool->stopEffect(kMoveBackTag);
    stepTool->setSpraying(true);
    TapSound();
    return true;
}

void LegSpaView::drag(Point from) {
    // The petals step has no tool.
    if (stepTool) stepTool->setPosition(touchPoint);
    switch (step.kind) {
        case FillTub: return pourWater();
        case StrewPetals: return carryPetal();
        case Reveal: return treatLegs(from);
        case RubOff: return rubPack();
    }
}

void LegSpaView::release() {
    if (step.kind == StrewPetals) {
        petals->putBack();
        return ShowIndication();
    }
    stepTool->setSpraying(false);
    // Two glides would add up, and could carry the hand out of the window.
    stepTool->stopEffect(kMoveBackTag);
    stepTool->run(tagged(kMoveBackTag, chain(moveTo(stepTool->toolHome(), kGlide), hintAgain())));
}

// Each move of the finger over the area adds one percent, so an empty tub takes a hundred moves.
// Holding the shower still adds nothing.
void LegSpaView::pourWater() {
    if (!FootTub::isUnder(touchPoint)) return;
    tub->pour();
    if (!tub->isFull()) return;
    // Ends the looping water, and must come before the new sounds or it would cut them off too.
    sound().stopAllEffects();
    sound().play("Cool water.mp3");
    cheer("tap sparkle 1.mp3");
    stepTool->run(moveBy({1500, -300}, 0.5s));
    finishFootBathStep();
}

void LegSpaView::carryPetal() {
    petals->carryTo(touchPoint);
    if (!tub->takesPetalAt(touchPoint)) return;
    petals->putInTub();
    // Empties the hand now. Otherwise lifting the finger would call `release`, and `putBack` would
    // show the petal on the plate again.
    letGo();
    if (!petals->areAllInTub()) return ShowIndication();
    sound().play("Smells good.mp3");
    cheer("particle1.mp3");
    finishFootBathStep();
}

// The sound depends on the treated spot being over the coat, not the finger: for the razor that
// spot is 80 higher.
void LegSpaView::treatLegs(Point from) {
    paceRubSound(rubTimer, from != touchPoint && coatPicture->contains(touchPoint + step.reveal.eraser.offset));
    if (!eraseStroke(from)) return;
    Appreciation();
    cheer("particle1.mp3");
    // Uncovers what is left and empties the hand, so that `release` starts no second glide against
    // the one below.
    finishStep();
    stepTool->setSpraying(false);
    stepTool->run(chain(backInOut(moveTo(stepTool->toolHome(), kGlide)), waitFor(2s), stepChange()));
}

// Here the hand itself is the timer. That works because `takeHand` has stopped its glide already
// and does not ask whether it is idle.
void LegSpaView::rubPack() {
    const bool rubs = isHit(coatPicture);
    paceRubSound(stepTool, rubs);
    if (rubs && kPackRubOff.rub(coatPicture)) completeLevel();
}

void LegSpaView::paceRubSound(Node* timer, bool rubs) {
    if (!rubs) {
        timer->stopEffects();
        rubSoundId.stop();
    } else if (BusyNode::isIdle(timer)) {
        rubSoundId.say(step.rubSound);
        BusyNode::hold(timer, kRubSoundLength);
    }
}

void LegSpaView::cheer(const char* sparkle) {
    addParticle(this, windowCentre());
    sound().play(sparkle);
}

void LegSpaView::finishFootBathStep() {
    finishStep();
    switchInputOff();
    // Runs on the layer, as the petals step has no tool to run it on.
    run(chain(waitFor(2s), stepChange()));
}

void LegSpaView::completeLevel() {
    levelDone = true;
    hand.empty();
    showButtons(true);
    switchInputOff();
    // A hand that was caught on its way home restarts the hint.
    stepTool->stopEffect(kMoveBackTag);
    hideHint();
    // The rubbing leaves a faint rest of the pack, which goes here.
    coatPicture->setOpacity(OpacityState::kGone);
    stepTool->setSpraying(false);
    stepTool->run(fadeOut(0.5s));
    Appreciation();
    // Counted from the last rub, the thanks come after 2 s, the burst after 2.4 s and the
    // invitation home after 4.4 s.
    stepTool->run(chain(waitFor(2s), call([] { sound().play("Its done thank you so much for your help.mp3"); }),
                        waitFor(0.4s), call([this] { addLevelBurst(); }), waitFor(2s), call([this] { inviteHome(); })));
}

void LegSpaView::inviteHome() {
    // The last step does not go through `finishStep`, so the count is set back here and the next
    // visit starts at the first step.
    CurrentActivity = 1;
    EnableTouch();
    EnabledKeyBack();
    levelExit.homeButton->run(forever(bounceOut(chain(scaleTo(1.05f, 0.3s), scaleTo(1.0f, 0.4s)))));
}

void LegSpaView::switchInputOff() {
    stopListening();
    input().setEnabled(false);
}

}  // namespace zv
