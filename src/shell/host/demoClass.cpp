/*
 * Turns the game's requests into calls of static host methods, each named by class and method.
 * Most send no arguments and drop the result; the two queries that need an answer go through
 * `resultOr`. Rewarded videos also use the settings: `showVideoAd` leaves a key there for
 * `AndroidJNI::getReward`, and `isItemUnlock` reads the flag which that sets.
 */
#include "shell/host/demoClass.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/InputDispatcher.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "shell/host/Host.hpp"

namespace zv {
namespace {

constexpr const char* kAppActivity = "AppActivity";
constexpr const char* kQevActivity = "QevActivity";

// The fallback's type chooses what is accepted, with no conversion: `0.f` takes only a `float`, so
// an `int` result of 3 gives 0. The empty result of a missing host also gives the fallback.
template <class T>
T resultOr(const HostValue& result, T fallback) {
    return std::holds_alternative<T>(result) ? std::get<T>(result) : fallback;
}

}  // namespace

void demoClass::getInstance() {
    callHost({kAppActivity, "getInstance"});
}

void demoClass::setMultiTouchOn(bool on) {
    // The engine's input and the host's view each have a switch of their own, so both are set to
    // the same state.
    input().setMultiTouch(on);
    callHost({"HostSurfaceView", on ? "multitouchon" : "multitouchoff"});
}

void demoClass::QevPromotion_ShowMoreButton() {
    callHost({kAppActivity, "showMore"});
}
void demoClass::QevPromotion_HideMoreButton() {
    callHost({kAppActivity, "hideMore"});
}
void demoClass::QevPromotion_ShowHomeScreenPopup(bool show) {
    callHost({kAppActivity, show ? "mainScreenTrue" : "mainScreenFalse"});
}
void demoClass::MoreAppBTNOnClickListener(bool /*flag*/) {
    callHost({kAppActivity, "MoreAppBTNOnClickListenerF"});
}
void demoClass::rateThisApp() {
    callHost({"AndroidJNI", "rateThisApp"});
}

void demoClass::ShowFullScreenAd() {
    callHost({kQevActivity, "showInterstitialAd"});
}
void demoClass::Show_Banner() {
    callHost({kAppActivity, "adshow"});
}
void demoClass::Hide_Banner() {
    callHost({kAppActivity, "adhide"});
}
void demoClass::Show_Small_Ad() {
    callHost({kQevActivity, "showRectAd"});
}
void demoClass::Hide_Small_Ad() {
    callHost({kQevActivity, "hideRectAd"});
}

void demoClass::showVideoAd(const std::string& key) {
    // Stored before the call, because the reward may come in on another thread and looks for the
    // key here. A second request replaces the first.
    settings().store(kPendingRewardKey, key);
    callHost({kQevActivity, "showVideoAd"});
}

bool demoClass::isItemUnlock(const std::string& key) {
    return settings().getBool(key);
}

void demoClass::signIn() {
    callHost({kAppActivity, "signin"});
}
void demoClass::signOut() {
    callHost({kAppActivity, "signout"});
}

void demoClass::submitScore(int score, const std::string& board) {
    // The signature wants the string first, so the arguments change places.
    callHost({kAppActivity, "submitScore", "(Ljava/lang/String;I)V"}, {board, score});
}

void demoClass::showLeaderboard(const std::string& board) {
    callHost({kAppActivity, "showLeaderboard", "(Ljava/lang/String;)V"}, {board});
}

bool demoClass::isNewVersionOfAppInstalled() {
    const bool installed = resultOr(callHost({kAppActivity, "CheckInstalledAppVersion", "()Z"}), false);
    logDebug("a new version is installed: {}", installed);
    return installed;
}

float demoClass::GetSoundDuration(const std::string& file) {
    const float duration =
        resultOr(callHost({"MediaManager", "getTotalDuration", "(Ljava/lang/String;)F"}, {file}), 0.f);
    logDebug("{} lasts {}", file, duration);
    return duration;
}

bool demoClass::CheckInternetConnection() {
    callHost({kQevActivity, "isInternetAvailable"});
    return false;
}

}  // namespace zv
