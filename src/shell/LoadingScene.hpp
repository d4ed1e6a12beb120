#pragma once

#include <array>

#include "shell/GameScreen.hpp"

namespace zv {

/// Hopping letters and a bar that fills, then the level selection. The game loads fast enough to do without it.
class LoadingScene : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<LoadingScene>(); }
    bool init() override;

    /// Sets the next letter jumping.
    void TextEffect();
    void ShowUI() {}
    void HideUI() {}
    void CompletePhase() {}

private:
    void addEmblem();
    void addLetters();
    void addProgressBar();
    void Redirect();

    std::array<Picture*, 9> letters{};
    std::size_t lettersStarted = 0;
};

}  // namespace zv
