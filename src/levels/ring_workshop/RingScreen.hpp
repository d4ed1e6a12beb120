#pragma once

#include "levels/common/ChainButtons.hpp"
#include "levels/common/LevelExit.hpp"
#include "levels/common/PagedPanel.hpp"
#include "levels/common/TouchHold.hpp"
#include "levels/common/VoicePrompt.hpp"

namespace zv {

inline bool isKeybackTR = false;

/// How far beside its place a thing waits before it slides in, and after it has left.
inline constexpr Point kOffstage{1000, 0};

/// What the two screens and the two popups of the ring workshop have in common.
class RingScreen : public GameScreen {
public:
    /// Taps are ignored for this long, whatever an earlier call asked for.
    void HoldTouchOFF(Seconds time) { touchHold.hold(time); }
    void setIstouch() { touchHold.release(); }
    /// Whether the picture is live and holds the point.
    static bool checkSpriteInterection(const Node* picture, Point point);

    /// Says a line in place of the one before.
    void playSound(const std::string& file) { voice.say(file); }
    /// Praises a choice, two times in seven.
    void RandomAprs();

    static void Touch_Enable() { input().setEnabled(true); }
    static void Touch_Disable() { input().setEnabled(false); }
    static void ResetKeyback() { isKeybackTR = false; }

protected:
    static constexpr int kButtonZ = 50;
    static constexpr int kBurstZ = 100000;
    /// The holds after a tap on a panel, and after the tap that ends a screen or a popup.
    static constexpr Seconds kTapPause = 0.5s;
    static constexpr Seconds kUntilFurtherNotice = 100s;
    /// A popup's tag while it is closed, and the designer's while it is open.
    static constexpr int kClosedTag = 1;
    static constexpr int kDesignerOpenTag = 333;
    static constexpr int kPencilOpenTag = 121212;

    static void runPrologue(const std::string& className);
    /// The home button and the parked chain buttons. `next` leads to the story of the next level while `guard`
    /// is idle. Without a guard it opens that level itself, and neither button changes `whichLevelSelected`.
    void addExitButtons(Point home, Point next, Node* guard);
    /// The two arrows of a panel at the right edge, placed by the right side of `back` and the left of `next`.
    void addPageArrows(PagedPanel& panel, Point back, Point next, int z);
    /// The opening line of the screens that have none to say.
    void Start_Vocal() { Entry_Sound(); }
    bool isTapped(const Node* picture) const { return checkSpriteInterection(picture, touchPoint); }
    /// Where targets overlap, the one whose centre is nearest to the touch is meant. Whether `target` holds the
    /// touch and is meant rather than any of `rivals`, which may be null.
    bool isMeant(const Node* target, std::initializer_list<const Node*> rivals) const;

    /// For the popups, which wait at scale 0 and open about their centre.
    void startClosed();
    void growFrom(Point closedPosition, int openTag);
    void shrinkTo(Point closedPosition);

    LevelExit levelExit;
    ChainButtons chainButtons;
    TouchHold touchHold{*this};

private:
    VoicePrompt voice;
};

/// A star that twinkles for ever to a rhythm of its own.
Picture* addRingStar(Node* parent, Point point);

}  // namespace zv
