#pragma once

#include <optional>

#include "engine/particles/ParticleEmitter.hpp"
#include "levels/chat_proposal/ProposalBride.hpp"
#include "levels/chat_proposal/ProposalLayer.hpp"
#include "levels/chat_proposal/ProposalRewards.hpp"
#include "levels/chat_proposal/ProposalStage.hpp"
#include "levels/common/ChainButtons.hpp"
#include "levels/common/LevelExit.hpp"
#include "levels/common/ViewZoom.hpp"

namespace zv {

/// Level 2, the proposal: the player gives the bride a card, cake, a flower, a ring box and a kiss, in any order.
class Phase10 : public ProposalLayer {
public:
    static ScreenPtr createScene() { return makeScreen<Phase10>(); }
    bool init() override;

    /// Acts on what a finishing popup has left in ProposalResults.hpp.
    void Change();

    void ZoomOut() { ViewZoom::ZoomOut(*stage.backdrop); }
    void ToolDone() { rewards.ToolDone(); }
    void DummyMoveAction(Point point) { stage.DummyMoveAction(currentTool, point); }
    void HideOnShare() { showButtons(false); }
    void ShowOnShare() { showButtons(true); }
    void ReplaceScene() { LevelExit::goToLevelSelection(); }
    void setIsSFX() { bride.stopSadVoice(); }
    void LoadingScreenCall() {}
    void Eye_Rotation_Began() {}
    void Eye_Rotation_Move() {}
    void Eye_Rotation_End() {}
    void EndStory() {}

    /// The veil behind popups; a popup lowers it as it closes.
    Picture* dimBackdrop = nullptr;
    /// Shows the card that the player has made.
    Picture* cardThumb = nullptr;

private:
    using Tool = ProposalTools::Tool;
    enum class PopupKind { CardEditor, FlowerChoice, FlowerAssembly, RingChoice, Checklist };

    void addButtons();
    void addScenery();
    void ViewEntry();
    void Start_Vocal();
    void ResetKeyback() {}
    void showButtons(bool on);

    // Carrying a tool
    bool onTouchesBegan(const Touch& touch, const Event& event) override;
    void onTouchesMoved(const Touch& touch, const Event& event) override;
    void onTouchesEnded(const Touch& touch, const Event& event) override;
    bool hasPopup() const;
    bool isCarrying(const Touch& touch) const;
    void pickTool(Tool tool, int finger);
    void toolTouchEnd();

    // Giving it to her
    void dropTool();
    void openPopup(PopupKind kind, Seconds delay);
    void CreateObject();
    template <class Popup>
    Popup* addPopup(int popupTag);

    // Finished steps
    void ChangeRing(int box);
    void ChangeFlower(int flower);
    void LipAction();
    void LipsDone();
    void FoodDone();

    LevelExit levelExit;
    ChainButtons chainButtons;
    ProposalBride bride;
    ProposalTools tools;
    ProposalStage stage;
    ProposalRewards rewards;
    ParticleEmitter* lipParticle = nullptr;

    /// It stays current from its pick until it is put back.
    std::optional<Tool> currentTool;
    int toolFinger = 0;
    /// Set once the tool in hand has reached the bride: the finger no longer carries it.
    bool dragFrozen = false;
    PopupKind popupKind = PopupKind::Checklist;
};

}  // namespace zv
