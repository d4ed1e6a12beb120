#pragma once

#include "levels/bouquet_shoes/ShoeLayout.hpp"
#include "levels/common/ChainButtons.hpp"
#include "levels/common/LevelExit.hpp"
#include "levels/common/VoicePrompt.hpp"

namespace zv {

/// Level 8, step 1: the player builds a shoe from its parts. The choice reaches step 2 through the settings.
class ShoesDesigner : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<ShoesDesigner>(); }
    bool init() override;

private:
    struct PartChoice {
        /// Its tag is the variant that it shows.
        Picture* picture = nullptr;
        Picture* thumb = nullptr;
        Picture* nextArrow = nullptr;
        Picture* backArrow = nullptr;
        bool partChanged = false;
    };

    void createPanel();
    void createShoe();

    bool onTouchesBegan(const Touch& touch, const Event& event) override;
    void onTouchesEnded(const Touch& touch, const Event& event) override;
    void handleThumbs();
    void handleArrows();
    void goToPainting();

    void showAsSelected(shoe::Part part, bool selected);
    void stepSelectedPart(int step);
    void applyExclusion();
    void storeParts();
    void celebrateStep(int step);

    void start_vocal();
    /// Counts the parts from 1; any other number only silences the voice.
    void Left_Panel_Sound(int part);
    void Appriciation();

    LevelExit levelExit;
    ChainButtons chainButtons;
    VoicePrompt voice;
    Picture* nextButton = nullptr;

    std::array<PartChoice, shoe::kVariableParts.size()> parts{};
    shoe::Part selectedPart = shoe::kSole;
    bool completionShown = false;
};

}  // namespace zv
