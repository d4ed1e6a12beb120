#pragma once

#include <string>

namespace zv {

/// Everything the game asks of its host. The operations with an empty body or a fixed answer are services
/// that this app does not have.
class demoClass {
public:
    /// Hands the main screen's back key to the host.
    static void getInstance();
    static void setMultiTouchOn(bool on);

    // Promotions.
    static void LoadQevPromotion() {}
    static void QevPromotion_ShowMoreButton();
    static void QevPromotion_HideMoreButton();
    static void QevPromotion_ShowHomeScreenPopup(bool show);
    static void MoreAppBTNOnClickListener(bool flag);
    static void rateThisApp();

    // Advertisements.
    static void ShowFullScreenAd();
    static void Initialize_AdmobBanner() {}
    static void Show_Banner();
    static void Hide_Banner();
    static void Show_Small_Ad();
    static void Hide_Small_Ad();
    static bool isAdVisible() { return true; }

    /// Asks for a rewarded video. The host's `getReward` then unlocks the key that was asked for last.
    static void showVideoAd(const std::string& key);
    static bool isItemUnlock(const std::string& key);

    // Leaderboards.
    static void signIn();
    static void signOut();
    static bool isSignInLeaderboard() { return true; }
    static void submitScore(int score, const std::string& board);
    static void showLeaderboard(const std::string& board);

    // The device.
    static bool isNewVersionOfAppInstalled();
    static float GetSoundDuration(const std::string& file);
    /// Always false: the host answers through `InternetTrueCallback` or `InternetFalseCallback`.
    static bool CheckInternetConnection();
    static bool isGameAvailable(const std::string& /*name*/) { return true; }
    static void saveToGallry(const std::string& /*path*/) {}
    static void My_LanguageCodeIs(int /*code*/) {}
    static void Open_Share_Sheet() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void OpenCamera() {}
    static void CloseCamera() {}
    static std::string addPath() { return ""; }
    static void ScaleMyView_Global() {}

    /// The settings key that holds the key of the video asked for last.
    static constexpr const char* kPendingRewardKey = "TempItem";
};

}  // namespace zv
