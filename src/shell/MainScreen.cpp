/*
 * Runs the home screen, from which the play button leads to the level selection. `init` lays out
 * the nodes and starts the timers that keep the couple and the buttons moving; `onTouchesBegan`
 * then sends each tap to the handler of the node it hit. Repeats are held back by `BusyNode` holds
 * on the backdrop, the couple and an empty marker picture, so which node carries a hold decides
 * what it blocks. The music and voice buttons share one path through `SoundSwitch`, which writes
 * to the globals and so outlasts the screen.
 */
#include "shell/MainScreen.hpp"

#include "engine/graphics/PictureCache.hpp"
#include "engine/scene/OffscreenCanvas.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "shell/BuildSettings.hpp"
#include "shell/Globals.hpp"
#include "shell/LevelScreen.hpp"
#include "shell/MoreAppBTNCommon.hpp"
#include "shell/host/AndroidJNI.hpp"
#include "shell/host/Host.hpp"
#include "shell/host/demoClass.hpp"
#include "toolkit/Figures.hpp"

namespace zv {
namespace {

constexpr int kCoupleTrack = 1;
/// A promotion shown over the screen would carry this tag.
constexpr int kPromotionTag = 2373;
constexpr float kOffScreenX = -500;
/// Of the title, the buttons and the couple: over the backdrop and its sparkles.
constexpr int kFrontZ = 10;

// Belongs to the run and not to a screen, so a home screen opened later does not lower the view
// again.
bool isFirstTimeScale = true;

// Shrinks to `depth` and springs back to the design scale, taking 0.3 s plus `recovery`: 1.1 s for
// the sound switches, 0.6 s for play.
Effect pressed(float depth, Seconds recovery) {
    return chain(backIn(scaleTo(depth * uniformScale(), 0.3s)), backOut(scaleTo(designScale(), recovery)));
}

void openLevelSelection() {
    sound().stopAllEffects();
    // The ad is requested before the swap, and the fade is then 0.1 s instead of 0.6 s.
    if (hostValues().isshowFullAdAtLevelScreenFromService) {
        demoClass::ShowFullScreenAd();
        display().replaceScreen(fadeTransition(0.1s, LevelScreen::createScene()));
    } else {
        display().replaceScreen(TransitionRoundFade::create(0.6s, LevelScreen::createScene()));
    }
}

}  // namespace

// All that differs between the two sound buttons. `isOn` is a reference to a global, which is why
// `flip` can change it through a const `SoundSwitch`.
struct MainScreen::SoundSwitch {
    bool& isOn;
    void (SoundPlayer::*setVolume)(float);
    const char* onFile;
    const char* offFile;

