#pragma once

#include <array>

#include "levels/common/ChainButtons.hpp"
#include "levels/common/LevelExit.hpp"
#include "levels/common/PagedTray.hpp"
#include "levels/common/StickerEditor.hpp"
#include "levels/common/VariantCycle.hpp"

namespace zv {

/// Level 4: the player chooses the invitation's design and text, and puts stickers on it.
class InvitationCardMakingView : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<InvitationCardMakingView>(); }
    bool init() override;

    static void Tap_Sound() { TapSound(); }

private:
    enum SideButton { kDesign, kText, kStickers };

    void CreatePanel();
    void createTray();
    void createCard();

    bool onTouchesBegan(const Touch& touch, const Event& event) override;
    void onTouchesMoved(const Touch& touch, const Event& event) override;
    void onTouchesEnded(const Touch& touch, const Event& event) override;
    bool handleTrayArrows(Point onTray);
    bool handleSideButtons(Point onSide);
    bool handleThumbnails(Point onTray);

    void chooseDesign();
    void chooseText();
    void prompt(const char* line, Seconds wait);
    void openTray();
    void closeTrayAndPanel();
    void showNextVariant(Picture* picture, VariantCycle& cycle, const char* format);
    void addSticker(int number);
    /// Starts the closing line and burst once all three have been chosen.
    void completeIfAllChosen(Seconds promptTime);

    LevelExit levelExit;
    ChainButtons chainButtons;
    PagedTray tray;
    StickerEditor stickers;

    /// Also the `BusyNode` of the side buttons and the thumbnails, while their prompts are spoken.
    Picture* backdrop = nullptr;
    ScreenLayer* sideLayer = nullptr;
    ScreenLayer* trayLayer = nullptr;
    std::array<Picture*, 3> sideButtons{};
    Picture* cardPicture = nullptr;
    Picture* textPicture = nullptr;
    /// The card starts on design 1, and the text is hidden until its first choice.
    VariantCycle designCycle;
    VariantCycle textCycle;

    bool designChosen = false;
    bool textChosen = false;
    bool stickerChosen = false;
    bool levelDone = false;
};

}  // namespace zv
