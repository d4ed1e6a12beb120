/*
 * Lets the player decorate a card and turns the result into a picture file. A touch goes first to
 * handleTap, which serves stickers, tick, items, tabs and arrows, and otherwise may start a brush
 * stroke; the toolbox's shown tab decides what a tapped item changes. ViewStartEntry has to follow
 * init, which leaves the editor at scale 0. ViewEnd takes the photo, reports to Phase10 and
 * removes the editor, while is_marry_popup keeps the screen below from acting on touches.
 */
#include "levels/chat_proposal/MarryMePopup.hpp"

#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/Texture.hpp"
#include "levels/chat_proposal/Phase10.hpp"
#include "levels/chat_proposal/ProposalResults.hpp"
#include "levels/common/PictureSnapshot.hpp"
#include "levels/common/PraiseVoice.hpp"
#include "levels/common/ZoomPopup.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {
namespace {

constexpr Point kCardCentre{613, 485};
/// Where the card lies in the saved picture.
constexpr Point kSavedCardCentre{376.99f, 612.74f};
constexpr const char* kCardFile = "MarryMeCardIMG.png";

// The paint lies over the colour and the pattern but under the cut-out, which has to cover what
// runs off the card.
enum Depth {
    kMaskZ = -10,
    kColourZ = 1,
    kPaintZ = 2,
    kCutOutZ = 4,
    kTextZ = 5,
    kToolboxZ = 5,
    kTickZ = 50,
    kFinishedZ = 10000
};

constexpr Colour kPlainCard{0, 248, 177};
constexpr Colour kCardColours[] = {{255, 102, 0},  {51, 51, 255}, {255, 0, 0},    {255, 0, 255},
                                   {11, 176, 206}, {0, 153, 0},   {153, 0, 255},  {255, 255, 0},
                                   {255, 0, 102},  {0, 102, 51},  {209, 209, 209}};

constexpr std::array kOpeningVoices{"lets make it more beautiful.mp3", "lets give it to final touch.mp3"};
// Indexed by the tab's value, so the order has to follow CardToolbox::Tab. Delete has no prompt;
// MainPanelAction deals with it before the lookup.
constexpr std::array kTabPrompts{"lets write a romentic message.mp3", "Select your favourite color.mp3",
                                 "Select a nice sticker.mp3", "Select a beautiful design.mp3"};
constexpr std::array kPraise{"hm nice job.mp3", "", "", "well done.mp3", ""};

constexpr Seconds kTapPause = 0.5s;
constexpr int kClosedTag = 1;

}  // namespace

bool MarryMePopup::init() {
    demoClass::setMultiTouchOn(true);
    is_marry_popup = 1;
    ScenePrologue{"Zorvanelle : MarryMePopup"}.run();

    createBackground(this, "Complete_PopupBg.png");
    popupFrame = createSprite(this, "P3_popup.png", {520, 424});
    tickButton = createSprite(this, "CheckList_right.png", {904, 703}, kTickZ);
    addCard();
    toolbox.createPanel(this, kToolboxZ);
    setScale(0);

    scheduleOnce(&MarryMePopup::Start_Vocal, 1.5s);
    const auto lifted = [this](const Event& event) { onFingersUp(event); };
    listen(MultiTouchListener{[this](const Event& event) { onFingersDown(event); },
                              [this](const Event& event) { onFingersMoved(event); }, lifted, lifted});
    return true;
}

void MarryMePopup::addCard() {
    cardBase = createSprite(this, "P3_Card.png", kCardCentre);
    cardColour = createSprite(this, "P3_Card_Brush.png", kCardCentre, kColourZ);
    cardColour->setColour(kPlainCard);
    cardText = createSprite(this, "P3_CardText.png", kCardCentre, kTextZ);
    cardPattern = createSprite(this, "P3_patternUse1.png", kCardCentre, kColourZ);
    cardPattern->setOpacity(OpacityState::kGone);
    brush.build(this, kPaintZ);
    maskCanvas = add(std::make_shared<CutOutMask>(), kCutOutZ);
    cardMask = createSprite(this, "P3_Card_Brush.png", kCardCentre, kMaskZ);
    cardMask->setVisible(false);
}

