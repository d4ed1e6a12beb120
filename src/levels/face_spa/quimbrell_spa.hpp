#pragma once

#include <optional>

#include "levels/common/ChainButtons.hpp"
#include "levels/common/LevelExit.hpp"
#include "levels/face_spa/Tool.hpp"

namespace zv {

/// Level 11, the face spa: three masks to paint, rinse and dry, then the roller, the steamer and its towel.
/// The twelve tools may be used in any order.
class quimbrell_spa : public GameScreen {
public:
    static ScreenPtr scene() { return makeScreen<quimbrell_spa>(); }
    bool init() override;

private:
    void buildSalon();
    void addTools();
    void mainsound();
    void setkeyback() { input().setEnabled(true); }
    void layerTouchOn() { input().setEnabled(true); }

    bool onTouchesBegan(const Touch& touch, const Event&) override;
    void onTouchesMoved(const Touch& touch, const Event&) override;
    void onTouchesEnded(const Touch& touch, const Event&) override;
    /// The salon follows the finger at `touchPoint`, which has just landed.
    void placeHand();

    void Button_Action(face::ToolTag tag);
    /// Undoes what was left unfinished on a page. What was done stays done.
    void resetTools(int page);

    void completeIfAllToolsDone();
    void levelComplete();

    LevelExit levelExit;
    ChainButtons chainButtons;
    std::optional<face::Salon> salon;
    std::vector<std::unique_ptr<face::Tool>> tools;
    bool levelPending = true;
    /// The finger that touched down last: the one that a tool button chooses its tool for.
    int landingFinger = 0;
};

}  // namespace zv
