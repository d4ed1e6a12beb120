/*
 * Shows the story of the level in `whichLevelSelected`, reads it out, and then replaces itself
 * with that level's first screen. `init` builds the picture and starts two timers, one for the
 * voice and one for `Navigation`; a tap on the skip button calls `Navigation` early. Both routes
 * end there, so it first cancels whatever timers are left.
 */
#include "shell/Introduction_View.hpp"

#include "engine/graphics/PictureCache.hpp"
#include "shell/Globals.hpp"
#include "shell/Stories.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {
namespace {

constexpr Seconds kVoiceDelay = 0.5s;
constexpr Point kCentre{0.5f, 0.5f};
constexpr Point kTopLeft{0, 1};
constexpr const char* kHeadingFont = "dolphins.ttf";
constexpr const char* kBodyFont = "arial.ttf";

}  // namespace

bool Introduction_View::init() {
    level = whichLevelSelected;
    backdrop = createBackground(this, "IV_BG.png");
    createSprite(this, "IV_Design.png", designPoint(504, 658));
    pictureCache().dropAll();
    // The story tables are indexed by `level - 1`, so a number outside 1 to 11 must not reach
    // them.
    if (isLevel(level)) addStory();
    skipButton = createSprite(this, "IV_Skip.png", designPoint(895, 718));

    // The way out waits for the voice's own delay plus its length: level 3 takes 0.5 s plus
    // `Vocal_Duration[2]`.
    scheduleOnce(&Introduction_View::Navigation, kVoiceDelay + Seconds(isLevel(level) ? Vocal_Duration[level - 1] : 0));
    listenForKeys(1s, KeyBack::WithInputSwitch);
    listenForTouches();
    return true;
}

void Introduction_View::addStory() {
    sound().prepare(voiceOver());
    scheduleOnce(&Introduction_View::Introduction_Vocal, kVoiceDelay);
    addCaption(Title_Text_Name[level - 1], {kHeadingFont, 50}, kCentre, {484, 722});
    addCaption(Story_Text[level - 1], {kBodyFont, static_cast<float>(Font_Size[level - 1]), 950, Alignment::Centre},
               kTopLeft, {38, 626});
    // Level 1 has a story but no introduction block.
    if (level != 1) addIntroduction();
    createSprite(this, getFormatedString("IV_Object_%d.png", level), designPoint(480, 330));
}

void Introduction_View::addIntroduction() {
    createSprite(this, "IV_Bottom.png", designPoint(509, 182));
    addCaption("Introduction :", {kHeadingFont, 30}, kCentre, {175, 213});
    addCaption(Introduction_Text[level - 1], {kBodyFont, 25, 600}, kTopLeft, {281, 224});
}

Caption* Introduction_View::addCaption(const std::string& text, const TextStyle& style, Point anchorPoint,
                                       Point point) {
    Caption* caption = add(std::make_shared<Caption>(text, style));
    caption->setAnchor(anchorPoint);
    caption->setPosition(point * designScale());
    return caption;
}

void Introduction_View::Introduction_Vocal() {
    sound().play(voiceOver());
}

std::string Introduction_View::voiceOver() const {
    // The voice files count from 0 while the pictures count from 1: level 1 speaks
    // `IV_Str_Vocal_0.mp3` but shows `IV_Object_1.png`.
    return getFormatedString("IV_Str_Vocal_%d.mp3", level - 1);
}

bool Introduction_View::onTouchesBegan(const Touch&, const Event&) {
    if (isHit(skipButton) && OpacityState::isLive(skipButton) && BusyNode::isIdle(backdrop)) {
        BusyNode::hold(backdrop, 1.5s);
        ScaleInOutEffectOnce(skipButton);
        // Set before `Navigation` runs, which reads the mark to tell a tap from the timer.
        skipButton->setOpacity(OpacityState::kMarked);
        Navigation();
    }
    return true;
}

void Introduction_View::Navigation() {
    // The screen lives a frame or two longer, in which it must neither speak nor open the level again.
    unscheduleAll();
    pictureCache().dropAll();
    stopEffects();
    input().setEnabled(false);
    sound().stopAllEffects();
    // Comes after `stopAllEffects`, so that the tap sound is not cut off with the voice.
    if (skipButton->opacity() == OpacityState::kMarked) TapSound();
    demoClass::QevPromotion_HideMoreButton();
    if (ScreenPtr screen = createLevel(level))
        display().replaceScreen(TransitionRoundFade::create(0s, std::move(screen)));
}

}  // namespace zv
