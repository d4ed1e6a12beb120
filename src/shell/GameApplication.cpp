/*
 * Sets up the shared services, display and level table, then shows the splash screen, and silences
 * and restores the sound as the game leaves and regains the foreground. The sound switches are the
 * lasting state: volumes are worked out from them each time.
 */
#include "shell/GameApplication.hpp"

#include "engine/storage/SettingsStore.hpp"
#include "shell/BuildSettings.hpp"
#include "shell/Globals.hpp"
#include "shell/SplashScreen.hpp"
#include "shell/host/GoogleAnalytics.hpp"
#include "shell/host/Host.hpp"
#include "toolkit/SkeletonDataCache.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

// Works for either orientation: 750 by 1334 is turned to 1334 by 750 before the comparison.
bool isIphone6Frame(Size frame) {
    const Size landscape = frame.x < frame.y ? Size(frame.y, frame.x) : frame;
    return landscape == Size(2208, 1242) || landscape == Size(1334, 750);
}

/// Two of these are for the host, which shares the store.
void writeStartUpSettings() {
    settings().set("AdScaleRatio", 1.f);
    settings().set(kScaleRatioKey, 1.f);
    settings().set("Ad_Gravity_Bottom", false);
    settings().flush();
}

void applySoundSwitches() {
    sound().setMusicVolume(isPlayBackgroundMusic ? 1 : 0);
    sound().setEffectsVolume(isPlayVocal ? 1 : 0);
}

// Runs at each change of screen. The vertical scale comes from the settings, where start-up has
// written 1.
void changeScreens(Screen& outgoing, Screen& incoming) {
    outgoing.stopEffects();
    outgoing.setScaleY(1);
    incoming.setScaleY(settings().getFloat(kScaleRatioKey));
}

}  // namespace

bool GameApplication::launchFinished() {
    SkeletonDataCache::install();
    isIphone6 = isIphone6Frame(display().frameSize());
    writeStartUpSettings();
    GoogleAnalytics::setTrackerWithTrackingId(buildSettings::kTrackingId);
    isIphone5 = true;
    I5_Width = 120;
    // A host may stop the game and start it again in one process, and the switches outlast that.
    applySoundSwitches();

    // The level table, design size and replacement hook are all in place before the first screen
    // is created.
    setLevelTable(levels);
    display().frameInterval = kFrameTime;
    display().setDesignSize({1024, 768});
    display().onReplacement = changeScreens;
    display().runFirstScreen(SplashScreen::createScene());
    return true;
}

void GameApplication::enteredBackground() {
    DisplayHost::pause();
    sound().pauseAllEffects();
    // The old volumes need no saving, since applySoundSwitches() sets them again on return and
    // music that was switched off stays silent.
    sound().setEffectsVolume(0);
    sound().setMusicVolume(0);
}

void GameApplication::willEnterForeground() {
    DisplayHost::resume();
    sound().resumeAllEffects();
    applySoundSwitches();
}

void GameApplication::showInterstitialAd() {
    callHost({"QevActivity", "showInterstitialAd"});
}

}  // namespace zv