    const char* file() const { return isOn ? onFile : offFile; }
};

const MainScreen::SoundSwitch MainScreen::kMusicSwitch{isPlayBackgroundMusic, &SoundPlayer::setMusicVolume,
                                                       "MS_sound-on-button.png", "MS_sound-off-button.png"};
const MainScreen::SoundSwitch MainScreen::kVoiceSwitch{isPlayVocal, &SoundPlayer::setEffectsVolume, "Btn_voca-on.png",
                                                       "Btn_vocal-off.png"};

bool MainScreen::init() {
    ScenePrologue{.screenName = "Zorvanelle : MainScreen", .dropsPictures = false}.run();
    MSParObj = add(makeLayer<ParticleSetup>(), 1000);
    backdrop = createBackground(this, "MS_bg.png");
    AddParticle(this, "SkyParticle.plist", {0, 850}, false, false, 0);
    addTitle();
    addButtons();
    addCouple();
    // Has no image and serves only to carry the jingle's hold. It must exist before `playJingle`
    // runs.
    jingleMarker = add(std::make_shared<Picture>());
    addPrivacyCaption();
    add(makeLayer<MoreAppBTNCommon>(), 100)->moreButton->setPosition(windowSize() - Point(10, 150));
    squeeze();

    // Needs `addCouple` to have run, since the interval is read from the figure's `Idle`
    // animation.
    schedule(&MainScreen::RandomAnimation, GetAnimationDuration(couple, "Idle"));
    scheduleOnce(&MainScreen::Start_Vocal, 1s);
    scheduleOnce(&MainScreen::showMoreBtn, 2s);
    // The random number is drawn once, here, so the period stays the same for the life of the
    // screen.
    schedule(&MainScreen::Btn_Idle_Effect, Seconds(randomBetween(3, 5)));
    schedule(&MainScreen::Title_Idle_Effect, Seconds(randomBetween(5, 6)));

    listenForKeys(1s, KeyBack::WithInputSwitch);
    listenForTouches();
    input().setEnabled(true);
    return true;
}

void MainScreen::addTitle() {
    const Point home = designPoint(515, 596);
    titlePicture = createSprite(this, "MS_Title.png", designPoint(515, 1300), kFrontZ);
    titlePicture->setScale(0.9f);
    titlePicture->run(
        chain(waitFor(0.3s), moveTo(home, 0.3s), jumpTo(home, 50, 2, 0.3s), scaleThrough({1.1f, 1.0f}, 0.3s)));
    // Runs beside the entrance above. The wait is 3, 4 or 5 seconds, drawn once and kept for every
    // round.
    titlePicture->run(
        forever(chain(waitFor(Seconds(randomBelow(3) + 3)), scaleThrough({0.8f, 0.9f, 0.8f, 0.9f}, 0.5s))));
}

void MainScreen::addButtons() {
    playButton = createSprite(this, "MS_play_btn.png", designPoint(783, 203), kFrontZ);
    playButton->setScale(0);
    playButton->setOpacity(0);
    playButton->run(
        chain(waitFor(2.6s), together(scaleTo(1.1f, 0.5s), fadeIn(0.5s)), scaleThrough({0.9f, 1.1f, 1.0f}, 0.5s)));

    // The buttons enter one after the other: music sets off at 0.6 s and slides for 0.5 s, and
    // voice sets off at 1.1 s, just as music arrives.
    soundButton = addSwitch(kMusicSwitch, 698, 0.6s);
    voiceButton = addSwitch(kVoiceSwitch, 580, 1.1s);
    shareButton = createSprite(this, "share-button.png", designPoint(kOffScreenX, 486), kFrontZ);
}

Picture* MainScreen::addSwitch(const SoundSwitch& kind, float y, Seconds delay) {
    Picture* button = createSprite(this, kind.file(), designPoint(kOffScreenX, y), kFrontZ);
    button->run(chain(waitFor(delay), moveTo(designPoint(70, y) - inset(1.1f), 0.5s),
                      scaleThrough({0.7f, 1.0f, 1.1f, 1.0f}, 0.5s)));
    return button;
}

void MainScreen::addCouple() {
    couple =
        createSkeletonAnimation(this, "Propose_View.json", "Propose_View.atlas", 1, designPoint(544, 229), kFrontZ);
    // The negative width mirrors the figure.
    couple->setScale(Size(-0.4f, 0.4f) * designScale());
    couple->setAnimation(kCoupleTrack, "Idle", false);
    HideSlot(couple, "ring2");
}

void MainScreen::addPrivacyCaption() {
    privacyCaption =
        add(std::make_shared<Caption>("Privacy Policy", TextStyle{.font = "Marker Felt.ttf", .size = 32, .bold = true}),
            20);
    privacyCaption->setColour(kBlack);
    privacyCaption->setPosition({110, windowSize().y + 80});
}

void MainScreen::RandomAnimation() {
    // The timer fires more often than the pair of animations ends, so calls in between must not
    // restart it. Were `Idle` 2 s and `Idle_Eb` 3 s long, the hold would last 5 s and the calls 2
    // s and 4 s later would return here.
    if (!BusyNode::isIdle(couple)) return;
    // `addAnimation` queues behind what is on the track, so the track is emptied for the pair to
    // start at once.
    couple->clearTracks();
    couple->addAnimation(kCoupleTrack, "Idle", false);
    couple->addAnimation(kCoupleTrack, "Idle_Eb", false);
    BusyNode::hold(couple, GetAnimationDuration(couple, "Idle") + GetAnimationDuration(couple, "Idle_Eb"));
}

void MainScreen::Start_Vocal() {
    // The popup comes about 2 s after the screen opens: `init` delays this method by 1 s, and the
    // chain adds another.
    run(chain(waitFor(1s), call([] { demoClass::QevPromotion_ShowHomeScreenPopup(true); })));
    playJingle();
    sound().playMusic("main screen.mp3");
}

void MainScreen::showMoreBtn() {
    demoClass::QevPromotion_ShowMoreButton();
}

void MainScreen::Btn_Idle_Effect() {
    const std::array buttons{shareButton, voiceButton, soundButton};
    // The bound must match the array's size. The play button is left out, as `Title_Idle_Effect`
    // moves it.
    buttons[randomBelow(3)]->run(rotateBy(360, 0.5s));
}

void MainScreen::Title_Idle_Effect() {
    // The pulse goes to the play button; the title has its own endless one from `addTitle`.
    playButton->run(scaleThrough({1.1f, 1.0f, 1.1f, 1.0f}, 0.5s));
}

bool MainScreen::onTouchesBegan(const Touch&, const Event&) {
    if (isHit(privacyCaption)) {
        openPage(buildSettings::kPrivacyPage);
        return true;
    }
    // The couple and the title do not end the touch, so one tap can set off either of them and a
    // button as well. Of the buttons below, at most one answers, play first.
    if (isHit(couple) && BusyNode::isIdle(backdrop)) tickleCouple();
    if (isHit(titlePicture) && BusyNode::isIdle(jingleMarker)) {
        titlePicture->run(scaleThrough({1.1f, 1.0f, 1.1f, 1.0f}, 0.3s));
        playJingle();
    }
    if (isPressed(playButton)) {
        play();
    } else if (isHit(shareButton) && BusyNode::isIdle(backdrop)) {
        share();
    } else if (isPressed(soundButton)) {
        flip(kMusicSwitch, soundButton);
    } else if (isPressed(voiceButton)) {
        flip(kVoiceSwitch, voiceButton);
    }
    return true;
}

/// A button works during its entrance or its idle effect, but not during two effects at once.
bool MainScreen::isPressed(const Picture* button) const {
    return isHit(button) && button->effectCount() <= 1;
}

void MainScreen::tickleCouple() {
    const Seconds length = GetAnimationDuration(couple, "Tap");
    couple->stopEffects();
    couple->clearTracks();
    couple->addAnimation(kCoupleTrack, "Tap", false);
    // The hold is on the backdrop, which `share` uses too: sharing waits until the couple has
    // finished, and the couple ignores taps for 3 s after a share.
    BusyNode::hold(backdrop, length);
    schedule(&MainScreen::RandomAnimation, length);
    sound().stopAllEffects();
    sound().play("Tap.mp3");
}

void MainScreen::playJingle() {
    sound().play("zorvanelle.mp3");
    BusyNode::hold(jingleMarker, 2.69s);
}

void MainScreen::play() {
    // The screen changes only after the button's effect of 0.6 s, and a second tap in that time
    // must not start it again.
    DisableTouch();
    demoClass::QevPromotion_HideMoreButton();
    MSParObj->ResetParticle(false, playButton->position(), 0s, 1, true);
    playButton->run(chain(pressed(0, 0.3s), call(openLevelSelection)));
}

void MainScreen::share() {
    BusyNode::hold(backdrop, 3s);
    demoClass::QevPromotion_HideMoreButton();
    scheduleOnce(&MainScreen::showMoreBtn, 1s);
    TapSound();
    pictureCache().dropAll();

    const std::array buttons{playButton, shareButton, soundButton, voiceButton};
    OffscreenCanvas photo(windowSize());
    // The buttons are hidden only while the canvas is painted, which keeps them out of the saved
    // picture. They return within this same call.
    for (Picture* button : buttons) button->setVisible(false);
    photo.paint(*this);
    for (Picture* button : buttons) button->setVisible(true);

    shareButton->run(chain(pressed(0.5f, 0.3s), waitFor(2s)));
    // The share sheet opens only once the picture has been saved.
    if (photo.save("Image_Save.png")) demoClass::Open_Share_Sheet();
}

void MainScreen::flip(const SoundSwitch& kind, Picture* button) {
    TapSound();
    button->run(pressed(0.5f, 0.8s));
    // Changed first, because both the volume and `kind.file()` below depend on the new state.
    kind.isOn = !kind.isOn;
    (sound().*kind.setVolume)(kind.isOn ? 1 : 0);
    button->setImage(kind.file());
}

void MainScreen::onKeyReleased(int keyCode) {
    if (keyCode != kBackKey || !BusyNode::isIdle(shareButton)) return;
    // With a promotion up, the back key takes only that away and stays on this screen.
    if (Node* promotion = childWithTag(kPromotionTag)) {
        promotion->removeFromParent();
        demoClass::QevPromotion_ShowHomeScreenPopup(true);
        demoClass::QevPromotion_ShowMoreButton();
    } else {
        demoClass::getInstance();
    }
}

void MainScreen::ViewScaleFirstTime() {
    constexpr float kLowered = 0.85f;
    // The flag is cleared only when there is a running screen, so a call that comes too early
    // leaves the work to a later one.
    if (!isFirstTimeScale || !display().runningScreen()) return;
    isFirstTimeScale = false;
    unschedule(&MainScreen::ViewScaleFirstTime);
    // The running screen is scaled directly, as it is already in place; the stored ratio serves
    // the screens that come in after it.
    display().runningScreen()->setScaleY(kLowered);
    settings().store(kScaleRatioKey, kLowered);
}

}  // namespace zv
