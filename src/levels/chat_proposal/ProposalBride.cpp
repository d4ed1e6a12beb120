/*
 * Keeps the bride moving on one animation track. An idle cycle queues three animations and arms a
 * timer for their total length, which starts the next cycle. Reactions replace the running
 * animation and move that timer to their own end, so she falls back to idling without further
 * calls. What she holds is shown by switching numbered slots of the skeleton on and off.
 */
#include "levels/chat_proposal/ProposalBride.hpp"

#include "toolkit/Figures.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr int kTrack = 1;
// Slots are numbered from 1, so 0 matches none and hold() hides all four.
constexpr int kNothing = 0;

constexpr const char* kIdle = "Ring_Box_Hand_Idle";
constexpr const char* kBlink = "Ring_Box_Hand_Idle_EB";
// Repeats serve as weights: 8 of the 14 entries are the plain idle and 6 the blinking one.
constexpr std::array kIdles{kIdle,  kIdle,  kBlink, kBlink, kBlink, kIdle, kIdle,
                            kBlink, kBlink, kBlink, kIdle,  kIdle,  kIdle, kIdle};

struct Reaction {
    const char* voice;
    const char* animation;
};

constexpr Reaction kBeams{"Happy.mp3", "Ring_Box_Hand_Happy_EB"};
constexpr Reaction kLaughs{"Ring_Box_Laughing.mp3", "Ring_Box_Hand_Laugh"};
// Weighted by repetition too: kLaughs fills 4 of the 12 places and kBeams 2.
constexpr std::array<Reaction, 12> kReactions{{
    {"Happy.mp3", "Ring_Box_Hand_Happy"},
    {"Girl_Ring_Box_Happy.mp3", "Ring_Box_Hand_Down"},
    kBeams,
    {"Happy.mp3", "Ring_Box_Hand_Happy_Left"},
    kBeams,
    {"Happy.mp3", "Ring_Box_Hand_Happy_Right"},
    kLaughs,
    {"Ring_Box_Laughing.mp3", "Ring_Box_Hand_Left"},
    {"Ring_Box_Laughing.mp3", "Ring_Box_Hand_Right"},
    kLaughs,
    kLaughs,
    kLaughs,
}};

}  // namespace

void ProposalBride::build(Node* backdrop) {
    girlFigure = createSkeletonAnimation(backdrop, "Girl.json", "Girl.atlas", 1, {-255, 95}, 2);
    girlFigure->setScale({-0.72f, 0.72f});
    PrintAllAnimation(girlFigure);
    PrintAllSlots(girlFigure);
    createSprite(girlFigure, "P1_Charshadow-.png", {0, 30}, -1);
    playAnimation();
    HideSlot();
}

void ProposalBride::enter() {
    // She starts at x = -255, rushes to 448 and then covers the last 100 units more slowly.
    girlFigure->run(chain(waitFor(1.9s), moveTo({448, 95}, 0.1s), moveTo({548, 95}, 0.25s)));
}

void ProposalBride::playAnimation() {
    // A sad voice must not run on into the idle loop.
    voiceId.stop();
    const char* picked = kIdles[randomBelow(kIdles.size())];
    girlFigure->setAnimation(kTrack, picked, false);
    girlFigure->addAnimation(kTrack, kIdle, false);
    girlFigure->addAnimation(kTrack, kIdle, false);
    // The timer has to cover all three queued animations. If the picked one lasts 3 s and the
    // plain idle 2 s, the next cycle starts after 3 + 2 * 2 = 7 s.
    idleAfter(getEleAnimationDuration(picked) + 2 * getEleAnimationDuration(kIdle));
}

void ProposalBride::HappyAnimation() {
    const Reaction& reaction = kReactions[randomBelow(kReactions.size())];
    happyVoiceId.say(reaction.voice);
    girlFigure->setAnimation(kTrack, reaction.animation, false);
    idleAfter(getEleAnimationDuration(reaction.animation));
}

void ProposalBride::SadAnimation() {
    voiceId.say("Sad.mp3");
    // It loops and arms no timer, so the idle timer that is already running ends it.
    girlFigure->setAnimation(kTrack, "Ring_Box_Sad", true);
}

void ProposalBride::SpecificAnimation(const std::string& name) {
    // A refused call leaves both the current animation and its idle timer as they are.
    if (specificLock) return;
    specificLock = true;
    girlFigure->scheduleOnce("unlock", 5s, [this] { SpecificChange(); });
    girlFigure->setAnimation(kTrack, name, false);
    idleAfter(getEleAnimationDuration(name));
}

void ProposalBride::eat() {
    // Clears the lock first, so that she eats even if another specific animation has just played.
    SpecificChange();
    sound().play("Eating.mp3");
    SpecificAnimation("Eating");
}

Seconds ProposalBride::getEleAnimationDuration(const std::string& name) const {
    return GetAnimationDuration(girlFigure, name);
}

void ProposalBride::HideSlot() {
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    zv::HideSlot(girlFigure, "Body");
    zv::HideSlot(girlFigure, "Dress_");
    holdFlower(kNothing);
    holdRingBox(kNothing);
}

void ProposalBride::hold(const char* slots, int number) {
    // With number 3, slot 3 is shown and 1, 2 and 4 are hidden, so she never holds two of a kind.
    for (int slot = 1; slot <= 4; ++slot) {
        (slot == number ? ShowSlot : zv::HideSlot)(girlFigure, getFormatedString(slots, slot));
    }
}

// One timer serves every animation, so the latest alone decides when she idles again.
void ProposalBride::idleAfter(Seconds delay) {
    girlFigure->scheduleOnce("idle", delay, [this] { playAnimation(); });
}

}  // namespace zv
