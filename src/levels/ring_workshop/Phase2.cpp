/*
 * Runs the ring workshop as a chain of steps: init builds them all, ViewEntry schedules Boxing,
 * and beginStep brings a step in through ToolEntryExit. A touch goes first to the home and chain
 * buttons, and reaches the checklist and the steps only if no hold is on and no item is in hand.
 * checkSpriteInTouch marks a hit by setting touchBusy, which lasts until the finger lifts or a
 * hold clears it. ToolDone and ViewComplete lead on to the ring design screen.
 */
#include "levels/ring_workshop/Phase2.hpp"

#include "levels/common/LevelCompleteSignal.hpp"
#include "levels/ring_workshop/Phase2_RingDimond.hpp"
#include "levels/ring_workshop/RingChoices.hpp"

namespace zv {
namespace {

constexpr int kChecklistZ = 3;
constexpr int kOverlayZ = 1000;
constexpr Seconds kSlideTime = 0.7s;
constexpr Point kOvershoot{70, 0};

// A child with the first tag blocks all touches; one with the second hides along with the buttons.
constexpr int kBlockingTag = 1111;
constexpr int kBannerTag = 888;

float outwards(Phase2::Side side) {
    return side == Phase2::Side::Left ? -1 : 1;
}

}  // namespace

Effect ringButtonNod() {
    return chain(scaleTo({1, 1.1f}, 0.3s), scaleTo(1, 0.3s));
}

bool Phase2::init() {
    runPrologue("Phase2");
    ResetKeyback();
    p2_RingNo = p2_RingStonNo = 1;

    burstLayer = add(makeLayer<ParticleSetup>(), kOverlayZ);
    dimBackdrop = createSprite(this, "Complete_PopupBg.png", windowCentre(), kOverlayZ);
    dimBackdrop->setOpacity(OpacityState::kGone);
    // A second layer, because a new burst on the first one replaces a tool's burst that is still
    // pending.
    checklistBurstLayer = add(makeLayer<ParticleSetup>(), kOverlayZ);
    checkPanel = add(std::make_shared<ChecklistPanel>(Point(73.51, 956.27), -kOffstage), kChecklistZ);

    bench.build(this);
    addExitButtons(designPoint(180, 708) - inset(0.9f), designPoint(960, 72000) + inset(0.9f), bench.backdrop);
    boxing.build();
    shapes.build();
    tools.createToolView();
    stones.createDimondPanel();
    hints.build(this);

    ViewEntry();
    squeeze(bench.backdrop);
    scheduleOnce(&Phase2::Start_Vocal, 0.5s);
    listenForKeys(3s);
    listenForTouches();
    return true;
}

// --- Steps ---

void Phase2::beginStep(Step step, Seconds delay) {
    scheduleOnce("next step", delay, [this, step] { ToolEntryExit(step); });
}

void Phase2::ToolEntryExit(Step step) {
    switch (step) {
        case Step::Boxing: return boxing.enter();
        case Step::Shaping: return shapes.enter();
        case Step::Repairing:
            checkPanel->run(chain(waitFor(1.5s), moveTo(checkPanel->checkPanelPos, 0.4s)));
            return tools.enter();
    }
}

// The moves are relative, so each node must already stand kOffstage away on the side it comes
// from. The two rebounds cancel out: from the left, a node arrives, steps back 70 to the left and
// returns 70 to the right.
void Phase2::EntrySpriteTool(const std::vector<Node*>& nodes, Side from, Seconds delay) {
    HoldTouchOff(delay + kSlideTime);
    const Point way = kOffstage * -outwards(from), rebound = kOvershoot * outwards(from);
    for (Node* node : nodes)
        node->run(chain(waitFor(delay), moveBy(way, 0.4s), moveBy(rebound, 0.2s), moveBy(-rebound, 0.1s)));
}

// The nudge of 70 towards the edge is taken back before the long move, so a node ends exactly
// kOffstage from where it stood and EntrySpriteTool can bring it back to the same place.
void Phase2::ExitSpriteTool(const std::vector<Node*>& nodes, Side to, Seconds delay) {
    HoldTouchOff(delay + kSlideTime);
    const Point way = kOffstage * outwards(to), nudge = kOvershoot * outwards(to);
    for (Node* node : nodes)
        node->run(chain(waitFor(delay), moveBy(nudge, 0.1s), moveBy(-nudge, 0.2s), moveBy(way, 0.4s)));
}

void Phase2::burstOn(const Node* part, Seconds delay, float scale) {
    burstLayer->ResetParticle(false, part->position(), delay, scale, true);
}

void Phase2::ToolDone() {
    checkPanel->reward(*checklistBurstLayer);
    ViewComplete();
}

// A call that comes too early is not remembered, so whichever condition is met last must be
// followed by a call of its own.
void Phase2::ViewComplete() {
    // Once, and with the stone chosen. The burst has a layer of its own, which no tool's burst replaces.
    if (completed || !tools.allDone() || stones.isOpen()) return;
    completed = true;
    LevelCompleteSignal::burst(this, kOverlayZ);
    tools.leave(1s);
    scheduleOnce(&Phase2::ViewChange, 2s);
}

void Phase2::ViewChange() {
    // The home button still works during the two seconds before this runs, and a child who is
    // leaving must not be sent to the next screen.
    if (!levelExit.isLeaving()) display().replaceScreen(fadeTransition(0.5s, Phase2_RingDimond::createScene()));
}

// --- Touches ---

bool Phase2::onTouchesBegan(const Touch&, const Event&) {
    if (childWithTag(kDesignerOpenTag) || childWithTag(kBlockingTag)) return true;
    if (isHomeTouched()) {
        levelExit.leave();
        return false;
    }
    chainButtons.handleTouch(touchPoint);
    // The home and chain buttons come before this test, so they answer during a hold too.
    if (touchBusy || touchHold.isHeld()) return true;

    handleChecklistTouch();
    boxing.handleTouch(touchPoint);
    shapes.handleTouch(touchPoint);
    tools.handleTouch(touchPoint);
    stones.handleTouch(touchPoint);
    return true;
}

void Phase2::onTouchesMoved(const Touch& touch, const Event&) {
    boxing.drag(touchPoint);
    tools.drag(touchPoint, bench.ringView->toLocal(touch.location));
}

// The buttons return and the probe is parked even if nothing was in hand. touchBusy has to be read
// before HoldTouchOff, which clears it.
void Phase2::onTouchesEnded(const Touch&, const Event&) {
    ShowOnShare();
    bench.dropProbe->setPosition(kParked);
    if (!touchBusy) return;
    HoldTouchOff(0.7s);
    boxing.release();
    tools.release();
}

/// The shape panel's tick reaches into the home button's corner.
bool Phase2::isHomeTouched() const {
    return isMeant(levelExit.homeButton, {shapes.shapeTick});
}

void Phase2::handleChecklistTouch() {
    if (!checkPanel->isTapped(touchPoint)) return;
    touchBusy = true;
    TapSound();
    dimBackdrop->setOpacity(OpacityState::kLive);
}

void Phase2::HoldTouchOff(Seconds time) {
    touchBusy = false;
    HoldTouchOFF(time);
}

void Phase2::setIsTouch() {
    touchBusy = false;
    setIstouch();
}

bool Phase2::checkSpriteInTouch(const Node* picture, Point point) {
    if (!checkSpriteInterection(picture, point)) return false;
    // An assignment, not a comparison: it marks the screen busy and returns true.
    return touchBusy = true;
}

void Phase2::showButtons(bool shown) {
    for (Node* button : {levelExit.homeButton, chainButtons.nextButton, chainButtons.prevButton})
        button->setVisible(shown);
    // The banner is looked up at each call, since it may not be on the screen.
    if (Node* banner = childWithTag(kBannerTag)) banner->setVisible(shown);
}

// --- Sounds ---

void Phase2::playRubSFX(const std::string& file) {
    if (mayRepeat("rub sound")) rubSound.say(file);
}

void Phase2::playEntryExitSFX(const std::string& file) {
    if (mayRepeat("entry sound")) playSFX(file);
}

// The empty task serves as a timer: while it is pending, the key is refused. Calls at 0, 0.2 and
// 0.6 s give true, false and true, as a refused call does not extend the wait.
bool Phase2::mayRepeat(const std::string& key) {
    if (isScheduled(key)) return false;
    scheduleOnce(key, 0.5s, [] {});
    return true;
}

}  // namespace zv
