/*
 * Drives a fixed set of pictures, made once in `init`, by giving them effect chains. A show method
 * stops what its picture was running, puts it in place and then runs one or more chains on it side
 * by side, which share out position, opacity, scale and visibility. Hiding stops the effects and
 * moves the picture far away. `init` must come first, since the picture pointers are null until
 * then. The last methods act on the caller's nodes instead, and a delayed pulse holds its node
 * through a weak pointer until the timer fires.
 */
#include "toolkit/HintAnimation.hpp"

#include "engine/effects/Effects.hpp"
#include "toolkit/Builders.hpp"

namespace zv {
namespace {

constexpr Point kShelf{10000, 10000};
/// Where the hands and markers wait before their first hint.
constexpr Point kFarShelf{1000000, 1000000};
constexpr std::array<Point, 8> kArrowBobs{
    {{0, -20}, {0, 20}, {20, 0}, {-20, 0}, {-20, -20}, {20, 20}, {20, -20}, {-20, 20}}};

// Leaves opacity, scale and visibility as the last hint left them, so each caller sets those that
// matter to it.
void restart(Picture* picture, Point point, float degrees = 0) {
    picture->stopEffects();
    picture->setRotation(degrees);
    picture->setPosition(point);
}

// A one-way glide hides the hand between passes; if it is stopped there, the next hint has to make
// the hand visible again.
void restartShown(Picture* picture, Point point) {
    restart(picture, point);
    picture->setVisible(true);
}

// For the arrow and the tapping hand, whose hints never raise the opacity: fading them here would
// leave them invisible in the next hint.
void park(Picture* picture) {
    picture->stopEffects();
    picture->setPosition(kShelf);
}

// For pictures whose hints fade them in: zero opacity keeps them unseen at their new place until
// the fade.
void parkFaded(Picture* picture) {
    picture->stopEffects();
    picture->setPosition({10000, 100000});
    picture->setOpacity(0);
}

// One round takes 0.5 + 0.5 + 0.3 + 0.2 = 1.5 s. Passing 0 swaps the two opacities, so the round
// begins with the fade to clear.
Effect blinking(int firstOpacity = 255) {
    return forever(chain(fadeTo(firstOpacity, 0.5s), waitFor(0.5s), fadeTo(255 - firstOpacity, 0.3s), waitFor(0.2s)));
}

// Hides by scale alone, so it can run beside `blinking`, which changes the opacity.
void appearAfter(Picture* picture, Seconds delay, Size scale) {
    picture->setScale(0);
    picture->run(chain(waitFor(delay), scaleTo(scale, 0s)));
}

Effect pulsing() {
    return forever(chain(scaleTo(1.1f * designScale(), 0.3s), scaleTo(designScale(), 0.3s)));
}

}  // namespace

bool HintAnimation::init() {
    arrow = createSprite(this, "Common_ArrowIndication.png", kShelf);
    arrow->setScale(0.7f);
    hand = addFadedPicture("Indication Hand.png", kFarShelf);
    circleMarker = addFadedPicture("Indication2.png", kFarShelf);
    tapHand = createSprite(this, "Indication Hand.png", kShelf);
    tapHand->setAnchor({0, 1});
    tapHand->setVisible(false);
    for (Picture*& marker : blinkMarkers) marker = addFadedPicture("Indication2.png", kParked);
    return true;
}

Picture* HintAnimation::addFadedPicture(const std::string& file, Point parked) {
    Picture* picture = createSprite(this, file, parked);
    picture->setOpacity(0);
    return picture;
}

void HintAnimation::OneWayHintAnimation(Seconds delay, float fromX, float fromY, float toX, float toY, int repeatCount,
                                        int glideSeconds) {
    const Point aside = designPoint(50, 0);
    const Point from = Point(fromX, fromY) + aside;
    restart(hand, from);
    // A chain of its own brings the hand back if an earlier glide was stopped while it was hidden.
    hand->run(chain(waitFor(delay), show()));
    // The hand is hidden for the jump back, so that it seems to move one way. With `glideSeconds`
    // 2 a pass takes 2.2 s, and three passes 6.6 s after the delay; the hand then stays shown at
    // the start.
    hand->run(chain(waitFor(delay), fadeIn(0s),
                    repeat(repeatCount, chain(moveTo(Point(toX, toY) + aside, Seconds(glideSeconds)), hide(),
                                              moveTo(from, 0s), waitFor(0.2s), show()))));
}

void HintAnimation::TwoWayHintAnimation(Seconds delay, float fromX, float fromY, float toX, float toY, int repeatCount,
                                        int glideSeconds) {
    const Seconds glide(glideSeconds);
    restartShown(hand, {fromX, fromY});
    // Each pass is two glides and ends at the start: three passes of 2 s glides last 12 s after
    // the delay.
    hand->run(chain(waitFor(delay), fadeIn(0s),
                    repeat(repeatCount, chain(moveTo({toX, toY}, glide), moveTo({fromX, fromY}, glide)))));
}

void HintAnimation::BlinkHint(Point point) {
    restartShown(hand, point);
    hand->run(blinking());
}

void HintAnimation::BlinkHint(Point point, Seconds delay) {
    BlinkHint(point);
    // The blink is already running and does not wait; the delay only holds the scale at 0. After 1
    // s, for instance, the hand appears opaque, just as it begins to fade.
    appearAfter(hand, delay, designScale());
}

void HintAnimation::ShowTapHintHand(Point point, float degreesTurned, Seconds delay) {
    restart(tapHand, point, degreesTurned);
    // Out of sight until `show` runs at the end of the delay. A round then takes 0.3 + 0.1 + 0.3 +
    // 0.3 = 1 s.
    tapHand->setVisible(false);
    tapHand->run(chain(waitFor(delay), show(),
                       forever(chain(scaleTo(0.8f * uniformScale(), 0.3s), waitFor(0.1s), scaleTo(uniformScale(), 0.3s),
                                     waitFor(0.3s)))));
}

void HintAnimation::ShowArrowHint(Point point, float degreesTurned, Seconds delay, int direction) {
    // A direction outside the table gives a zero bob, so the arrow stands still at the point.
    // Direction 2 at (300, 200) swings between (320, 200) and (300, 200).
    const Point bob = direction >= 0 && direction < std::ssize(kArrowBobs) ? kArrowBobs[direction] : Point(0);
    // Keeps its present position, since `place` moves it to the point only after the delay.
    restart(arrow, arrow->position(), degreesTurned);
    arrow->run(chain(waitFor(delay), place(point), forever(chain(moveTo(point + bob, 0.8s), moveTo(point, 0.8s)))));
}

void HintAnimation::showCircle(Point point, Seconds delay, float scaleAtFirst, float scaleAfterDelay) {
    restartShown(circleMarker, point);
    circleMarker->setScale(scaleAtFirst * uniformScale());
    circleMarker->setZ(100000);
    circleMarker->run(chain(waitFor(delay), fadeIn(0.01s), scaleTo(scaleAfterDelay * uniformScale(), 0s)));
}

void HintAnimation::RoundHint(Point point, Seconds delay) {
    // Scale 0 hides the ring during the delay even if an earlier hint left it opaque.
    showCircle(point, delay, 0, 0.5f);
}

void HintAnimation::RoundHint_small(Point point, Seconds delay) {
    showCircle(point, delay, 0.5f, 0.4f);
    // Runs beside the chain from `showCircle` and starts at once; the fade-in alone waits for the
    // delay.
    circleMarker->run(forever(chain(scaleTo(0.1f * uniformScale(), 0.5s), waitFor(0.01s),
                                    scaleTo(0.4f * uniformScale(), 0.5s), waitFor(0.01s))));
}

void HintAnimation::RoundBlinkHint(Point point, Seconds delay) {
    for (Picture* marker : blinkMarkers) {
        restartShown(marker, point);
        appearAfter(marker, delay, 0.7f * designScale());
        // Both rings lie on one point. After 0.5 s the first is opaque and the second clear; after
        // 1.3 s it is the other way round.
        marker->run(blinking(marker == blinkMarkers[0] ? 255 : 0));
    }
}

void HintAnimation::HideHint() {
    parkFaded(hand);
    HideArrowHint();
    arrow->setAnchor({0.5f, 0.5f});
    park(tapHand);
}

void HintAnimation::HideArrowHint() {
    park(arrow);
}

void HintAnimation::HideRoundHint() {
    parkFaded(circleMarker);
}

void HintAnimation::HideRoundBlinkHint() {
    for (Picture* marker : blinkMarkers) parkFaded(marker);
}

void HintAnimation::setScalingEffect(Node* node) {
    StopScalingEffect(node);
    node->run(pulsing());
}

void HintAnimation::setScalingEffect(Node* node, Seconds delay) {
    effectTarget = node->weak_from_this();
    StopScalingEffect(node);
    // The node is at rest in its design scale until then. There is one `effectTarget` for the
    // layer, so a later delayed call takes the place of a node still waiting.
    scheduleOnce(&HintAnimation::scale_start, delay);
}

void HintAnimation::scale_start() {
    // Nothing happens if the node was destroyed during the delay.
    if (const auto node = effectTarget.lock()) node->run(pulsing());
}

// Stops every effect of the node, not just the pulse, and sets the design scale whatever scale it
// had before.
void HintAnimation::StopScalingEffect(Node* node) {
    node->stopEffects();
    node->setScale(designScale());
}

void HintAnimation::setRotateEffect(Node* node, float /*angle*/) {
    effectTarget = node->weak_from_this();
    node->setRotation(0);
    // From 0 the first swing covers 5 degrees, and the later ones 10.
    node->run(forever(chain(rotateTo(5, 0.4s), rotateTo(-5, 0.4s))));
}

void HintAnimation::stopRotateEffect(Node* node, float /*angle*/) {
    node->stopEffects();
    node->setRotation(0);
}

void HintAnimation::ToolPut(Node* node) {
    StopScalingEffect(node);
    // Wide and low, then narrow and tall, then at rest, in 0.3 s.
    node->run(chain(scaleTo(Size(1.1f, 0.9f) * designScale(), 0.1s), scaleTo(Size(0.9f, 1.1f) * designScale(), 0.1s),
                    scaleTo(designScale(), 0.1s)));
}

}  // namespace zv
