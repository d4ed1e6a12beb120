#pragma once

#include "shell/GameScreen.hpp"

namespace zv {

/// The story screen: it shows and reads the story of `whichLevelSelected`, then opens that level.
class Introduction_View : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<Introduction_View>(); }
    bool init() override;

    /// Opens the level.
    void Navigation();
    void effect() {}

private:
    void addStory();
    void addIntroduction();
    Caption* addCaption(const std::string& text, const TextStyle& style, Point anchorPoint, Point point);
    void Introduction_Vocal();
    /// The story's voice, which plays half a second after the screen opens.
    std::string voiceOver() const;
    bool onTouchesBegan(const Touch& touch, const Event& event) override;

    int level = 0;
    Picture* backdrop = nullptr;
    /// Marked once it has been tapped.
    Picture* skipButton = nullptr;
};

}  // namespace zv
