/*
 * Implements steps that effect chains can contain. The animation steps act in `update` on a figure
 * held by plain pointer; the others act in `onStart`, on the node that runs the chain or on the
 * sound player. The image and sound steps set a duration, and the rest leave it alone.
 */
#include "toolkit/TimedActions.hpp"

#include "engine/audio/SoundPlayer.hpp"
#include "engine/effects/Effects.hpp"
#include "engine/skeleton/SkeletalFigure.hpp"

namespace zv {
namespace {

// Sets up either animation step; they differ only in their `update`.
template <class Action>
Effect makeAnimationAction(SkeletalFigure* figure, std::string animation, bool loop) {
    auto action = std::make_unique<Action>();
    action->initWithAniamtion(figure, std::move(animation), loop);
    return action;
}

}  // namespace

bool AnimationAction::initWithAniamtion(SkeletalFigure* actor, std::string animation, bool looping) {
    figure = actor;
    name = std::move(animation);
    loop = looping;
    return true;
}

Effect CCAddAnimation::create(SkeletalFigure* actor, std::string animation, bool looping) {
    return makeAnimationAction<CCAddAnimation>(actor, std::move(animation), looping);
}

// The progress passed in is ignored, since the step has no length over which to spread the work.
void CCAddAnimation::update(float) {
    figure->addAnimation(kTrack, name, loop);
}

Effect CCSetAnimation::create(SkeletalFigure* actor, std::string animation, bool looping) {
    return makeAnimationAction<CCSetAnimation>(actor, std::move(animation), looping);
}

void CCSetAnimation::update(float) {
    figure->setAnimation(kTrack, name, loop);
}

std::unique_ptr<CCImageChange> CCImageChange::create(std::string file, Seconds length) {
    auto action = std::make_unique<CCImageChange>();
    action->init(std::move(file), length);
    return action;
}

bool CCImageChange::init(std::string file, Seconds length) {
    setDuration(length);
    fileName = std::move(file);
    return true;
}

void CCImageChange::onStart() {
    // With a length of 2 s the image changes at 2 s, as this step ends, and the swap is over at
    // 2.1 s.
    target().run(chain(waitFor(duration()), swapFrames({fileName}, 0.1s)));
}

std::unique_ptr<CCSoundAction> CCSoundAction::create(std::string file, Seconds length, int looping) {
    auto action = std::make_unique<CCSoundAction>();
    action->init(std::move(file), length, looping);
    return action;
}

bool CCSoundAction::init(std::string file, Seconds length, int looping) {
    setDuration(length);
    fileName = std::move(file);
    loop = looping;
    return true;
}

void CCSoundAction::onStart() {
    // The id is kept so that `onStop` ends this playing of the file.
    soundId = sound().play(fileName, loop != 0);
}
void CCSoundAction::onStop() {
    sound().stop(soundId);
}

void CCTagChange::onStart() {
    // The number is held unsigned; the cast brings a negative tag back, so -1, stored as
    // 4294967295, is -1 again.
    target().setTag(static_cast<int>(value));
}
void CCZorderGlobal::onStart() {
    // A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
    target().setGlobalZ(static_cast<float>(value));
}
void CCZorderLocal::onStart() {
    target().setZ(static_cast<int>(value));
}

}  // namespace zv
