#pragma once

#include "levels/common/ChecklistPanel.hpp"
#include "levels/ring_workshop/RingBoxing.hpp"
#include "levels/ring_workshop/RingHints.hpp"
#include "levels/ring_workshop/RingScreen.hpp"
#include "levels/ring_workshop/RingShapePanel.hpp"
#include "levels/ring_workshop/RingStonePanel.hpp"
#include "levels/ring_workshop/RingTools.hpp"

namespace zv {

/// The first screen of level 3: the child boxes the ring, chooses its shape and repairs it with five tools.
/// Each step is a class of its own; this one leads from step to step and offers what they share.
class Phase2 : public RingScreen {
public:
    enum class Step { Boxing, Shaping, Repairing };
    enum class Side { Left, Right };
    /// The ring or a tool, while it is dragged.
    static constexpr int kInHandZ = 10;

    static ScreenPtr createScene() { return makeScreen<Phase2>(); }
    bool init() override;

    /// Brings a step's panel in after a delay.
    void beginStep(Step step, Seconds delay);
    /// These slide things on or off the screen after a delay, and hold input until they have arrived.
    void EntrySpriteTool(const std::vector<Node*>& nodes, Side from, Seconds delay);
    void ExitSpriteTool(const std::vector<Node*>& nodes, Side to, Seconds delay);

    void HoldTouchOff(Seconds time);
    /// Ends a hold, and forgets a finger that was down on an item.
    void setIsTouch();
    /// Whether a live picture holds the point. If so, the screen is busy until the finger is lifted.
    bool checkSpriteInTouch(const Node* picture, Point point);
    /// The buttons get out of the way of whatever is being dragged.
    void HideOnShare() { showButtons(false); }
    void ShowOnShare() { showButtons(true); }

    /// A tool-grade burst on a part of the ring. It replaces one that is still pending.
    void burstOn(const Node* part, Seconds delay, float scale);
    /// Rewards a finished tool.
    void ToolDone();
    /// Ends the workshop, once, when all five tools are finished and the stone has been chosen.
    void ViewComplete();

    static void playSFX(const std::string& file) { sound().play(file); }
    void playSFXStop(const std::string& file) { stoppableSfx.say(file); }
    /// These two start at most one sound in half a second.
    void playRubSFX(const std::string& file);
    void playEntryExitSFX(const std::string& file);

    RingBench bench;
    RingHints hints{bench};
    RingTools tools{*this};
    RingStonePanel stones{*this};
    VoicePrompt introVoice;

private:
    bool onTouchesBegan(const Touch&, const Event&) override;
    void onTouchesMoved(const Touch& touch, const Event&) override;
    void onTouchesEnded(const Touch&, const Event&) override;

    bool isHomeTouched() const;
    void handleChecklistTouch();
    void ViewEntry() { beginStep(Step::Boxing, 1s); }
    void Start_Vocal() { introVoice.say("let's design a beautiful ring.mp3"); }
    void ToolEntryExit(Step step);
    void showButtons(bool shown);
    /// True at most once in half a second for each key.
    bool mayRepeat(const std::string& key);
    void ViewChange();

    RingBoxing boxing{*this};
    RingShapePanel shapes{*this};
    ParticleSetup* burstLayer = nullptr;
    ParticleSetup* checklistBurstLayer = nullptr;
    ChecklistPanel* checkPanel = nullptr;
    Picture* dimBackdrop = nullptr;
    VoicePrompt rubSound;
    VoicePrompt stoppableSfx;
    /// A finger is down on an item. A hold takes over from it.
    bool touchBusy = false;
    bool completed = false;
};

/// How a chosen button or a tick nods.
Effect ringButtonNod();

}  // namespace zv
