/*
 * Lets the player design a shoe part by part: a thumb selects the part and two arrows step through
 * its variants. A step changes the picture, sets which arrows still work, applies the rule that
 * the shape excludes the sole and the heel, and writes the parts to the settings. The picture
 * holds a part's state: its tag is the variant, and its visibility says whether the shoe has the
 * part. Once each part has been stepped the next button pulses, but it leads on to the painting
 * screen before that too.
 */
#include "levels/bouquet_shoes/ShoesDesigner.hpp"

#include <algorithm>

#include "engine/storage/FileService.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "levels/bouquet_shoes/ShoesDesigner2.hpp"
#include "levels/common/PraiseVoice.hpp"

namespace zv {

using namespace shoe;

namespace {

constexpr int kBouquetLevel = 7;
constexpr int kBurstZ = 10000;

constexpr std::array<float, 4> kThumbHeights{601, 467, 332, 196};
constexpr std::array kPrompts{"pick the trendy sole.mp3", "choose the stylish heel.mp3", "sect a nice shape.mp3",
                              "Select a beautiful design.mp3"};
constexpr std::array kPraise{"favourite one.mp3",
                             "lovely.mp3",
                             "marvelous.mp3",
                             "superb.mp3",
                             "too good.mp3",
                             "wonderful.mp3",
                             "wow.mp3",
                             "",
                             "",
                             ""};

std::string pictureOf(Part part, int variant) {
    // Parts count from 0 but their files from 1, so variant 3 of the heel (part 1) is
    // Shoes_Part_2_3.png.
    return fmt::format("Shoes_Part_{}_{}.png", part + 1, variant);
}

/// A part has as many variants as it has pictures.
void pointAt(Picture* arrow, Part part, int variant) {
    // The opacity is also the switch: handleArrows ignores an arrow that is not live, which stops
    // the steps at the last picture.
    arrow->setOpacity(files().exists(pictureOf(part, variant)) ? OpacityState::kLive : OpacityState::kDisabled);
}

}  // namespace

bool ShoesDesigner::init() {
    ScenePrologue{"Zorvanelle : ShoesDesigner"}.run();
    scheduleOnce(&ShoesDesigner::start_vocal, 0.5s);

    Picture* backdrop = createBackground(this, kBackdrop);
    levelExit.build(*this, designPoint(162, 708) - inset(1), kControlsZ,
                    {.press = LevelExit::Press::Slow, .cancelsTimers = true});
    chainButtons.addPrevious(*this, {.file = "setting_prev.png",
                                     .position = {windowSize().x - 180, 71900},
                                     .z = kControlsZ,
                                     .opens = kBouquetLevel,
                                     .dips = LevelExit::Press::Slow});
    nextButton = createSprite(this, "setting_next.png", windowSize().x - 60, 708, kControlsZ);
    createPanel();
    createShoe();
    // Stores the starting shoe, so the settings are complete even if the player changes nothing:
    // sole 1, heel 1, shape 0 and design 1.
    storeParts();

    squeeze(backdrop);
    listenForKeys(1s, KeyBack::WithInputSwitch);
    listenForTouches();
    input().setEnabled(false);
    return true;
}

void ShoesDesigner::createPanel() {
    Node* panelLayer = add(makeLayer<ScreenLayer>(), kControlsZ);
    createSprite(panelLayer, "Shoes_Panel.png", designPoint(68, 397) - inset(1));
    for (const Part part : kVariableParts) {
        PartChoice& choice = parts[part];
        choice.thumb = createSprite(panelLayer, getFormatedString("Shoes_PanelThumb_%d.png", part + 1),
                                    designPoint(56, kThumbHeights[part]) - inset(1));
        choice.nextArrow = createSprite(this, "Shoes_Panel_Next.png", 925, 334);
        choice.backArrow = createSprite(this, "Shoes_Panel_Back.png", designPoint(235, 333) - inset(1));
        choice.backArrow->setOpacity(OpacityState::kDisabled);
        showAsSelected(part, part == selectedPart);
    }
}

void ShoesDesigner::createShoe() {
    addPicture(this, kBody, "Shoes_Main.png");
    for (const Part part : kVariableParts) {
        parts[part].picture = addPicture(this, part, pictureOf(part, kFirstVariant));
        parts[part].picture->setTag(kFirstVariant);
    }
    parts[kShape].picture->setVisible(false);
}

bool ShoesDesigner::onTouchesBegan(const Touch&, const Event&) {
    if (levelExit.handleTouch(touchPoint)) return false;
    if (isHit(nextButton)) {
        goToPainting();
        return false;
    }
    if (chainButtons.handleTouch(touchPoint)) return false;
    handleThumbs();
    handleArrows();
    return true;
}

void ShoesDesigner::onTouchesEnded(const Touch&, const Event&) {
    // A step counts even if the exclusion has hidden that part since. completionShown keeps the
    // particles and the endless pulse from starting twice.
    if (completionShown || !std::ranges::all_of(parts, &PartChoice::partChanged)) return;
    completionShown = true;
    addLevelCompletedParticle(this, windowCentre());
    nextButton->run(forever(bounceOut(scaleThrough({1.0f, 1.08f}, 0.5s))));
}

void ShoesDesigner::handleThumbs() {
    for (const Part part : kVariableParts) {
        if (!isHit(parts[part].thumb)) continue;
        TapSound();
        TapEffect(parts[part].thumb);
        Left_Panel_Sound(part + 1);
        showAsSelected(selectedPart, false);
        selectedPart = part;
        showAsSelected(selectedPart, true);
    }
}

void ShoesDesigner::handleArrows() {
    const auto isPressed = [this](const Node* arrow) { return isHit(arrow) && OpacityState::isLive(arrow); };
    if (isPressed(parts[selectedPart].nextArrow)) {
        stepSelectedPart(+1);
    } else if (isPressed(parts[selectedPart].backArrow)) {
        stepSelectedPart(-1);
    }
}

void ShoesDesigner::goToPainting() {
    // Older effects are stopped before the tap sound, which would otherwise be cut off too.
    // Listening stops so that a second tap cannot start another transition.
    sound().stopAllEffects();
    TapSound();
    stopListening();
    nextButton->run(LevelExit::motionOf(LevelExit::Press::Slow));
    display().replaceScreen(TransitionRoundFade::create(0s, ShoesDesigner2::createScene()));
}

void ShoesDesigner::showAsSelected(Part part, bool selected) {
    parts[part].thumb->setColour(selected ? kChosenTint : kWhite);
    // Each part has its own arrows at the same two places, so those of an unselected part are
    // scaled to nothing. Their opacity is left alone, as it records whether the part can be
    // stepped further.
    for (Picture* arrow : {parts[part].nextArrow, parts[part].backArrow}) arrow->setScale(selected ? 1.f : 0.f);
}

void ShoesDesigner::stepSelectedPart(int step) {
    TapSound();
    Appriciation();

    PartChoice& choice = parts[selectedPart];
    // From variant 2, a step of +1 shows 3, and the arrows are then tested against 4 and 2.
    const int variant = choice.picture->tag() + step;
    choice.partChanged = true;
    choice.picture->setTag(variant);
    choice.picture->setImage(pictureOf(selectedPart, variant));
    pointAt(choice.nextArrow, selectedPart, variant + 1);
    pointAt(choice.backArrow, selectedPart, variant - 1);

    // The exclusion comes first because storeParts reads the visibility it sets.
    applyExclusion();
    storeParts();
    celebrateStep(step);
}

// The part last stepped decides, not the one last selected. Stepping the shape hides the sole and
// the heel together; stepping either of those brings both back and hides the shape. A hidden part
// keeps its tag, so it can return with its old variant. The design goes with both, so it changes
// nothing here.
void ShoesDesigner::applyExclusion() {
    if (selectedPart == kDesign) return;
    const bool standsOnShape = selectedPart == kShape;
    parts[kShape].picture->setVisible(standsOnShape);
    parts[kSole].picture->setVisible(!standsOnShape);
    parts[kHeel].picture->setVisible(!standsOnShape);
}

void ShoesDesigner::storeParts() {
    for (const Part part : kVariableParts) {
        const Picture* picture = parts[part].picture;
        settings().set(settingOf(part), picture->isVisible() ? picture->tag() : kNoVariant);
    }
    settings().flush();
}

void ShoesDesigner::celebrateStep(int step) {
    const bool forward = step > 0;
    // The sole and the heel burst at the heel, the design at the sole, and the shape at its own
    // place going forward but at the heel going back. The chime is left out only when the design
    // steps back.
    Part burstAt = kHeel;
    if (selectedPart == kDesign) burstAt = kSole;
    if (selectedPart == kShape && forward) burstAt = kShape;
    AddParticle(this, kToolBurst.particles, kPlacements[burstAt].position, false, true, kBurstZ);
    if (forward || selectedPart != kDesign) sound().play(kToolBurst.chime);
}

void ShoesDesigner::start_vocal() {
    voice.say("let's design the shoe for the bride.mp3");
}

void ShoesDesigner::Left_Panel_Sound(int part) {
    voice.say(part >= 1 && part <= std::ssize(kPrompts) ? kPrompts[part - 1] : "");
}

void ShoesDesigner::Appriciation() {
    voice.say(PraiseVoice(kPraise).draw());
}

}  // namespace zv
