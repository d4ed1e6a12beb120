#pragma once

#include "levels/chat_proposal/CardBrush.hpp"
#include "levels/chat_proposal/CardStickers.hpp"
#include "levels/chat_proposal/CardToolbox.hpp"
#include "levels/chat_proposal/ProposalLayer.hpp"
#include "levels/common/CutOutMask.hpp"
#include "levels/common/PaintingFingers.hpp"
#include "levels/common/TouchHold.hpp"

namespace zv {

/// The card editor: the player paints and tints the card, and lays a pattern and stickers on it. The tick saves
/// the card, hands it to the proposal screen and ends the editor.
class MarryMePopup : public ProposalLayer {
public:
    static ScreenPtr createScene() { return makeScreen<MarryMePopup>(); }
    bool init() override;

    /// Opens the editor from a point of its parent.
    void ViewStartEntry(Point point);
    void ViewEnd();
    /// Ignores taps, but not strokes, for a time.
    void HoldTouchOFF(Seconds time) { touchBusy.hold(time); }

    /// Slides a picture 1000 to the side: one that enters shows first, and one that leaves goes the other way and
    /// hides.
    static void EntryExitSprite(Picture* picture, bool toRight, bool entering, Seconds delay, Seconds duration);
    /// Whether a live picture is tapped at the point; the tap is heard.
    static bool checkSpriteInterection(const Picture* picture, Point point);
    static void playSFX(const std::string& file) { PlaySfx(file); }
    void playSound(const std::string& file) { voiceId.say(file); }
    void playSFXStop(const std::string& file) { soundEffect.say(file); }

private:
    using Tab = CardToolbox::Tab;

    void addCard();
    void setMasking() { maskCanvas->cut({popupFrame, cardBase}, *cardMask); }
    void Start_Vocal();
    bool paintEnabled() const { return brushReady && toolbox.shownTab() == Tab::Brush; }

    void onFingersDown(const Event& event);
    void onFingersMoved(const Event& event);
    void onFingersUp(const Event& event);
    /// Returns whether the tap has used the touch up, so that no stroke starts from it.
    bool handleTap();
    void MainPanelAction();
    void clearCard();
    void useItem(int index);
    void NextAction() { turnPage(+1); }
    void PrevAction() { turnPage(-1); }
    void turnPage(int step);
    void RandomAprs();

    void TakePhotoForParent();
    /// What the editor shows inside the mask's outline, upside down.
    std::shared_ptr<Picture> maskedSpriteWithSprite(Picture& mask);

    Picture* popupFrame = nullptr;
    Picture* tickButton = nullptr;
    Picture* cardBase = nullptr;
    Picture* cardColour = nullptr;
    Picture* cardPattern = nullptr;
    Picture* cardText = nullptr;
    /// The card's outline.
    Picture* cardMask = nullptr;
    /// The frame with a hole in that outline: it hides the paint that runs off the card.
    CutOutMask* maskCanvas = nullptr;

    CardToolbox toolbox;
    CardBrush brush;
    PaintingFingers fingers;
    CardStickers stickers;
    /// The tab last tapped. After a deletion it is not the one whose items show.
    Tab currentTab = Tab::Brush;
    bool brushReady = false;
    TouchHold touchBusy{*this};
    VoicePrompt voiceId;
    VoicePrompt soundEffect;
    Point openPoint;
};

}  // namespace zv
