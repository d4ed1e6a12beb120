#include "levels/face_spa/quimbrell_spa.hpp"

#include <algorithm>

#include "levels/common/LevelCompleteSignal.hpp"
#include "levels/face_spa/MaskBrush.hpp"
#include "levels/face_spa/Roller.hpp"
#include "levels/face_spa/Shower.hpp"
#include "levels/face_spa/SpareTools.hpp"
#include "levels/face_spa/Steamer.hpp"
#include "levels/face_spa/Towel.hpp"

namespace zv {
namespace {

using face::ToolTag;

constexpr int kExitZ = 20, kLevelBurstZ = 100;
constexpr int kLegSpaLevel = 10;
/// From a finger that lands to the start of its first brush stroke.
constexpr Point kTipOffset{2, 91};

/// The towels that are dimmed when a mask's page is left, by page.
const std::vector<ToolTag> kDimmedOnLeaving[] = {
    {ToolTag::PinkTowel}, {ToolTag::BlueTowel}, {ToolTag::OrangeTowel, ToolTag::PinkTowel}};

}  // namespace

bool quimbrell_spa::init() {
    ScenePrologue{.screenName = "Zorvanelle: quimbrell_spa", .hidesMoreButton = false}.run();
    listenForTouches();
    listenForKeys();
    buildSalon();
    addTools();

    input().setEnabled(false);
    scheduleOnce(&quimbrell_spa::mainsound, 1s);
    scheduleOnce(&quimbrell_spa::setkeyback, 2s);
    scheduleOnce(&quimbrell_spa::layerTouchOn, 3s);
    squeeze();
    return true;
}

void quimbrell_spa::buildSalon() {
    // Leaving cancels the timers that switch input on, or a shower could still be started, and loop for ever.
    Node* homeButton = levelExit.build(*this, designPoint(177.55f, 708) - inset(1.1f), kExitZ, {.cancelsTimers = true});
    Node* backArrow = chainButtons.addPrevious(*this, {.file = "CommonNext.png",
                                                       .position = designPoint(305, 71800) - inset(1.1f),
                                                       .z = kExitZ,
                                                       .mirrored = true,
                                                       .opens = kLegSpaLevel,
                                                       .transition = 1.5s,
                                                       .guard = this});
    salon.emplace(
        this, std::vector{homeButton, backArrow},
        face::ToolPanel::Handlers{[this](ToolTag tag) { Button_Action(tag); }, [this](int page) { resetTools(page); }});
    // The last tool may be finished by a timer, or by a shower under a finger held still: the end need not wait for
    // a move. It waits for the frame to end, as the tool's work may not have.
    salon->onToolDone = [this] { scheduleOnce(&quimbrell_spa::completeIfAllToolsDone, 0s); };
}

void quimbrell_spa::addTools() {
    for (const face::MaskColour colour : {face::kBlue, face::kPink, face::kOrange}) {
        tools.push_back(std::make_unique<face::MaskBrush>(*salon, colour));
        tools.push_back(std::make_unique<face::Shower>(*salon, colour));
    }
    for (int page = 0; page < face::Towel::kCount; ++page) tools.push_back(std::make_unique<face::Towel>(*salon, page));
    tools.push_back(std::make_unique<face::Steamer>(*salon));
    tools.push_back(std::make_unique<face::Roller>(*salon));
    face::addSpareTools(this, salon->face.faceLayer);
}

void quimbrell_spa::mainsound() {
    sound().play("She wants a spa treatment for relaxation, so let's help her.mp3");
}

// The panel's buttons are served after this, for the same finger.
bool quimbrell_spa::onTouchesBegan(const Touch& touch, const Event&) {
    landingFinger = touch.id;
    if (salon->isSteeredBy(touch.id)) placeHand();
    if (!levelExit.handleTouch(touchPoint)) chainButtons.handleTouch(touchPoint);
    return true;
}

void quimbrell_spa::placeHand() {
    salon->touchPoint = touchPoint;
    salon->tipPoint = touchPoint + kTipOffset;
}

// Another finger than the one that carries the tool neither moves nor drops it, but may finish the level.
void quimbrell_spa::onTouchesMoved(const Touch& touch, const Event&) {
    if (salon->isSteeredBy(touch.id)) {
        salon->touchPoint = touchPoint;
        if (face::Tool* tool = salon->selected()) tool->move();
    }
    completeIfAllToolsDone();
}

void quimbrell_spa::onTouchesEnded(const Touch& touch, const Event&) {
    if (!salon->isSteeredBy(touch.id)) return;
    salon->face.openEyes();
    salon->showExits(true);
    sound().stop(salon->sounds.toolSoundId);
    salon->face.faceArea->stopEffects();
    if (face::Tool* tool = salon->selected()) tool->release();
    salon->select(nullptr);
}

void quimbrell_spa::Button_Action(ToolTag tag) {
    const auto chosen = std::ranges::find(tools, tag, &face::Tool::tag);
    salon->select(chosen == tools.end() ? nullptr : chosen->get(), landingFinger);
    placeHand();
    if (!salon->selected() || !BusyNode::isIdle(salon->face.background)) return;
    sound().stopAllEffects();
    salon->selected()->prompt();
}

void quimbrell_spa::resetTools(int page) {
    salon->select(nullptr);
    salon->face.openEyes();
    salon->stopWashChecks();
    salon->drops.clear();
    if (page > face::kOrange) return;

    face::Face::Mask& mask = salon->face.masks[page];
    mask.cream->setOpacity(OpacityState::kGone);
    if (page == face::kBlue) mask.brushed = false;
    for (const ToolTag towel : kDimmedOnLeaving[page]) salon->panel.setUsable(towel, false);
    salon->face.restartPainting();
}

void quimbrell_spa::completeIfAllToolsDone() {
    if (!levelPending || !std::ranges::all_of(tools, [this](const auto& tool) { return salon->isDone(tool->tag); }))
        return;
    levelPending = false;
    salon->setDone(ToolTag::BlueBrush, false);
    salon->face.openEyes();
    salon->face.background->run(chain(waitFor(1s), call([this] { levelComplete(); })));
}

void quimbrell_spa::levelComplete() {
    sound().play(kLevelBurst.chime);
    AddParticle(this, kLevelBurst.particles, windowCentre(), false, true, kLevelBurstZ);
    LevelCompleteSignal::pulseHome(levelExit.homeButton, 0.8f, 0.2s);
}

}  // namespace zv
