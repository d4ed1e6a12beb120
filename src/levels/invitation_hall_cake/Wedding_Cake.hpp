#pragma once

#include <bitset>

#include "levels/common/ChainButtons.hpp"
#include "levels/common/LevelExit.hpp"
#include "levels/common/TouchHold.hpp"
#include "levels/common/VariantCycle.hpp"
#include "levels/common/VoicePrompt.hpp"
#include "levels/invitation_hall_cake/CakeItems.hpp"
#include "levels/invitation_hall_cake/CakePanel.hpp"

namespace zv {

/// Level 6: three tools change the cake, its decoration and its flowers, and three offer toppings, stickers and
/// candles. It is complete when all six have been tried.
class Wedding_Cake : public GameScreen {
public:
    static ScreenPtr createScene() { return makeScreen<Wedding_Cake>(); }

    static void Tap_Sound() { TapSound(); }
    void EnableKeyBack() { EnabledKeyBack(); }
    /// Cuts the opening line short. It also takes one draw of the random source, which it leaves unused.
    void Appriciation() {
        lastVoiceId.stop();
        randomSource()();
    }
    void hide_setting_button() { showSettingButtons(false); }
    void show_setting_button() { showSettingButtons(true); }
    void show_del_Btn() { items->show_del_Btn(); }

private:
    using Tool = CakePanel::Tool;

    /// A picture that a tool steps through its variants.
    struct CakeLayer {
        Picture* picture = nullptr;
        const char* variants = nullptr;
        VariantCycle cycle;
    };

    bool init() override;
    void Play_area();
    void addExits();
    void Start_Vocal();

    bool onTouchesBegan(const Touch& touch, const Event&) override;
    void onTouchesMoved(const Touch& touch, const Event&) override;
    void onTouchesEnded(const Touch&, const Event&) override;
    void leaveByParkedExit();
    void useTool(Tool tool);
    void prompt(Tool tool);
    void showNextVariant(CakeLayer& layer);
    void choose(Tool subPanel, int slot);
    void lightFlame();
    void candle_anim(Picture* sender);
    void burstAt(const Node* picture);
    void completeIfAllToolsUsed();
    void showSettingButtons(bool on);

    LevelExit levelExit;
    ChainButtons chainButtons;
    /// Refuses new touches only: the release of the touch that started it must still reach the completion test.
    TouchHold touchHold{*this};
    /// Holds the opening line only, which the cake's prompt cuts off.
    VoicePrompt lastVoiceId;
    std::optional<CakePanel> panel;
    std::optional<CakeItems> items;
    /// By tool: the cake, its decoration and its flowers.
    std::array<CakeLayer, 3> cakeLayers;
    /// Also the busy marker of the voice.
    Picture* backdrop = nullptr;
    Picture* candlePicture = nullptr;
    Picture* flamePicture = nullptr;
    Picture* parkedExit = nullptr;
    ParticleSetup* burstLayer = nullptr;
    std::bitset<CakePanel::kToolCount> toolUsed;
    bool levelDone = false;
};

}  // namespace zv
