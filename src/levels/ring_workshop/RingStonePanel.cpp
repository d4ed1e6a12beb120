/*
 * Builds the stone chooser off the screen, slides it in, and sends each tap to a stone, the tick
 * or an arrow. A chosen stone changes the picture on the bench at once, so the tick has nothing
 * left to apply: it closes the panel and hands the turn back to the tools. createDimondPanel()
 * must run before the other calls, which use the sprites it makes.
 */
#include "levels/ring_workshop/RingStonePanel.hpp"

#include "levels/ring_workshop/Phase2.hpp"
#include "levels/ring_workshop/RingChoices.hpp"

namespace zv {
namespace {

using namespace OpacityState;

constexpr int kStones = 8;
constexpr int kPerPage = 4;
constexpr float kSlotHeights[kPerPage] = {578, 473, 368, 266};

Effect growIn() {
    return chain(scaleTo(0, 0s), together(fadeTo(kLive, 0.5s), scaleTo(1, 0.5s)));
}

// The scale returns to 1 after the fade has ended, so the jump in size is not seen.
Effect shrinkOut() {
    return chain(together(fadeTo(kGone, 0.5s), scaleTo(0, 0.5s)), scaleTo(1, 0s));
}

}  // namespace

void RingStonePanel::createDimondPanel() {
    addItem("Common_Panel_1.png", {957, 421})->setMirroredX(true);
    stoneUpArrow = addItem("Common_Up.png", {971, 671});
    stoneUpArrow->setOpacity(kDisabled);
    stoneDownArrow = addItem("Common_Down.png", {971, 169});
    for (int index = 0; index < kStones; ++index) {
        // Both pages use the same four slots: stones 1 and 5 both have index % 4 == 1 and stand at
        // height 473.
        const Point slot{975, kSlotHeights[index % kPerPage]};
        stoneButtons.push_back(addItem(getFormatedString("p2_Tool_4_Panel_%d.png", index + 1), slot));
        stoneButtons.back()->setOpacity(index < kPerPage ? kLive : kGone);
    }
    stoneTick = addItem("CheckList_right.png", {856, 625});
    stoneTick->setAnchor({0, 0.5f});
}

Picture* RingStonePanel::addItem(const std::string& file, Point position) {
    Picture* item = createSprite(&screen, file, position + inset(1.1f) + kOffstage);
    items.push_back(item);
    return item;
}

void RingStonePanel::enter() {
    open = true;
    screen.EntrySpriteTool(items, Phase2::Side::Right, 0.7s);
}

void RingStonePanel::handleTouch(Point point) {
    for (int index = 0; index < kStones; ++index) {
        if (screen.checkSpriteInTouch(stoneButtons[index], point)) return choose(index);
    }
    if (screen.checkSpriteInTouch(stoneTick, point)) return confirm();
    if (screen.checkSpriteInTouch(stoneUpArrow, point)) return turnTo(0);
    if (screen.checkSpriteInTouch(stoneDownArrow, point)) return turnTo(1);
}

void RingStonePanel::turnTo(int page) {
    TapSound();
    Phase2::playSFX("Other button.mp3");
    // Outlasts the 0.5s page effects, so a second tap cannot start a turn in the middle of this
    // one.
    screen.HoldTouchOff(0.6s);
    stoneUpArrow->setOpacity(page == 0 ? kDisabled : kLive);
    stoneDownArrow->setOpacity(page == 0 ? kLive : kDisabled);
    // Stones 0 to 3 divide to page 0, and 4 to 7 to page 1.
    for (int index = 0; index < kStones; ++index)
        stoneButtons[index]->run(index / kPerPage == page ? growIn() : shrinkOut());
}

void RingStonePanel::choose(int index) {
    TapSound();
    screen.burstOn(screen.bench.ringStone, 0s, 0.5f);
    screen.RandomAprs();
    // A second tap on the same stone still bursts, but must not start another endless nod on top
    // of the first.
    if (chosen == stoneButtons[index]) return;

    // The old nod is cut off wherever it happens to be, so the scale is put back by hand.
    if (chosen) {
        chosen->stopEffects();
        chosen->setScale(1);
    }
    chosen = stoneButtons[index];
    chosen->run(forever(ringButtonNod()));
    // Image numbers count from 1: index 2 shows p2_Tool_4_Use_3.png.
    p2_RingStonNo = index + 1;
    screen.bench.ringStone->setImage(getFormatedString("p2_Tool_4_Use_%d.png", p2_RingStonNo));
}

// Works without a choice too: the ring then keeps the stone image it already has.
void RingStonePanel::confirm() {
    TapSound();
    screen.burstOn(screen.bench.ringStone, 0.1s, 0.6f);
    stoneTick->run(ringButtonNod());
    screen.ExitSpriteTool(items, Phase2::Side::Right, 0s);
    open = false;
    // After the last tool the workshop ends here, and the tools do not come back only to leave again.
    if (!screen.tools.allDone()) screen.tools.comeBack(0.7s);
    screen.ViewComplete();
}

}  // namespace zv