void MarryMePopup::Start_Vocal() {
    // Painting becomes possible here, 1.5s after init, when setMasking has already cut the mask.
    brushReady = true;
    Entry_Sound();
}

void MarryMePopup::ViewStartEntry(Point point) {
    sound().stopAllEffects();
    PlayVocal(kOpeningVoices[randomBelow(kOpeningVoices.size())]);
    openPoint = ZoomPopup::collapsedAt(point);
    setPosition(openPoint);
    setScale(0);
    setTag(kOpenPopupTag);
    PlaySfx(kOpenSound);
    run(ZoomPopup::grow(0.2s));
    HoldTouchOFF(1s);
    // Waits until the 0.2s growth is over, so that the mask is cut with the editor at its full
    // size.
    scheduleOnce(&MarryMePopup::setMasking, 0.5s);
}

void MarryMePopup::ViewEnd() {
    stopListening();
    unscheduleAll();
    // The photo paints this node and its children as they stand, so it has to come before the
    // shrinking starts and the children go. It also needs the parent, to which it reports.
    TakePhotoForParent();
    // From here Phase10::hasPopup no longer finds the editor by its tag, but is_marry_popup stays
    // 1 for another second and still blocks touches there.
    setTag(kClosedTag);
    PlaySfx(kCloseSound);
    // The canvases are as large as the window, so they go as soon as they are out of sight.
    run(chain(ZoomPopup::shrink(openPoint, 0.3s), call([this] { removeAllChildren(); })));
    run(chain(waitFor(1s), call([] { is_marry_popup = 0; }), removeSelf()));
}

// --- Fingers ---

void MarryMePopup::onFingersDown(const Event& event) {
    const Touch& touch = event.touches.front();
    touchPoint = toLayerSpace(touch);
    // Comes before the early return, so that a finger whose tap is used up is recorded too.
    fingers.land(event, [this](const Touch& finger) { return toolbox.covers(toLayerSpace(finger)); });
    if (!touchBusy.isHeld() && handleTap()) return;
    if (paintEnabled() && fingers.mayPaint(touch)) brush.startStroke(touch.id, touchPoint);
}

void MarryMePopup::onFingersMoved(const Event& event) {
    // A held sticker takes the whole move, so dragging it lays no paint.
    if (stickers.isHeld()) return stickers.follow(event);

    // A finger that only rests on the screen does not keep another from painting.
    const Touch* moving = fingers.painter(event, true);
    if (!moving || !paintEnabled()) return;
    brush.paint(moving->id, toLocal(moving->previous), toLayerSpace(*moving));
}

void MarryMePopup::onFingersUp(const Event& event) {
    fingers.lift(event);
    stickers.release();
    brush.endStroke();
}

bool MarryMePopup::handleTap() {
    // Stickers are asked first, so one that lies over the tick or an item gets the tap.
    if (stickers.pick(touchPoint)) {
        TapSound();
        return true;
    }
    if (checkSpriteInterection(tickButton, touchPoint)) {
        ViewEnd();
        return true;
    }
    if (const auto index = toolbox.items.itemAt(touchPoint)) {
        useItem(*index);
        return true;
    }
    if (const auto tab = toolbox.tabAt(touchPoint)) {
        TapSound();
        HoldTouchOFF(kTapPause);
        currentTab = *tab;
        MainPanelAction();
    }
    if (checkSpriteInterection(toolbox.items.backArrow, touchPoint)) PrevAction();
    if (checkSpriteInterection(toolbox.items.nextArrow, touchPoint)) NextAction();
    return false;
}

// --- Tabs and items ---

void MarryMePopup::MainPanelAction() {
    if (currentTab == Tab::Delete) {
        clearCard();
    } else if (currentTab != toolbox.shownTab()) {
        toolbox.showTab(currentTab);
        playSound(kTabPrompts[currentTab]);
    } else if (currentTab == Tab::Brush) {
        // Reached by tapping the brush tab while it already shows; the other tabs do nothing on a
        // second tap.
        toolbox.showBrushSize(brush.nextSize());
    }
}

void MarryMePopup::clearCard() {
    toolbox.showDeletion();
    playSFX("delete tap.mp3");
    brush.clear();
    stickers.removeAll();
    cardPattern->setOpacity(OpacityState::kGone);
    cardColour->setColour(kPlainCard);
}

