#pragma once

#include <array>

#include "levels/common/ChainButtons.hpp"
#include "levels/common/LevelExit.hpp"
#include "levels/common/PagedTray.hpp"
#include "levels/common/StickerEditor.hpp"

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
    void openTray();
    void closeTrayAndPanel();
    void showNextVariant(Picture* picture, const char* format);
    void addSticker(int number);
    void completeIfAllChosen();

    LevelExit levelExit;
    ChainButtons chainButtons;
    PagedTray tray;
    StickerEditor stickers;

    /// Also the `BusyNode` of the side buttons and the thumbnails, while their prompts are spoken.
    Picture* backdrop = nullptr;
    ScreenLayer* sideLayer = nullptr;
    ScreenLayer* trayLayer = nullptr;
    std::array<Picture*, 3> sideButtons{};
    /// The tags of these two count through their variants.
    Picture* cardPicture = nullptr;
    Picture* textPicture = nullptr;

    bool designChosen = false;
    bool textChosen = false;
    bool stickerChosen = false;
    bool levelDone = false;
};

}  // namespace zv
