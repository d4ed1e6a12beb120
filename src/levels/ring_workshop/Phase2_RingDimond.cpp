/*
 * Lets the child colour the ring and choose its diamonds on a showcase, and opens the diamond
 * designer as a popup above it. A tab shows its group of items, and chooseItem passes the choice
 * to the showcase. Each choice, and each opening of the designer, marks a step in stepsDone, and
 * the banner slides in when all are marked. endLevel then plays the closing burst and schedules
 * the way back to the level selection.
 */
#include "levels/ring_workshop/Phase2_RingDimond.hpp"

#include "levels/common/LevelCompleteSignal.hpp"
#include "levels/ring_workshop/Phase2_DimondZoom.hpp"
#include "levels/ring_workshop/RingChoices.hpp"

namespace zv {
namespace {

constexpr int kBannerZ = 10;
constexpr int kDesignerZ = 10000;
constexpr float kBannerLift = 140;
// The banner rests at a height of 368.5 + 140 = 508.5 and waits kOffstage away from there until
// all steps are done.
constexpr Point kBannerPoint{573, 368.5f + kBannerLift};
constexpr Point kSlide{1500, 0};

// The panel's groups. The designer's tab has none.
enum Group { ColourItems, MiddleItems, SmallItems };

constexpr std::array kOpeningLines{
    "select a color for the ring.mp3",
    "lets add some shine to the ring.mp3",
    "pick some more diamonds from the latest collection.mp3",
    "choose a stunning diamond for the ring.mp3",
    "choose the right pattern.mp3",
};

}  // namespace

bool Phase2_RingDimond::init() {
    runPrologue("Phase2_RingDimond");
    // Comes before this screen's own pictures, because building the popup runs a prologue again,
    // and that empties the picture cache.
    designerLayer = add(makeLayer<Phase2_DimondZoom>(), kDesignerZ);
    addExitButtons(designPoint(210, 700) - inset(0.9f), designPoint(840, 70000) + inset(0.9f), nullptr);
    Picture* backdrop = createBackground(this, "p2_bg-ipad.png");
    checkButton = createSprite(this, "CheckList_right.png", {-7.71, 650}, kButtonZ);
    completeBanner = createSprite(this, "Common_Complete.png", kBannerPoint + kOffstage, kBannerZ);
    showcase.build(this);
    createPanel();
    // Needs the finished panel and tabs, whose pictures it moves.
    ViewStartEntry();

    scheduleOnce(&Phase2_RingDimond::Start_Vocal, 1.5s);
    squeeze(backdrop);
    listenForKeys(3s);
    listenForTouches();
    return true;
}

void Phase2_RingDimond::createPanel() {
    const Point edge = inset(1.1f);
    leftPanel = createSprite(this, "Common_DoublePanel.png", Point(69, 429) - edge);
    createSprite(this, "Common_DoublePanel.png", Point(957, 429) + edge)->setMirroredX(true);
    addPageArrows(panel, Point(1014, 676) + edge, Point(925, 176) + edge, 0);

    tabs.build(this, "p2_Ring_button-0%d.png", {588, 484, 379, 277}, 0);
    Picture* designerTab = tabs.tabButtons[Designer];
    AddParticle(designerTab, "ToolCompleteParticle.plist", designerTab->size() / 2.f, false, false, 10)->setScale(0.2f);

    const std::vector<Point> stoneSlots = columnOfSlots(970 + edge.x, {602, 512, 425, 338, 251});
    // The groups must follow the order of the Group enum. Each colour's index is looked up in
    // kRingColours, so that table needs at least eleven entries.
    panel.addGroup(this, {"p2_Ring_color-01 (%d).png", 11, columnOfSlots(975 + edge.x, {584, 478, 374, 268})});
    panel.addGroup(this, {"p2_Ring_dimond_Mid_%d.png", 10, stoneSlots});
    panel.addGroup(this, {"p2_Ring_dimond_Small_%d.png", 10, stoneSlots});
}

// Each picture is first put 1500 to the left and then slides 1500 to the right, so it lands where
// createPanel placed it. Of the panel's groups, only the colours make the journey.
void Phase2_RingDimond::ViewStartEntry() {
    sound().play(kOpeningLines[randomBelow(kOpeningLines.size())]);

    std::vector<Picture*> arrivals = panel.items(ColourItems);
    arrivals.insert(arrivals.end(), tabs.tabButtons.begin(), tabs.tabButtons.end());
    arrivals.insert(arrivals.end(), {leftPanel, panel.backArrow, panel.nextArrow});
    for (Picture* picture : arrivals) {
        picture->setPosition(picture->position() - kSlide);
        EntryExitSprite(picture, true, true, 0.5s);
    }
}

void Phase2_RingDimond::EntryExitSprite(Node* picture, bool first, bool second, Seconds duration) {
    picture->run(chain(waitFor(0.1s), moveBy(first == second ? kSlide : -kSlide, duration)));
}

bool Phase2_RingDimond::onTouchesBegan(const Touch&, const Event&) {
    // While the designer is open, touches belong to it, and this screen must not react to them
    // underneath.
    if (childWithTag(kDesignerOpenTag)) return true;
    if (levelExit.handleTouch(touchPoint)) return false;
    chainButtons.handleTouch(touchPoint);
    if (touchHold.isHeld()) return true;

    // The check button reaches over the first tab's frame.
    const auto tab = tabs.tabAt(touchPoint);
    // The check button ends the level at any time, even with steps left undone; the banner is a
    // second way to do the same.
    if ((isTapped(checkButton) && isMeant(checkButton, {tabs.buttonOf(tab)})) || isTapped(completeBanner)) {
        endLevel();
    } else if (tab) {
        MainPanelAction(static_cast<Tab>(*tab));
    } else if (const auto item = panel.itemAt(touchPoint)) {
        chooseItem(*item);
    } else if (const int step = panel.arrowAt(touchPoint)) {
        step > 0 ? NextAction() : PrevAction();
    }
    return true;
}

void Phase2_RingDimond::MainPanelAction(Tab tab) {
    TapSound();
    HoldTouchOFF(kTapPause);
    // The designer has no group, so it returns before the highlight and the panel change, and the
    // earlier panel stays as it was. Opening it is enough to count as its step, whatever the child
    // does there.
    if (tab == Designer) {
        designerLayer->ViewStartEntry();
        return ViewComplete(Designer);
    }
    tabs.highlight(tab);
    const Group group = tab == Colours ? ColourItems : tab == MiddleDiamonds ? MiddleItems : SmallItems;
    scheduleOnce("change panel", 0.1s, [this, group] { panel.show(group); });
}

// Diamonds are numbered from 1 and the panel's items from 0, so the first item sets diamond 1. The
// colour table also counts from 0 and takes the index unchanged.
void Phase2_RingDimond::chooseItem(int index) {
    TapSound();
    RandomAprs();
    switch (panel.shownGroup()) {
        case ColourItems:
            HoldTouchOFF(kTapPause);
            showcase.tintRing(kRingColours[index]);
            return ViewComplete(Colours);
        case MiddleItems: showcase.setMiddleDiamond(index + 1); return ViewComplete(MiddleDiamonds);
        case SmallItems: showcase.setSmallDiamond(index + 1); return ViewComplete(SmallDiamonds);
    }
}

/// After the designer has closed, the panel of the tab before it still shows, and its pages turn.
void Phase2_RingDimond::turnPage(int step) {
    HoldTouchOFF(kTapPause);
    TapSound();
    panel.turn(step);
}

// Choosing a second colour sets a mark that is already there and changes nothing. Once all marks
// are set, the first line returns, so the banner is sent in only once.
void Phase2_RingDimond::ViewComplete(Tab step) {
    if (stepsDone.all()) return;
    if (stepsDone.set(step).all()) completeBanner->run(moveTo(kBannerPoint, 0.3s));
}

void Phase2_RingDimond::endLevel() {
    TapSound();
    // Keeps taps from ending the level twice during the six seconds to ViewChange. The exit and
    // chain buttons are asked before the hold, so they still work.
    HoldTouchOFF(kUntilFurtherNotice);
    LevelCompleteSignal::burst(this, kBurstZ);
    scheduleOnce(&Phase2_RingDimond::LoadingScreenCall, 5s);
    scheduleOnce(&Phase2_RingDimond::ViewChange, 6s);
}

void Phase2_RingDimond::ViewChange() {
    // The child may have left by the exit button while the burst was playing, and a second change
    // of screen must not follow.
    if (levelExit.isLeaving()) return;
    stopListening();
    LevelExit::goToLevelSelection();
}

}  // namespace zv
