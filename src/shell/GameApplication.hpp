#pragma once

#include "engine/Application.hpp"
#include "shell/LevelTable.hpp"

namespace zv {

/// Start-up and the changes between foreground and background.
class GameApplication final : public Application {
public:
    explicit GameApplication(const LevelTable& levelTable) : levels(levelTable) {}

    GraphicsAttributes graphicsAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }
    bool launchFinished() override;
    void enteredBackground() override;
    void willEnterForeground() override;

    /// Asks the host's base activity for a full-screen advertisement. The screens use `demoClass` instead.
    static void showInterstitialAd();

private:
    LevelTable levels;
};

}  // namespace zv
