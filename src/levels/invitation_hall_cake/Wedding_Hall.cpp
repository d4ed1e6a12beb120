/*
 * Runs the hall screen, where tapping a category button makes the room speak that category's
 * prompt and show its next variant. Each touch passes through the exits, the panel, the categories
 * and the completion test in that order, and none of them ends it for the rest. `clearButton`
 * doubles as the busy marker: the opening and each category choice hold it, and category taps are
 * dropped until it is idle. The room must be built before the chain buttons, because its floor
 * picture guards the next button.
 */
#include "levels/invitation_hall_cake/Wedding_Hall.hpp"

#include "levels/common/LevelCompleteSignal.hpp"

namespace zv {
namespace {

constexpr int kInvitationLevel = 4;
constexpr int kButtonZ = 20;
constexpr int kCelebrationZ = 100;
constexpr Seconds kOpeningWait = 6s;
constexpr Seconds kPromptWait = 2s;

}  // namespace

bool Wedding_Hall::init() {
    ScenePrologue{.screenName = "Zorvanelle : Wedding_Hall"}.run();
    squeeze();
    sound().play("its time to decorate the wedding hall.mp3");

    levelExit.build(*this, designPoint(70, 708) - inset(1.1f), kButtonZ, {.cancelsTimers = true, .stopsEffects = true});
    room.emplace(*this);
    addChainButtons();
    panel.emplace(*this);
    addDoneAndClear();

    listenForKeys(1s, KeyBack::WithInputSwitch);
    listenForTouches();
    input().setEnabled(false);
    scheduleOnce(&Wedding_Hall::Start_Vocal, 1s);
    return true;
}

void Wedding_Hall::addChainButtons() {
    chainButtons.addNext(*this, {.file = "CommonNext.png",
                                 .position = designPoint(850, 718000) + inset(1.1f),
                                 .z = kButtonZ,
                                 .guard = room->floorPicture(),
                                 .guardTime = 1.5s});
    chainButtons.addPrevious(*this, {.file = "CommonNext.png",
                                     .position = designPoint(177.55f, 71800) - inset(1.1f),
                                     .z = kButtonZ,
                                     .mirrored = true,
                                     .opens = kInvitationLevel,
                                     .transition = 1.5s,
                                     .guard = this});
}

void Wedding_Hall::addDoneAndClear() {
    doneButton = createSprite(this, "wh_done.png", designPoint(868, 120) + inset(1), kButtonZ);
    clearButton = createSprite(this, "wh_clear.png", designPoint(760, 120) + inset(1), kButtonZ);
    doneButton->setScaleX(0);
    clearButton->setScaleX(0);
    // Category taps are refused for the first 6 s, while the opening line has its turn.
    BusyNode::hold(clearButton, kOpeningWait);
}

bool Wedding_Hall::onTouchesBegan(const Touch&, const Event&) {
    if (!levelExit.handleTouch(touchPoint)) chainButtons.handleTouch(touchPoint);
    handlePanelTouch();
    handleCategoryTouch();
    completeIfAllCategoriesUsed();
    return true;
}

void Wedding_Hall::handlePanelTouch() {
    if (panel->handleTouch(touchPoint, clearButton)) return;
    if (isHit(clearButton) && BusyNode::isIdle(clearButton)) return startOver();
    if (isHit(doneButton) && BusyNode::isIdle(doneButton)) celebrate();
}

void Wedding_Hall::handleCategoryTouch() {
    const std::optional<int> category = panel->categoryAt(touchPoint);
    if (!category || !BusyNode::isIdle(clearButton)) return;
    // Must come before `choose`, which starts the new prompt. Stopping effects afterwards would
    // cut that prompt off.
    sound().stopAllEffects();
    BusyNode::hold(clearButton, kPromptWait);
    panel->bounce(*category);
    room->choose(*category);
}

// Runs after the category has been handled, so the tap that uses the last category also completes
// the level. With 6 s at the opening and 2 s after each choice, the fifteenth category cannot be
// used before 34 s.
void Wedding_Hall::completeIfAllCategoriesUsed() {
    if (levelDone || !room->isEveryCategoryUsed()) return;
    levelDone = true;
    LevelCompleteSignal::burst(this, kCelebrationZ);
    LevelCompleteSignal::pulseHome(levelExit.homeButton, 0.9f, 0.2s);
}

void Wedding_Hall::startOver() {
    logDebug("Phase Clear/Restart");
    removeAllChildren();
    unscheduleAll();
    stopEffects();
    chainButtons = {};
    levelDone = false;
    init();
}

void Wedding_Hall::celebrate() {
    logDebug("Phase Done");
    AddParticle(this, kLevelBurst.particles, windowCentre(), false, true, kCelebrationZ);
    sound().play(kLevelBurst.chime);
    LevelCompleteSignal::pulseHome(levelExit.homeButton, 1.1f, 0.5s);
    sound().play("wow! Wedding hall looks so royal and beautiful, thank you so much.mp3");
}

}  // namespace zv
