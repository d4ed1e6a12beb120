/*
 * Runs the invitation card screen, where side buttons step the card's design, step its text or
 * open a tray of sticker thumbnails. A touch is offered in turn to the exit, the chain buttons,
 * the tray arrows, the side buttons, the thumbnails and the stickers already on the card. The
 * backdrop doubles as a busy marker: choosing a design, a text or a sticker holds it, and side
 * buttons and thumbnails refuse taps until it is idle. Each kind of choice sets a flag, and the
 * choice that completes the set starts the closing line and burst, once.
 */
#include "levels/invitation_hall_cake/InvitationCardMakingView.hpp"

#include "levels/common/LevelCompleteSignal.hpp"

namespace zv {
namespace {

constexpr int kRingLevel = 3;
constexpr int kCelebrationZ = 200;
/// How long a choice keeps the side buttons and the thumbnails from acting, while its prompt is spoken.
constexpr Seconds kSideButtonWait = 3s;
constexpr Seconds kThumbnailWait = 2s;

// Indexed by `SideButton`, so the order has to follow the enum: design, text, stickers.
constexpr std::array<Point, 3> kSideButtonPlaces{{{67, 565}, {69, 388}, {66, 208}}};

// Offsets of the whole tray layer. A thumbnail slot at y 708 lies at 1208 while the tray is closed
// and at 683 while it is open.
constexpr Point kTrayOpen{0, -25};
constexpr Point kTrayClosed{0, 500};
constexpr PagedTray::Setup kTray{.frameFile = "Invitation_Top_Button.png",
                                 .count = 30,
                                 .slots = {{{348, 708}, {478, 708}, {606, 708}, {735, 708}}},
                                 .foldedScale = {1, 0}};

constexpr StickerEditor::Setup kStickerEditor{.firstStickerTag = 5555,
                                              .newStickerPlace = {592, 383},
                                              .picksLockedStickers = true,
                                              .panelStart = {1255, 362},
                                              .panelShown = {955, 362},
                                              .panelHidden = {1455, 362}};

/// Of the designs, and of the texts.
constexpr int kVariants = 5;
constexpr Point kTextOnRight{641, 377};
constexpr Point kTextOnLeft{391, 377};

/// Designs 3 and 5 have their picture on the right.
Point textPlaceFor(int design) {
    return design == 3 || design == 5 ? kTextOnLeft : kTextOnRight;
}

// The scales are absolute, so a button tapped again halfway through its bounce still ends at full
// size.
void press(Node* button) {
    TapSound();
    button->run(bounceOut(chain(scaleTo(0.8f, 0.2s), scaleTo(1.0f, 0.1s))));
}

}  // namespace

bool InvitationCardMakingView::init() {
    ScenePrologue{"Zorvanelle : InvitationCardMakingView"}.run();
    run(chain(waitFor(0.5s), call([] { sound().play("lets make a invitation card.mp3"); })));

    backdrop = createBackground(this, "Invitation_Bg_Ipad.png");
    levelExit.build(*this, designPoint(60, 710) - inset(1), 10,
                    {.press = LevelExit::Press::Slow, .stopsEffects = true});
    chainButtons.addNext(
        *this, {.file = "setting_next.png", .position = designPoint(980, 72000) + inset(1), .z = 5, .swells = true});
    chainButtons.addPrevious(*this, {.file = "setting_prev.png",
                                     .position = designPoint(160, 72000) - inset(1),
                                     .z = 5,
                                     .opens = kRingLevel,
                                     .swells = true});
    CreatePanel();
    stickers.CreateZoomINOUTPanel(this, this, kStickerEditor);
    createCard();

    squeeze(backdrop);
    listenForKeys(1s, KeyBack::WithInputSwitch);
    listenForTouches();
    input().setEnabled(false);
    return true;
}

// The buttons sit on a layer that is shifted by the inset, so a touch has to be converted to that
// layer's space before it is tested against them.
void InvitationCardMakingView::CreatePanel() {
    sideLayer = add(makeLayer<ScreenLayer>());
    sideLayer->setPosition(-inset(1));
    createSprite(sideLayer, "Invitation_SidePanel.png", 91, 384);
    for (const SideButton button : {kDesign, kText, kStickers}) {
        // The files count from 1 and the enum from 0: `kDesign` loads Invitation_SideButton_1.png.
        sideButtons[button] = createSprite(sideLayer, getFormatedString("Invitation_SideButton_%d.png", button + 1),
                                           kSideButtonPlaces[button]);
    }
    createTray();
}

// Frames, arrows and panel share one layer, so moving that layer opens or closes them together. It
// starts closed.
void InvitationCardMakingView::createTray() {
    trayLayer = add(makeLayer<ScreenLayer>());
    trayLayer->setPosition(kTrayClosed);
    createSprite(trayLayer, "Invitation_TopPanel.png", 542, 692);
    Picture* trayNextArrow = createSprite(trayLayer, "Invitation_Next.png", 833, 707);
    Picture* trayBackArrow = createSprite(trayLayer, "Invitation_Back.png", 249, 707);
    tray.build(trayLayer, kTray, trayBackArrow, trayNextArrow);
    tray.showThumbnails("Invitation_Thumb_2_%d.png");
}

void InvitationCardMakingView::createCard() {
    cardPicture = createSprite(this, "Invitation_Used_1_1.png", 516, 358);
    // Design 1 is already on show, so the cycle starts at 1 and the first tap brings design 2. The
    // text cycle starts at 0, so its first tap brings text 1.
    designCycle = {.count = kVariants, .current = 1};
    textPicture = createSprite(this, "Invitation_Text_1.png", kTextOnRight);
    textPicture->setVisible(false);
    textCycle = {.count = kVariants, .current = 0};
}

bool InvitationCardMakingView::onTouchesBegan(const Touch& touch, const Event&) {
    if (levelExit.handleTouch(touchPoint)) return false;
    // The touch goes on to the later stages whatever this does with it.
    chainButtons.handleTouch(touchPoint);

    // Converted from the layer's present position, so the hit tests follow the tray whether it is
    // open or closed.
    const Point onTray = trayLayer->toLayerSpace(touch);
    if (handleTrayArrows(onTray)) return true;
    if (handleSideButtons(sideLayer->toLayerSpace(touch)) || handleThumbnails(onTray)) return false;
    if (stickers.pick(touchPoint, touch.id)) {
        TapSound();
        return true;
    }
    stickers.useTools(touchPoint);
    return true;
}

void InvitationCardMakingView::onTouchesMoved(const Touch& touch, const Event&) {
    // A drag counts only while the finger is over the card. Beyond its edge the sticker stays
    // where it last was.
    if (isHit(cardPicture)) stickers.drag(touchPoint, touch.id);
}

void InvitationCardMakingView::onTouchesEnded(const Touch&, const Event&) {
    stickers.release();
    stickers.ShowPanel();
}

// A step of 0 means that no arrow acted. Any other step ends the touch, so one tap cannot both
// turn the page and pick a thumbnail.
bool InvitationCardMakingView::handleTrayArrows(Point onTray) {
    const int step = tray.handleArrows(onTray);
    if (step < 0) logDebug("StartInde::{}", PagedTray::kPerPage * tray.page());
    return step != 0;
}

bool InvitationCardMakingView::handleSideButtons(Point onSide) {
    // While a prompt holds the marker the touch is passed on rather than swallowed, so stickers on
    // the card can still be picked up.
    if (!BusyNode::isIdle(backdrop)) return false;
    for (const SideButton button : {kDesign, kText, kStickers}) {
        // `openTray` marks the stickers button, which then fails this test until a design or text
        // choice makes it live again.
        if (!OpacityState::isLive(sideButtons[button]) || !sideButtons[button]->contains(onSide)) continue;
        press(sideButtons[button]);
        switch (button) {
            case kDesign: chooseDesign(); break;
            case kText: chooseText(); break;
            // It has no prompt to wait for, and cannot be tapped again while the tray is open.
            case kStickers: openTray(); return true;
        }
        // Only design and text choices get here, after setting their flag. The wait passed on is
        // the one their prompt has just started.
        completeIfAllChosen(kSideButtonWait);
        return true;
    }
    return false;
}

bool InvitationCardMakingView::handleThumbnails(Point onTray) {
    // Just after a page turn the new frames are still too small to tap, and the old ones show.
    const std::optional<int> index = tray.shownFrameAt(onTray);
    if (!index || !BusyNode::isIdle(backdrop)) return false;
    prompt("Select a nice sticker.mp3", kThumbnailWait);
    stickerChosen = true;
    // A bounce would bring a folding frame back over the new page.
    if (tray.isOnPage(*index)) {
        press(tray.frames()[*index]);
    } else {
        TapSound();
    }
    // Frames count from 0 and sticker files from 1, so frame 0 places Invitation_Used_2_1.png.
    addSticker(*index + 1);
    completeIfAllChosen(kThumbnailWait);
    return true;
}

void InvitationCardMakingView::chooseDesign() {
    prompt("Select a beautiful design.mp3", kSideButtonWait);
    designChosen = true;
    closeTrayAndPanel();

    showNextVariant(cardPicture, designCycle, "Invitation_Used_1_%d.png");
    logDebug("\n\t Card->getTag ={}", designCycle.current);
    // This has to follow `showNextVariant`, which moves the cycle on. Going from design 2 to 3
    // shifts the text from x 641 to 391. A text that is still hidden is moved too, so it later
    // appears on the correct side.
    textPicture->setPosition(textPlaceFor(designCycle.current));
}

void InvitationCardMakingView::chooseText() {
    prompt("Pick some text for invitation.mp3", kSideButtonWait);
    textChosen = true;
    closeTrayAndPanel();

    textPicture->setVisible(true);
    showNextVariant(textPicture, textCycle, "Invitation_Text_%d.png");
}

// Holds the marker without testing it, so callers must have found it idle first.
void InvitationCardMakingView::prompt(const char* line, Seconds wait) {
    BusyNode::hold(backdrop, wait);
    sound().play(line);
}

// The tray then stays open over any number of sticker choices, until a design or a text is chosen.
void InvitationCardMakingView::openTray() {
    sideButtons[kStickers]->setOpacity(OpacityState::kMarked);
    trayLayer->setPosition(kTrayOpen);
}

void InvitationCardMakingView::closeTrayAndPanel() {
    stickers.stowPanel();
    trayLayer->setPosition(kTrayClosed);
    sideButtons[kStickers]->setOpacity(OpacityState::kLive);
}

void InvitationCardMakingView::showNextVariant(Picture* picture, VariantCycle& cycle, const char* format) {
    picture->setImage(getFormatedString(format, cycle.advance()));
    addParticle(this, picture->position());
}

void InvitationCardMakingView::addSticker(int number) {
    stickers.AddSticker(getFormatedString("Invitation_Used_2_%d.png", number));
}

// `promptTime` must be the wait of the choice just made. After a design the closing line starts at
// 3 s and the burst follows at 4 s; after a sticker they come at 2 s and 3 s. The player can go on
// choosing meanwhile, and `levelDone` keeps those choices from starting the ending again.
void InvitationCardMakingView::completeIfAllChosen(Seconds promptTime) {
    if (!designChosen || !textChosen || !stickerChosen || levelDone) return;
    levelDone = true;
    // The closing line waits for the last choice's prompt.
    run(chain(waitFor(promptTime), call([] { sound().play("Wow Card is ready it looks very nice.mp3"); }), waitFor(1s),
              call([this] {
                  LevelCompleteSignal::burst(this, kCelebrationZ);
                  LevelCompleteSignal::pulseHome(levelExit.homeButton, 0.9f, 0.5s);
              })));
}

}  // namespace zv
