#pragma once

#include <string>
#include <vector>

namespace zv {

/// What the host has pushed into the game.
struct HostValues {
    std::string MoreAppPath;
    bool isMoreAppShowFromService = false;
    bool isshowFullAdAtLevelScreenFromService = false;
    bool FullAdClosed = false;
    std::vector<std::string> MoreAppImgPath, MoreAppImgUrl;
    std::vector<std::string> MoreAppBTNImgPath, MoreAppBTNImgUrl;
    std::vector<int> MoreAppExtras;
    int MoreInterstitialDisplayRate = 3;
    int MoreInterstitialRefreshRate = 3;
    int MoreBTNRefreshRate = 3;
    float ScalePixels = 100;
    bool IsScaleWithAnimation = false;
};

/// A copy taken under a lock, so every value in it is whole.
HostValues hostValues();
/// Returns the values to those of a new process.
void forgetHostValues();

/// The entry points that the host calls: from any thread, and at any time after the library is loaded.
namespace AndroidJNI {

void getMorePath(std::string path);
void isMoreAppShowFromService(bool on);
void isshowFullAdAtLevelScreenFromService(bool on);
void PauseView();
void ResumeView();
void FullAdClosedCallback(bool closed);
void getMoreAppImgPath(std::vector<std::string> paths, std::vector<std::string> addresses);
void getMoreAppExtras(std::vector<int> values);
void getMoreAppBtnImgPath(std::vector<std::string> paths, std::vector<std::string> addresses);
/// A rewarded video has been watched.
void getReward(int amount);
void videoFailCallback();
void InternetFalseCallback();
void InternetTrueCallback();
inline void SignOutSuccessfully() {}
inline void SignInSuccessfully() {}
/// Takes the whole number at the start of the text.
void ScaleMyView(const std::string& text);

}  // namespace AndroidJNI

}  // namespace zv
