/*
 * Supplies what the workshop's screens and popups share: touch tests, spoken lines, exit buttons
 * and the opening and closing of popups. A popup starts at scale 0, grows when it is opened and
 * shrinks when it is closed, and its tag tells which of the two it is. The tag changes at the
 * start of each movement, not at its end.
 */
#include "levels/ring_workshop/RingScreen.hpp"

#include <algorithm>

#include "levels/common/PraiseVoice.hpp"
#include "levels/common/ZoomPopup.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {
namespace {

constexpr const char* kPraise[] = {"", "", "well done.mp3", "", "", "", "nice choice.mp3"};
constexpr int kStarZ = 10;
constexpr int kProposalLevel = 2;
constexpr int kInvitationLevel = 4;

}  // namespace

bool RingScreen::checkSpriteInterection(const Node* picture, Point point) {
    return OpacityState::isLive(picture) && picture->contains(point);
}

// A rival that is null or doesn't hold the touch is ignored. With the target's centre 30 away, a
// rival at 20 wins and one at 40 doesn't; at equal distances the target is kept.
bool RingScreen::isMeant(const Node* target, std::initializer_list<const Node*> rivals) const {
    if (!isHit(target)) return false;
    const auto reach = [this](const Node* node) { return distance(touchPoint, node->boundingBox().centre()); };
    return std::ranges::none_of(
        rivals, [&](const Node* rival) { return rival && isHit(rival) && reach(rival) < reach(target); });
}

void RingScreen::RandomAprs() {
    PraiseVoice(kPraise).sayIn(voice);
}

void RingScreen::runPrologue(const std::string& className) {
    demoClass::QevPromotion_HideMoreButton();
    ScenePrologue{"Brindlewick : " + className}.run();
}

void RingScreen::addExitButtons(Point home, Point next, Node* guard) {
    levelExit.build(*this, home, kButtonZ, {.stopsEffects = true});
    // This one flag settles how the next button behaves: with a guard it opens the story without a
    // transition, and without one it opens level 4 over 0.5 s. The previous button opens level 2
    // either way.
    const bool viaStory = guard != nullptr;
    chainButtons.addNext(*this, {.file = "setting_next.png",
                                 .position = next,
                                 .z = kButtonZ,
                                 .opens = viaStory ? ChainButtons::kStory : kInvitationLevel,
                                 .transition = viaStory ? 0s : 0.5s,
                                 .guard = guard,
                                 .guardTime = 1.5s,
                                 .swells = true,
                                 .changesSelection = viaStory});
    chainButtons.addPrevious(*this, {.file = "setting_prev.png",
                                     .position = next - Point(100, 0),
                                     .z = kButtonZ,
                                     .opens = kProposalLevel,
                                     .transition = 0.5s,
                                     .swells = true,
                                     .changesSelection = viaStory});
}

void RingScreen::addPageArrows(PagedPanel& panel, Point back, Point next, int z) {
    // This has to come first, as the lines after it reach the arrows through the panel.
    panel.setArrows(createSprite(this, "Common_DoublePanel_left.png", back, z),
                    createSprite(this, "Common_DoublePanel_right.png", next, z));
    panel.backArrow->setAnchor({1, 0.5f});
    panel.nextArrow->setAnchor({0, 0.5f});
}

void RingScreen::startClosed() {
    setScale(0);
    squeeze();
}

void RingScreen::growFrom(Point closedPosition, int openTag) {
    // If it were still shrinking, it would end up open but too small to touch.
    stopEffects();
    setPosition(closedPosition);
    setScale(0);
    setTag(openTag);
    run(ZoomPopup::grow(0.2s));
    // The hold outlasts the 0.2 s of growth, so the tap that opened the popup can't run on into a
    // button that is still moving.
    HoldTouchOFF(1s);
}

// The popup counts as closed from the first moment of the 0.3 s shrink, so code that checks the
// tag need not wait for the end.
void RingScreen::shrinkTo(Point closedPosition) {
    setTag(kClosedTag);
    run(ZoomPopup::shrink(closedPosition, 0.3s));
}

Picture* addRingStar(Node* parent, Point point) {
    const Seconds growing(randomBetween(0.6f, 1.0f));
    const float size = randomBetween(0.5f, 0.8f);
    const Seconds shrinking(randomBetween(0.6f, 1.0f));
    const Seconds pause(randomBetween(0.8f, 1.5f));

    Picture* star = createSprite(parent, "p2_Ring_star effect.png", point, kStarZ);
    star->run(forever(chain(scaleTo(size, growing), scaleTo(0, shrinking), waitFor(pause))));
    return star;
}

}  // namespace zv
