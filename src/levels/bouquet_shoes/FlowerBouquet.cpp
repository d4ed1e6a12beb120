/*
 * Shows the bouquet and starts its five steps from a side panel. A touch goes to an open popup,
 * then the exits, then the accessories panel, then the step buttons. A popup hands its result back
 * through DrawingCallBack(), FlowerCallBack(), GermCallBack() or addBow(), which update the hidden
 * pictures and end in finishStep(), as closing the accessories panel does. Once every step has
 * been counted, the level's completion plays a single time. The global isflowerPopup keeps the hub
 * still while a popup is open.
 */
#include "levels/bouquet_shoes/FlowerBouquet.hpp"

#include "engine/graphics/Texture.hpp"
#include "engine/scene/StencilClip.hpp"
#include "levels/bouquet_shoes/BouquetCues.hpp"
#include "levels/bouquet_shoes/FlowerBouquet_BowPopup.hpp"
#include "levels/bouquet_shoes/FlowerBouquet_BugView.hpp"
#include "levels/bouquet_shoes/FlowerBouquet_FlowerDecoration.hpp"
#include "levels/bouquet_shoes/FlowerBouquet_PaintView.hpp"
#include "levels/common/LevelCompleteSignal.hpp"

namespace zv {
namespace {

enum Z { kOverPaperZ = 2, kInPanelZ = 4, kFlowerZ = 5, kPanelZ = 10, kButtonZ = 50, kPopupZ = 100, kBurstZ = 1000000 };
// openPopup() finds a kept popup by its tag and casts it without a check, so each tag must stay
// with one popup class.
enum PopupTag { kPaperTag = 123, kFlowersTag = 1234, kGermsTag = 12345, kBowTag = 123456 };

constexpr int kCakeLevel = 6;

// Indexed by Step, so the order must follow that enum: kPaper is 0 and plays the painting line.
constexpr std::array kStepPrompts{"it's painting time.mp3", "choose some nice accessories.mp3",
                                  "choose your favourite coloring flower.mp3", "Remove the germs.mp3",
                                  "Select a beautiful bow.mp3"};

constexpr BouquetFlowers::Places kFlowerPlaces{
    .big = {536, 551},
    .small = {{{443, 540}, {631, 541}, {405, 423}, {677, 420}}},
    .filler = {{{485, 467}, {586, 471}, {539, 412}}},
};

/// The side panels' places, before the inset.
constexpr Point kStepsIn{0, 0};
constexpr Point kAccessoriesIn{0, 30};
constexpr Point kOutOfSight{-500, 0};

/// A slide replaces one that is under way: the two would add up, and leave the panel astray.
void slide(Node* panel, Effect move) {
    panel->stopEffects();
    panel->run(std::move(move));
}

}  // namespace

bool FlowerBouquet::init() {
    // The flag is global and outlives the screen. Left at 1 by a popup that was open when the last
    // hub went away, it would make this one ignore every touch.
    isflowerPopup = 0;
    ScenePrologue{"Zorvanelle : FlowerBouquet"}.run();

    backdrop = createBackground(this, "Flower_Bg_Ipad.png");
    createExits();
    createPanel();
    createBouquet();
    CreateBallonPanel();
    createFlower();

    backdrop->run(chain(waitFor(1s), CCSoundAction::create("LET'S MAKE A LOVELY BOUQUET.mp3", 2.48s, 0)));
    listenForKeys(1s, KeyBack::WithInputSwitch);
    listenForTouches();
    input().setEnabled(false);
    squeeze(backdrop);
    return true;
}

void FlowerBouquet::createExits() {
    const float top = windowSize().y - 60;
    levelExit.build(*this, {windowSize().x, top}, kButtonZ, {})->setScale(0.9f);
    chainButtons.addNext(*this, {.file = "setting_next.png",
                                 .position = Point(90060, top) + inset(1),
                                 .z = kButtonZ,
                                 .guard = backdrop,
                                 .guardTime = 1.5s,
                                 .dips = LevelExit::Press::Quick});
    chainButtons.addPrevious(*this, {.file = "setting_prev.png",
                                     .position = Point(80000, top) + inset(0.5f),
                                     .z = kButtonZ,
                                     .opens = kCakeLevel,
                                     .transition = 1s,
                                     .dips = LevelExit::Press::Quick,
                                     .waitsForDip = true,
                                     .changesSelection = false});
}

void FlowerBouquet::createPanel() {
    stepPanel = add(makeLayer<ScreenLayer>(), kPanelZ);
    stepPanel->setPosition(kStepsIn - inset(1));
    createSprite(stepPanel, "Flower_MainBQ_Panel.png", designPoint(89, 394) - inset(0.2f), kInPanelZ);
    for (int step = 0; step < kStepCount; ++step) {
        const std::string icon = getFormatedString("Flower_MainBQ_Button_%d.png", step + 1);
        // The buttons run downwards from y 596 to y 196, in the order of Step, so that a button's
        // index is its step.
        stepButtons[step] =
            bouquet::createIconButton(stepPanel, "Flower_MainBQ_Button.png", icon, {68, 596 - 100 * step}, kInPanelZ);
    }
}

void FlowerBouquet::createBouquet() {
    createSprite(this, "Flower_Main_BQ_5.png", {544, 50});
    createSprite(this, "Flower_Main_BQ_4.png", {542, 263});

    Picture* wrapping = createSprite(this, "ClipPart.png", {548, 224}, -1);
    // The paper is a child of the clip, so the player's painting shows only within the shape of
    // the wrapping picture.
    Node* clip = add(std::make_shared<StencilClip>(wrapping->shared_from_this(), 0.2f));
    paper = bouquet::createHidden(clip, "PaintPopup_Paper.png", {527, 200}, 100, 0.9f);
    paper->setMirroredY(true);

    createSprite(this, "Flower_Main_BQ_2.png", {688, 68}, kOverPaperZ);
    createSprite(this, "Flower_Main_BQ_1.png", {531, 508}, kOverPaperZ);
    sticker = bouquet::createHidden(this, "Flower_MainBQ_Sticker_5.png", {588, 652}, kOverPaperZ);
}

void FlowerBouquet::CreateBallonPanel() {
    accessories = add(makeLayer<BouquetAccessories>(), kPanelZ);
    // Starts 500 to the left of its place in view, where no touch on the screen meets its buttons.
    accessories->setPosition(kAccessoriesIn + kOutOfSight - inset(1));
}

void FlowerBouquet::createFlower() {
    flowers.build(this, kFlowerPlaces, kFlowerZ);
    bow = bouquet::createHidden(this, "Flower_Bow_Color_1_6.png", {544, 229}, kFlowerZ, 0.7f);
}

bool FlowerBouquet::onTouchesBegan(const Touch& touch, const Event&) {
    // The popup has its own listener; the hub only makes sure that nothing beneath it answers.
    if (isflowerPopup == 1) return true;
    if (levelExit.handleTouch(touchPoint)) {
        // The opening line waits a second before it starts, and must not start on the way out.
        backdrop->stopEffects();
        return true;
    }
    if (chainButtons.handleTouch(touchPoint)) return true;
    // Each panel gets the touch in its own space, because both of them slide and their buttons'
    // positions are relative to the panel. The step buttons are tried only if the accessories did
    // not take the touch.
    if (!handleAccessoriesTouch(accessories->toLayerSpace(touch))) handleStepTouch(stepPanel->toLayerSpace(touch));
    return true;
}

bool FlowerBouquet::handleAccessoriesTouch(Point point) {
    using enum BouquetAccessories::Tap;
    // A sliding panel is busy and takes nothing, so a second tap on Done cannot start another
    // slide out.
    const auto tap = BusyNode::isIdle(accessories) ? accessories->handleTouch(point) : Nothing;
    if (tap == Chosen) wearAccessory();
    if (tap == Done) slideAccessoriesOut();
    return tap != Nothing;
}

void FlowerBouquet::handleStepTouch(Point point) {
    for (int step = 0; step < kStepCount; ++step) {
        if (stepButtons[step]->contains(point)) return beginStep(static_cast<Step>(step));
    }
}

void FlowerBouquet::beginStep(Step step) {
    // Cuts off the prompt of the step before, so that two of them do not talk at once.
    sound().stopAllEffects();
    sound().play(kStepPrompts[step]);
    if (step != kPaper) bouquet::press(stepButtons[step]);

    if (step == kPaper) openPopup<FlowerBouquet_PaintView>(kPaperTag);
    if (step == kAccessories) slideAccessoriesIn();
    if (step == kFlowers) openPopup<FlowerBouquet_FlowerDecoration>(kFlowersTag);
    if (step == kGerms) openPopup<FlowerBouquet_BugView>(kGermsTag);
    if (step == kBow) openPopup<FlowerBouquet_BowPopup>(kBowTag);
}

template <class Popup>
void FlowerBouquet::openPopup(int popupTag) {
    isflowerPopup = 1;
    // A kept popup opens again as the player left it. One that has removed itself, as the bow
    // popup does, is not found, and a new one is built.
    if (Node* kept = childWithTag(popupTag)) return static_cast<Popup*>(kept)->OpenView();
    add(makeLayer<Popup>(), kPopupZ)->setTag(popupTag);
}

void FlowerBouquet::slideAccessoriesIn() {
    slide(accessories, moveTo(kAccessoriesIn - inset(1), 1s));
    slide(stepPanel, moveTo(kStepsIn + kOutOfSight - inset(1), 1s));
}

void FlowerBouquet::slideAccessoriesOut() {
    slide(stepPanel, moveTo(kStepsIn - inset(1), 1s));
    // This move is relative and counts from where the panel stands, so it relies on Done being
    // taken only while the panel is at rest. The way in is an absolute moveTo, so repeated visits
    // do not add up.
    slide(accessories, moveBy(kOutOfSight - inset(1), 1s));
    // The step counts on Done, even if no accessory was chosen.
    finishStep(kAccessories);
}

void FlowerBouquet::wearAccessory() {
    scheduleOnce(&FlowerBouquet::Appreciation, 0s);
    sticker->setImage(accessories->chosenFile());
    sticker->setVisible(true);
    addParticle(this, sticker->position());
}

void FlowerBouquet::DrawingCallBack(std::shared_ptr<Texture> texture) {
    // The size has to be read first, since the next line moves the pointer away.
    paper->setSize(texture->size());
    paper->setTexture(std::move(texture));
    paper->setVisible(true);
    finishStep(kPaper);
}

// A category given as -1 keeps its flowers, hidden or not. The step is counted whatever the
// numbers are.
void FlowerBouquet::FlowerCallBack(int big, int small, int filler) {
    flowers.show(BouquetFlowers::kBig, big);
    flowers.show(BouquetFlowers::kSmall, small);
    flowers.show(BouquetFlowers::kFiller, filler);
    finishStep(kFlowers);
}

void FlowerBouquet::GermCallBack() {
    // Counted when the child is done with it, as the other steps are: the level's burst would cover the germs.
    finishStep(kGerms);
}

void FlowerBouquet::addBow(int shape) {
    // The 6 is the last stage in the bow popup, which counts from 1 and goes up by one with each
    // of its five swipes. Shape 3 gives "Flower_Bow_Color_3_6.png".
    bow->setImage(getFormatedString("Flower_Bow_Color_%d_6.png", shape));
    bow->setVisible(true);
    finishStep(kBow);
}

void FlowerBouquet::finishStep(Step step) {
    // Each step has its own bit, so repeating one does not stand in for another: five different
    // steps are needed.
    stepsDone.set(step);
    ViewDone();
}

void FlowerBouquet::ViewDone() {
    // Steps can be repeated after the level is complete, and each repeat comes through here;
    // levelComplete keeps the burst from playing again.
    if (!stepsDone.all() || levelComplete) return;
    levelComplete = true;
    LevelCompleteSignal::burst(this, kBurstZ);
    LevelCompleteSignal::pulseHome(levelExit.homeButton, 0.8f, 0.2s);
}

void FlowerBouquet::Appreciation() {
    bouquet::praiseUnlessBusy(backdrop);
}

}  // namespace zv
