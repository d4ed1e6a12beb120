/*
 * Covers the outgoing screen by shrinking a picture over it, swaps the screens halfway and grows
 * the picture again over the incoming one. `create` only hands its arguments on; the sequence is
 * built and run in `enter`, and `leave` finds the picture by its tag and removes it.
 */
#include "toolkit/TransitionRoundFade.hpp"

#include "engine/effects/Effects.hpp"
#include "engine/scene/DisplayHost.hpp"
#include "engine/scene/Picture.hpp"

namespace zv {
namespace {

constexpr int kPictureTag = static_cast<int>(0xFADEFADE);
constexpr float kOpenScale = 17;

}  // namespace

ScreenPtr TransitionRoundFade::create(Seconds time, ScreenPtr screen, Colour shade) {
    auto transition = std::make_shared<TransitionRoundFade>();
    transition->initWithDuration(time, std::move(screen), shade);
    return transition;
}

bool TransitionRoundFade::initWithDuration(Seconds time, ScreenPtr screen, Colour shade) {
    lead(time, std::move(screen));
    setColour(shade);
    return true;
}

void TransitionRoundFade::enter() {
    Transition::enter();
    // Over no time the iris is open from the first frame, and shows nothing: its picture need not be decoded.
    Node* iris = duration() > 0s ? add(std::make_shared<Picture>("CCTransitionRoundFade.png"), 2)
                                 : add(std::make_shared<Node>(), 2);
    iris->setTag(kPictureTag);
    iris->setPosition(windowCentre());
    iris->setScale(kOpenScale);
    // With a time of 1 s the scale falls from 17 to 1 in 0.5 s, the screens swap, and 0.5 s later
    // it is back at 17 when `finish` is called.
    iris->run(chain(scaleTo(1, duration() / 2), call([this] { hideOutgoingShowIncoming(); }),
                    scaleTo(kOpenScale, duration() / 2), call([this] { finish(); })));
}

void TransitionRoundFade::leave() {
    Transition::leave();
    if (Node* iris = childWithTag(kPictureTag)) iris->removeFromParent();
}

}  // namespace zv
