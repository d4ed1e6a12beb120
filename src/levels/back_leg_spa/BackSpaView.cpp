/*
 * Runs a step of the back spa as a scene, following its description in step. Once init has built
 * the scene and presented the tool, a touch goes through pickUp, drag and release. Dragging either
 * erases until completeStep leads on to the next step or, in the rub-off step, fades the mask
 * until completeLevel sets levelDone. The methods for touches check that flag, so that a finished
 * level is not played on.
 */
#include "levels/back_leg_spa/BackSpaView.hpp"

#include <utility>
#include <vector>

#include "levels/common/LevelCompleteSignal.hpp"
#include "levels/common/OpacityRubOff.hpp"
#include "levels/common/PraiseVoice.hpp"

namespace zv {
namespace {

constexpr int kCanvasZ = 1;
constexpr int kShoeLevel = 8;
constexpr Point kToolEntrance{1600, 245};

/// The mask is off when it is no more than 4, and the trace stays.
constexpr OpacityRubOff kMaskRubOff{.step = 2, .faintest = 4, .clears = false};

constexpr const char* kPraise[] = {"Aha, good.mp3", "feeling good.mp3", "beautiful.mp3"};

// The time is fixed, so a tool far from its place moves faster than one close by.
Effect glideTo(Point place) {
    return backInOut(moveTo(place, 0.5s));
}

}  // namespace

bool BackSpaView::init() {
    ScenePrologue{"Zorvanelle : BackSpaView"}.run();
    // The exchange sets the flag and gives its old value, so only an init that finds it false
    // schedules the intro.
    if (!std::exchange(Back_Spa_Start_Vocal, true)) scheduleOnce(&BackSpaView::Start_Vocal, 0.5s);
    buildStep(kCanvasZ);
    buildButtons();
    presentTool();
    listenForKeys();
    listenForTouches();
    input().setEnabled(true);
    squeeze();
    return true;
}

void BackSpaView::buildButtons() {
    levelExit.build(*this, Point(60, 700) - inset(0.9f), kButtonZ, {.cancelsTimers = true, .stopsEffects = true});
    chainButtons.addNext(*this, {"setting_next.png", Point(940, 70000) + inset(0.9f), kButtonZ});
    chainButtons.addPrevious(*this, {.file = "setting_prev.png",
                                     .position = Point(840, 70000) + inset(0.9f),
                                     .z = kButtonZ,
                                     .opens = kShoeLevel,
                                     .transition = 0.5s});
}

void BackSpaView::presentTool() {
    if (step.tool.fliesIn) {
        stepTool->setPosition(kToolEntrance);
        // The hint comes 2.5 seconds after the start: one of waiting, half of gliding and one more
        // of waiting. A tool that does not fly in has it after 2.
        stepTool->run(chain(waitFor(1s), glideTo(stepTool->toolHome()), waitFor(1s), hintAgain()));
    } else {
        // A tool that waits in its place can be taken before the first hint; the hint then waits for its release.
        run(chain(waitFor(2s), call([this] {
                      if (!hand.isHolding()) ShowIndication();
                  })));
    }
}

void BackSpaView::Start_Vocal() {
    lastVoiceId.say("she is very tired, she need a back spa in  pleasant way.mp3");
}

void BackSpaView::Appreciation() {
    PraiseVoice(kPraise).play();
}

bool BackSpaView::onTouchesBegan(const Touch& touch, const Event& event) {
    // The step number goes back to 1 before the base class handles the touch on the home button.
    if (levelDone && isHit(levelExit.homeButton)) CurrentActivity = 1;
    return StepScene::onTouchesBegan(touch, event);
}

bool BackSpaView::pickUp() {
    // When no tool is taken, the rubbing sound must not start either.
    if (!takeIdleTool()) return false;
    // The hand sparkles only while it is on the mask.
    if (step.kind == SpaStep::Kind::RubOff) stepTool->setSpraying(false);
    rubSoundId.say(step.rubSound, true);
    return true;
}

void BackSpaView::drag(Point from) {
    stepTool->setPosition(touchPoint);
    if (step.kind == SpaStep::Kind::RubOff) {
        rubMask();
    } else if (eraseStroke(from)) {
        completeStep();
    }
}

void BackSpaView::release() {
    stepTool->setSpraying(false);
    // A list, because the hint at its end is optional.
    std::vector<Effect> home = effectList(glideTo(stepTool->toolHome()), toolAtRest());
    // Once the mask is off there is nothing left to show the way to.
    if (!levelDone) {
        home.push_back(waitFor(0.2s));
        home.push_back(hintAgain());
    }
    stepTool->run(chain(std::move(home)));
}

void BackSpaView::completeStep() {
    if (step.runningWater) {
        // Stopping comes first, or it would silence the line played next.
        sound().stopAllEffects();
        sound().play("Wow, cool water.mp3");
    } else {
        Appreciation();
    }
    DisableTouch();
    addParticle(this, windowCentre());
    finishStep();
    // Read after finishStep, so it follows the step number which that leaves. Numbers count from
    // 1: 5 picks index 4, the mask brush, whose home is {908, 352}.
    const Point nextToolsHome = backSpaSteps()[CurrentActivity - 1].tool.home;
    // The step changes 3.5 seconds from here, after the glide and the wait.
    stepTool->run(chain(glideTo(nextToolsHome), waitFor(3s), toolAtRest(), stepChange()));
}

void BackSpaView::rubMask() {
    // With levelDone set this is false, so a finger that goes on rubbing cannot complete the level
    // twice.
    const bool rubs = !levelDone && isHit(coatPicture);
    stepTool->setSpraying(rubs);
    if (rubs && kMaskRubOff.rub(coatPicture)) completeLevel();
}

void BackSpaView::completeLevel() {
    // Set before the rest, since rubMask and release decide by it.
    levelDone = true;
    hand.empty();
    rubSoundId.stop();
    stepTool->setSpraying(false);
    lastVoiceId.say("she feels good, thank you for your help.mp3");
    LevelCompleteSignal::pulseHome(levelExit.homeButton, 0.9f, 0.5s);
    Appreciation();
    addParticle(this, windowCentre());
    // The celebration waits for the glide, so the buttons show half a second after the mask is
    // off.
    stepTool->run(chain(glideTo(stepTool->toolHome()), call([this] { celebrate(); }), waitFor(3s)));
}

void BackSpaView::celebrate() {
    showButtons(true);
    addLevelBurst();
    hideHint();
}

Effect BackSpaView::toolAtRest() {
    // Wrapped as an effect, so it runs at its turn in a chain and not while the chain is being
    // built.
    return call([this] { stepTool->showAtRest(); });
}

}  // namespace zv
