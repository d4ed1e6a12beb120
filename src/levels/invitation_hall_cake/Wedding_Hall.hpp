#pragma once

#include <optional>

#include "levels/common/ChainButtons.hpp"
#include "levels/common/LevelExit.hpp"
#include "levels/invitation_hall_cake/HallPanel.hpp"
#include "levels/invitation_hall_cake/HallRoom.hpp"

namespace zv {

/// Level 5: each tap on a category's button changes that part of the hall. It is complete when all have been tried.
class Wedding_Hall : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<Wedding_Hall>(); }

private:
    bool init() override;
    void addDoneAndClear();
    void addChainButtons();
    void Start_Vocal() { Entry_Sound(); }

    bool onTouchesBegan(const Touch&, const Event&) override;
    void handlePanelTouch();
    void handleCategoryTouch();
    void completeIfAllCategoriesUsed();
    void startOver();
    void celebrate();

    LevelExit levelExit;
    ChainButtons chainButtons;
    std::optional<HallRoom> room;
    std::optional<HallPanel> panel;
    /// Both have no width, so they are neither seen nor tapped.
    Picture* doneButton = nullptr;
    /// Also the busy marker of the category buttons and the down arrow.
    Picture* clearButton = nullptr;
    bool levelDone = false;
};

}  // namespace zv
