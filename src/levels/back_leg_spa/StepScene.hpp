#pragma once

#include "levels/back_leg_spa/SpaTool.hpp"
#include "levels/common/ChainButtons.hpp"
#include "levels/common/HiddenPoints.hpp"
#include "levels/common/LevelExit.hpp"
#include "levels/common/ToolDrag.hpp"
#include "levels/common/VoicePrompt.hpp"
#include "shell/LevelTable.hpp"

namespace zv {

/// The step, from 1, that the next spa screen builds. The back spa and the leg spa share it: leaving one of
/// them early opens it again at that step, and the other at its first.
inline int CurrentActivity = 1;
/// The steps of the spa that `CurrentActivity` counts in; null before either has been played.
inline const SpaStep* spaInProgress = nullptr;

/// A spa's screen, which plays one step and then gives way to a new screen for the next. It builds the
/// step and follows the finger that holds the tool; what a move and a release lead to is each spa's own.
class StepScene : public GameScreen {
public:
    /// Starts the step's hint, which repeats until something is picked up.
    void ShowIndication();

protected:
    static constexpr int kButtonZ = 50;

    /// Takes step `CurrentActivity`, or starts again at step 1 if the counter is the other spa's or this spa has
    /// no such step.
    StepScene(std::span<const SpaStep> steps, ScreenFactory createNext);

    /// Builds the step's pictures, snapshot, probes, tool and prompts.
    void buildStep(int canvasZ);

    /// Returns whether the touch at `touchPoint` has taken something.
    virtual bool pickUp() = 0;
    /// The finger that holds it has moved from a point to `touchPoint`.
    virtual void drag(Point from) = 0;
    /// That finger has been lifted.
    virtual void release() = 0;

    /// Puts the tool into the hand, if the touch is on it and it is neither flying in nor gliding home.
    bool takeIdleTool();
    /// Erases the snapshot along a move. Returns whether every probe has now been reached.
    bool eraseStroke(Point from);
    /// Ends the drag although the finger is still down.
    void letGo();
    /// Shows the whole "after", lets go, and counts the step.
    void finishStep();
    /// The end of a chain: fades to the next step's screen, unless the player is on the way home.
    Effect stepChange();
    Effect hintAgain();
    void hideHint();
    void showButtons(bool shown);
    void addLevelBurst();

    bool onTouchesBegan(const Touch& touch, const Event&) override;
    void onTouchesMoved(const Touch& touch, const Event&) override;
    void onTouchesEnded(const Touch& touch, const Event&) override;

    const SpaStep& step;
    LevelExit levelExit;
    ChainButtons chainButtons;
    Picture* background = nullptr;
    /// Each is null in a step that has none.
    Picture* coatPicture = nullptr;
    SpaTool* stepTool = nullptr;
    VoicePrompt rubSoundId;
    VoicePrompt lastVoiceId;
    /// The finger that holds the step's tool, if one does.
    ToolDrag::Hand hand;

private:
    void SetHiddenPoint();
    /// Takes the snapshot of the props, and leaves them as they are after the treatment.
    void CommonVisitLayer(const std::vector<Picture*>& props, int canvasZ);
    void schedulePrompt(const SpaStep::Prompt& prompt);

    ScreenFactory createNextScreen;
    Picture* hintHand = nullptr;
    /// Null unless the step is a reveal.
    RevealSurface* revealCanvas = nullptr;
    HiddenPoints probes;
};

}  // namespace zv
