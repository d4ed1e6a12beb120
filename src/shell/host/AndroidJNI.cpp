/*
 * Receives what the host sends and keeps most of it in one record, `pushed`. Writers go through
 * `push` and readers get a copy from `hostValues`, both under `valuesMutex`, so neither side holds
 * a reference into the record. Pausing and resuming go straight to the display, and a reward goes
 * to the settings.
 */
#include "shell/host/AndroidJNI.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.hpp"
#include "engine/scene/DisplayHost.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "shell/host/Host.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {
namespace {

std::mutex valuesMutex;
HostValues pushed;

// The member pointer picks the field, so one function does the locking for all of them. The mutex
// is not recursive: a caller must not already hold it.
template <class T>
void push(T HostValues::*member, T value) {
    const std::lock_guard lock(valuesMutex);
    pushed.*member = std::move(value);
}

}  // namespace

HostValues hostValues() {
    const std::lock_guard lock(valuesMutex);
    return pushed;
}

void forgetHostValues() {
    const std::lock_guard lock(valuesMutex);
    pushed = {};
}

namespace AndroidJNI {

void getMorePath(std::string path) {
    logDebug("more-apps picture: {}", path);
    push(&HostValues::MoreAppPath, std::move(path));
}

void isMoreAppShowFromService(bool on) {
    push(&HostValues::isMoreAppShowFromService, on);
}
void isshowFullAdAtLevelScreenFromService(bool on) {
    push(&HostValues::isshowFullAdAtLevelScreenFromService, on);
}
void FullAdClosedCallback(bool closed) {
    push(&HostValues::FullAdClosed, closed);
}
void PauseView() {
    DisplayHost::pause();
}
void ResumeView() {
    DisplayHost::resume();
}

void getMoreAppImgPath(std::vector<std::string> paths, std::vector<std::string> addresses) {
    logDebug("{} promotion pictures with {} addresses", paths.size(), addresses.size());
    push(&HostValues::MoreAppImgPath, std::move(paths));
    push(&HostValues::MoreAppImgUrl, std::move(addresses));
}

void getMoreAppBtnImgPath(std::vector<std::string> paths, std::vector<std::string> addresses) {
    logDebug("{} promotion buttons with {} addresses", paths.size(), addresses.size());
    push(&HostValues::MoreAppBTNImgPath, std::move(paths));
    push(&HostValues::MoreAppBTNImgUrl, std::move(addresses));
}

void getMoreAppExtras(std::vector<int> values) {
    logDebug("{} promotion rates", values.size());
    constexpr std::array kRates{&HostValues::MoreInterstitialDisplayRate, &HostValues::MoreInterstitialRefreshRate,
                                &HostValues::MoreBTNRefreshRate};
    // Runs before the move below, which empties `values`. For {5, 2} the display rate becomes 5
    // and the interstitial refresh rate 2, while the button rate keeps its value; a fourth number
    // is kept only in `MoreAppExtras`.
    for (std::size_t index = 0; index < std::min(values.size(), kRates.size()); ++index)
        push(kRates[index], values[index]);
    push(&HostValues::MoreAppExtras, std::move(values));
}

void getReward(int amount) {
    // The setting under `kPendingRewardKey` holds the name of another setting, and that one
    // becomes true, for `isItemUnlock` to read. The amount is only logged.
    settings().store(settings().getString(demoClass::kPendingRewardKey), true);
    logDebug("Reward getReward : {}", amount);
}

void videoFailCallback() {
    logDebug("Reward Video Fail Callback");
}
void InternetFalseCallback() {
    logDebug("Internet False Callback");
}
void InternetTrueCallback() {
    logDebug("Internet True Callback");
}

void ScaleMyView(const std::string& text) {
    // Text such as "120px" gives 120, and text without a leading number gives 0. The clamp keeps
    // to the range of `int`, while `long long` leaves room for the + 1 below at `INT_MAX`.
    const long long number = std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX);
    push(&HostValues::IsScaleWithAnimation, true);
    push(&HostValues::ScalePixels, static_cast<float>(number + 1));
    if (!DisplayHost::hasRunningScreen()) callHost({"AndroidJNI", "taskbarRemoveCallback"});
    logDebug("{} View Scale", number);
}

}  // namespace AndroidJNI

}  // namespace zv
