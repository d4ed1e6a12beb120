/*
 * Lets the player pick a level from two pages of tiles and passes the choice to the story screen
 * through `whichLevelSelected`. `onTouchesBegan` sends a tapped tile to `tapTile`, which opens the
 * level at once, opens a page for the tile past the last level, or starts a video and polls until
 * the host reports the unlock. Both ways into a level meet in `openPendingTile`, which swaps the
 * screen a second later. `nextPrevCount` is global, so the page shown last comes back on the next
 * visit.
 */
#include "shell/LevelScreen.hpp"

#include "shell/BuildSettings.hpp"
#include "shell/Globals.hpp"
#include "shell/Introduction_View.hpp"
#include "shell/LevelTable.hpp"
#include "shell/MainScreen.hpp"
#include "shell/MoreAppBTNCommon.hpp"
#include "shell/host/Host.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {
namespace {

constexpr int kTilesPerPage = 6;
constexpr int kFirstLockedLevel = 9;
// Both pages share these six places: the tile at index 7 takes place 7 % 6 = 1, at (515, 581).
constexpr std::array<Point, kTilesPerPage> tilePositions{
    {{201, 581}, {515, 581}, {836, 571}, {201, 241}, {515, 241}, {836, 241}}};

std::string unlockKey(int level) {
    return getFormatedString("WatchAd%d", level);
}

// Only 9 to 11 can be locked. Tile 12 is past `kFirstLockedLevel` too, but `isLevel` rules it out,
// so it gets no badge.
bool isLocked(int number) {
    return isLevel(number) && number >= kFirstLockedLevel && !demoClass::isItemUnlock(unlockKey(number));
}

void press(Picture* button) {
    TapSound();
    button->run(scaleThrough({1.1f, 1.0f}, 0.3s));
}

}  // namespace

bool LevelScreen::init() {
    ScenePrologue{.screenName = "Quenmoor : LevelScreen", .dropsPictures = false}.run();
    LSParObj = add(makeLayer<ParticleSetup>(), 1000);
    homeButton = createSprite(this, "Home_btn.png", Point(60, windowSize().y - 60) - inset(1.1f), 10000);
    backdrop = createBackground(this, "LS_Bg.png");
    BusyNode::hold(backdrop, 2s);
    nextArrow = createSprite(this, "LS_NextBtn.png", designPoint(961, 405));
    prevArrow = createSprite(this, "LS_PrevBtn.png", designPoint(63, 405));
    addTiles();
    NextPrev();
    squeeze(backdrop);

    scheduleOnce(&LevelScreen::ShowFullAd, 2s);
    scheduleOnce(&LevelScreen::Start_Vocal, 0.5s);
    listenForKeys();
    listenForTouches();
    input().setEnabled(true);

    add(makeLayer<MoreAppBTNCommon>(), 100)->moreButton->run(chain(waitFor(2s), place(windowSize() + Point(15, -100))));
    return true;
}

void LevelScreen::addTiles() {
    for (int index = 0; index < kTileCount; ++index) {
        tiles[index] = createSprite(this, getFormatedString("LS_Level%d.png", index + 1),
                                    tilePositions[index % kTilesPerPage] * designScale(), 1);
        // The badge's visibility doubles as the lock state: `tapTile` reads it to decide whether a
        // video is due.
        badges[index] = createSprite(tiles[index], "LS_WatchAd.png", tiles[index]->size() / 2.f);
        badges[index]->setVisible(isLocked(index + 1));
    }
}

void LevelScreen::NextPrev() {
    if (nextPrevCount != 0 && nextPrevCount != 1) return;
    // Tiles of the other page are shrunk to nothing rather than hidden: index 5 / 6 is page 0,
    // index 6 / 6 is page 1.
    for (int index = 0; index < kTileCount; ++index)
        tiles[index]->setScale(index / kTilesPerPage == nextPrevCount ? 1 : 0);
    // `turnPageIfHit` tests this opacity before it changes `nextPrevCount`.
    prevArrow->setOpacity(nextPrevCount == 1 ? OpacityState::kLive : OpacityState::kDimmed);
    nextArrow->setOpacity(nextPrevCount == 0 ? OpacityState::kLive : OpacityState::kDimmed);
}

void LevelScreen::Start_Vocal() {
    sound().playMusic("level screen.mp3");
}

void LevelScreen::ShowFullAd() {
    demoClass::QevPromotion_ShowMoreButton();
}

bool LevelScreen::onTouchesBegan(const Touch&, const Event&) {
    if (!BusyNode::isIdle(backdrop)) return true;
    if (isHit(homeButton) && OpacityState::isLive(homeButton)) {
        // Comes before `press`, so that `stopAllEffects` cannot cut the tap sound.
        stopEverything();
        press(homeButton);
        returnToMainScreen();
        return true;
    }
    for (int index = 0; index < kTileCount; ++index) {
        if (isHit(tiles[index]) && tiles[index]->effectCount() <= 1) {
            tapTile(index + 1);
            return true;
        }
    }
    // The back arrow is tried only if the forward one did not turn the page, so one tap moves one
    // page at most.
    if (!turnPageIfHit(nextArrow, +1)) turnPageIfHit(prevArrow, -1);
    return true;
}

void LevelScreen::tapTile(int number) {
    if (!isLevel(number)) return openPage(buildSettings::kSequelPage);
    // Set before the video starts, because `WatchAdCallback` learns from it which tile to open.
    // Tile 12 has already returned, so `pendingTile - 1` stays a valid level index.
    pendingTile = number;
    if (!badges[number - 1]->isVisible()) return openPendingTile();
    demoClass::showVideoAd(unlockKey(number));
    // Touches stay on while this polls. Tapping another locked tile moves `pendingTile`, and the
    // poll then follows that one.
    schedule(&LevelScreen::WatchAdCallback);
}

void LevelScreen::WatchAdCallback() {
    if (demoClass::isItemUnlock(unlockKey(pendingTile))) openPendingTile();
}

void LevelScreen::openPendingTile() {
    Picture* tile = tiles[pendingTile - 1];
    // Without this, the poll would see the unlocked item again and reopen the tile during the
    // one-second wait below. It also ends a poll left over from another tile.
    unschedule(&LevelScreen::WatchAdCallback);
    badges[pendingTile - 1]->setVisible(false);
    // Keeps a second tile from being chosen before `LevelScreenReplace` runs.
    DisableTouch();
    demoClass::QevPromotion_HideMoreButton();
    ScaleInOutEffect(tile);
    whichLevelSelected = pendingTile;
    LSParObj->ResetParticle(false, tile->position(), 0s, 1, true);
    scheduleOnce(&LevelScreen::LevelScreenReplace, 1s);
}

void LevelScreen::LevelScreenReplace() {
    display().replaceScreen(Introduction_View::createScene());
}

bool LevelScreen::turnPageIfHit(Picture* arrow, int direction) {
    if (!isHit(arrow) || !BusyNode::isIdle(arrow) || !OpacityState::isLive(arrow)) return false;
    nextPrevCount += direction;
    NextPrev();
    press(arrow);
    return true;
}

void LevelScreen::onKeyReleased(int keyCode) {
    if (keyCode != kBackKey) return;
    stopEverything();
    returnToMainScreen();
}

/// The timers go too, so that a tile tapped a moment ago does not open its story during the way out.
void LevelScreen::stopEverything() {
    stopListening();
    stopEffects();
    unscheduleAll();
    sound().stopAllEffects();
}

void LevelScreen::returnToMainScreen() {
    display().replaceScreen(TransitionRoundFade::create(1s, MainScreen::createScene()));
}

}  // namespace zv