void MarryMePopup::useItem(int index) {
    TapSound();
    RandomAprs();
    toolbox.markItem(index);
    HoldTouchOFF(kTapPause);
    switch (toolbox.shownTab()) {
        case Tab::Brush:
            // This also cuts off the tap sound from the top of the method, which is why it is
            // played again.
            sound().stopAllEffects();
            TapSound();
            return brush.chooseColour(index);
        case Tab::CardColour: playSFX("Sparkle For Color.mp3"); return cardColour->setColour(kCardColours[index]);
        case Tab::Stickers:
            playSFX("Sparkle For Sticker.mp3");
            return stickers.add(this, getFormatedString(CardToolbox::kStickerFiles, index + 1));
        case Tab::Pattern:
            playSFX("Sparkle For Pattern.mp3");
            // The pattern is transparent after init and after clearCard, so a new image alone
            // would not show it.
            cardPattern->setOpacity(OpacityState::kLive);
            return cardPattern->setImage(getFormatedString("P3_patternUse%d.png", index + 1));
        case Tab::Delete: return;
    }
}

// The new page shows at once, and takes taps at once. After a deletion the arrows still turn the items that show.
void MarryMePopup::turnPage(int step) {
    TapSound();
    toolbox.items.turn(step);
}

void MarryMePopup::RandomAprs() {
    PraiseVoice(kPraise).sayIn(voiceId);
}

// --- The finished card ---

void MarryMePopup::TakePhotoForParent() {
    // The text is swapped before the photo is taken, so that the saved card carries the new one.
    cardText->setImage("P3_CardText1.png");
    pictureCache().dropAll();
    Picture* cardPicture = add(maskedSpriteWithSprite(*cardMask), kFinishedZ);
    // The cut-out comes back upside down. The mirrored picture is then saved over the file that
    // maskedSpriteWithSprite wrote under the same name.
    cardPicture->setMirroredY(true);
    cardPicture->setPosition(kSavedCardCentre);
    PictureSnapshot::save({cardPicture}, kCardFile);

    isMarryMeDone = true;
    // Under another parent the card is still saved, but no thumbnail is shown and Change is not
    // called.
    if (auto* proposal = dynamic_cast<Phase10*>(parent())) {
        proposal->dimBackdrop->setOpacity(OpacityState::kGone);
        proposal->cardThumb->setOpacity(OpacityState::kLive);
        // The thumbnail shows the card at a fraction of its size.
        PictureSnapshot::show(*proposal->cardThumb, kCardFile, /*withMipmaps=*/true);
        proposal->Change();
    }
}

std::shared_ptr<Picture> MarryMePopup::maskedSpriteWithSprite(Picture& mask) {
    BrushCanvas whole;
    whole.paint(*this);
    PictureSnapshot::save(whole, "FullIMage.png");

    OffscreenCanvas cutOut(mask.size());
    // Shifts the picture of the whole editor so that the mask's lower left corner falls on the
    // canvas origin. With a window centre of {512, 384} and a mask origin of {400, 250}, its
    // centre goes to {112, 134}, which is 400 left and 250 down.
    whole.setPosition(windowCentre() - mask.boundingBox().origin());
    cutOut.paint(whole);
    Picture outline(mask.texture());
    outline.setPosition(mask.size() / 2.f);
    outline.setBlend(blend::kMultiply);
    cutOut.paint(outline);
    PictureSnapshot::save(cutOut, kCardFile);
    return std::make_shared<Picture>(cutOut.texture());
}

void MarryMePopup::EntryExitSprite(Picture* picture, bool toRight, bool entering, Seconds delay, Seconds duration) {
    // The same toRight brings a picture in and takes it back out: true gives +1000 on entering and
    // -1000 on leaving, false the reverse.
    Effect slide = chain(waitFor(delay), moveBy({toRight == entering ? 1000 : -1000, 0}, duration));
    if (entering) picture->setVisible(true);
    picture->run(entering ? std::move(slide) : chain(std::move(slide), hide()));
}

bool MarryMePopup::checkSpriteInterection(const Picture* picture, Point point) {
    if (!picture->contains(point) || !OpacityState::isLive(picture)) return false;
    TapSound();
    return true;
}

}  // namespace zv
