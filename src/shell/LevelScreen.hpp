#pragma once

#include <array>

#include "shell/GameScreen.hpp"

namespace zv {

/// The level selection: two pages of six tiles. Eleven open levels, the last three of those once a rewarded
/// video has been watched for them; the twelfth opens the sequel's store page.
class LevelScreen : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<LevelScreen>(); }
    bool init() override;

private:
    static constexpr int kTileCount = 12;

    void addTiles();
    void NextPrev();
    void Start_Vocal();
    void ShowFullAd();
    void WatchAdCallback();
    void LevelScreenReplace();

    bool onTouchesBegan(const Touch& touch, const Event& event) override;
    void onKeyReleased(int keyCode) override;
    void tapTile(int number);
    void openPendingTile();
    bool turnPageIfHit(Picture* arrow, int direction);
    void stopEverything();
    static void returnToMainScreen();

    ParticleSetup* LSParObj = nullptr;
    /// Busy for the first two seconds, when taps do nothing.
    Picture* backdrop = nullptr;
    Picture* homeButton = nullptr;
    Picture* nextArrow = nullptr;
    Picture* prevArrow = nullptr;
    std::array<Picture*, kTileCount> tiles{};
    std::array<Picture*, kTileCount> badges{};
    /// The number of the tile tapped last.
    int pendingTile = 0;
};

}  // namespace zv
