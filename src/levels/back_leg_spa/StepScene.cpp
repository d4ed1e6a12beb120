/*
 * Builds a spa screen from one `SpaStep` and turns touches into picking up, dragging and letting
 * go, which the derived view fills in. In a `Reveal` step a snapshot of the "before" covers the
 * "after", and `eraseStroke` wipes it away until all probes are reached. `CurrentActivity`
 * outlives the screen: `finishStep` raises it, and the constructor of the next screen picks its
 * step by it.
 */
#include "levels/back_leg_spa/StepScene.hpp"

#include <utility>

#include "engine/scene/Transition.hpp"

namespace zv {
namespace {

constexpr int kHintZ = 30;
constexpr int kLevelBurstZ = 100;
constexpr float kProbeScale = 0.5f;

const SpaStep& currentStepOf(std::span<const SpaStep> steps) {
    // The other spa's step would skip the beginning of this one.
    if (std::exchange(spaInProgress, steps.data()) != steps.data()) CurrentActivity = 1;
    // Counts from 1. With seven steps, both 0 and 8 lead back to the first.
    if (CurrentActivity < 1 || CurrentActivity > std::ssize(steps)) CurrentActivity = 1;
    return steps[CurrentActivity - 1];
}

}  // namespace

StepScene::StepScene(std::span<const SpaStep> steps, ScreenFactory createNext)
    : step(currentStepOf(steps)), createNextScreen(createNext) {}

void StepScene::buildStep(int canvasZ) {
    std::vector<Picture*> props;
    for (const SpaStep::Prop& prop : step.props) {
        props.push_back(createSprite(this, prop.file, prop.position, prop.z));
        // Matched by file name; if two props share the file, the later one is the coat.
        if (prop.file == step.coat) coatPicture = props.back();
    }
    // The list must not be empty, and its first entry must be the backdrop.
    background = props.front();
    if (step.kind == SpaStep::Kind::Reveal) {
        SetHiddenPoint();
        CommonVisitLayer(props, canvasZ);
    }

    hintHand = createSprite(this, "Indication Hand.png", kParked, kHintZ);
    if (step.tool.file) stepTool = add(std::make_shared<SpaTool>(step.tool), step.tool.z);
    for (const SpaStep::Prompt& prompt : step.prompts) schedulePrompt(prompt);
    if (step.runningWater) sound().play(step.runningWater, true);
}

void StepScene::SetHiddenPoint() {
    probes.arm(step.reveal.pointTable, Picture(kSpaBrush).size() * kProbeScale);
}

// Relies on `props` and `step.props` having the same order. What goes is painted into the snapshot
// and then hidden, so it vanishes wherever the snapshot is erased; what appears is left out of the
// snapshot and shows there instead.
void StepScene::CommonVisitLayer(const std::vector<Picture*>& props, int canvasZ) {
    using enum SpaStep::Prop::Role;
    revealCanvas = add(std::make_shared<RevealSurface>(), canvasZ);
    for (std::size_t index = 0; index < props.size(); ++index) {
        const auto role = step.props[index].role;
        if (role == Stays || role == Goes) revealCanvas->paint(*props[index]);
        props[index]->setVisible(role != Goes);
    }
}

void StepScene::schedulePrompt(const SpaStep::Prompt& prompt) {
    run(chain(waitFor(prompt.time), call([this, prompt] {
                  if (prompt.cutsOffIntro) lastVoiceId.stop();
                  sound().play(prompt.file);
              })));
}

void StepScene::ShowIndication() {
    std::vector<Effect> round = effectList(place(step.hint.start), show());
    for (const SpaStep::Hint::Move& move : step.hint.moves) round.push_back(moveTo(move.to, move.time));
    hintHand->stopEffects();
    hintHand->run(chain(chain(std::move(round)), hide(), waitFor(step.hint.pause), hintAgain()));
}

Effect StepScene::hintAgain() {
    return call([this] { ShowIndication(); });
}

void StepScene::hideHint() {
    hintHand->stopEffects();
    hintHand->setVisible(false);
}

void StepScene::showButtons(bool shown) {
    for (Node* button : {levelExit.homeButton, chainButtons.nextButton, chainButtons.prevButton})
        button->setVisible(shown);
}

void StepScene::addLevelBurst() {
    AddParticle(this, kLevelBurst.particles, windowCentre(), false, true, kLevelBurstZ);
    sound().play(kLevelBurst.chime);
}

bool StepScene::onTouchesBegan(const Touch& touch, const Event&) {
    if (levelExit.handleTouch(touchPoint)) return false;
    // The buttons come before the tool, and a second finger picks up nothing while the first one
    // holds. The hint and the buttons stay in view unless something was really taken.
    if (chainButtons.handleTouch(touchPoint) || hand.isHolding() || !pickUp()) return true;
    hand.take(touch.id);
    hideHint();
    showButtons(false);
    return true;
}

void StepScene::onTouchesMoved(const Touch& touch, const Event&) {
    if (hand.isHolding() && hand.steers(touch.id)) drag(toLocal(touch.previous));
}

void StepScene::onTouchesEnded(const Touch& touch, const Event&) {
    if (!hand.steers(touch.id)) return;
    // A step that was completed during the drag has emptied the hand already, and its tool must
    // not be sent home again.
    if (hand.isHolding()) release();
    letGo();
}

bool StepScene::takeIdleTool() {
    // A busy tool cannot be taken.
    if (!isHit(stepTool) || !BusyNode::isIdle(stepTool)) return false;
    stepTool->setPosition(touchPoint);
    stepTool->showHeld();
    stepTool->setSpraying(true);
    TapSound();
    return true;
}

bool StepScene::eraseStroke(Point from) {
    // A touch that has not moved erases nothing and cannot complete the step.
    if (from == touchPoint) return false;
    const SpaStep::Reveal& reveal = step.reveal;
    revealCanvas->erase(reveal.eraser, Stroke::endingAt(from, touchPoint));
    // The whole stroke is erased, but the probes are measured from its end alone, so a fast swipe
    // can wipe across one without reaching it.
    probes.reach(touchPoint + reveal.eraser.offset, reveal.probeRadius);
    return probes.allReached();
}

void StepScene::letGo() {
    hand.empty();
    rubSoundId.stop();
    showButtons(true);
}

void StepScene::finishStep() {
    // Clears the patches between the probes that were not rubbed. Other kinds of step have no
    // canvas.
    if (revealCanvas) revealCanvas->revealAll();
    letGo();
    // Has to happen before `stepChange` runs, since the new screen reads it while it is being
    // built.
    ++CurrentActivity;
}

Effect StepScene::stepChange() {
    return call([this] {
        // Asked when the pause is over, not when the effect is made, so a player who has left in
        // the meantime is not pulled into the next step.
        if (!levelExit.isLeaving()) display().replaceScreen(fadeTransition(1s, createNextScreen()));
    });
}

}  // namespace zv
