/*
 * Fades the two dark circles while a hidden probe at the roller's working end overlaps them. Each
 * move carries the roller, places it and the probe by the finger, then tests the right circle and
 * the left. Finishing either one stows the roller and clears the selection.
 */
#include "levels/face_spa/Roller.hpp"

#include "levels/common/OpacityRubOff.hpp"
#include "levels/common/ToolDrag.hpp"

namespace zv::face {
namespace {

constexpr int kBurstZ = 33301;
constexpr int kCircleCount = 2;
/// The roller fades a dark circle by three a move, and from the last ten to nothing.
constexpr OpacityRubOff kRollOff{.step = 3, .faintest = 7};
constexpr Point kGrip{0, 40};
constexpr ToolDrag::Reach kReach{{50, 90}, 1};

}  // namespace

Roller::Roller(Salon& toolSalon)
    : Tool(toolSalon, ToolTag::Roller, "quimbrell_use_roller.png", {259, 668}),
      toolBurst(AddParticle(salon.layer, kToolBurst.particles, kParked, true, false, kBurstZ)) {}

void Roller::prompt() {
    if (!salon.isDone(tag)) say("Remove the dark circles.mp3", 1.73s);
}

void Roller::move() {
    face.shutEyes();
    carry();
    for (const Face::DarkCircle& circle : {face.leftCircle, face.rightCircle}) {
        // This shows the ring again on every move; roll hides it later in the same move if the
        // probe touches its circle.
        if (circle.eyeDirt->opacity() != OpacityState::kGone) circle.eyeDirtRing->setVisible(true);
    }
    // Both branches settle the probe before the circles are tested: follow aims it from the
    // finger, and letGo parks it through stow.
    isBelowWindow() ? letGo() : follow();
    roll(face.rightCircle);
    if (roll(face.leftCircle)) hideRings();
}

void Roller::stow() {
    Tool::stow();
    salon.toolProbe->setPosition(kParked);
}

void Roller::follow() {
    ToolDrag::aim(salon.toolProbe, salon.touchPoint, kReach);
    inHand->setPosition(salon.touchPoint + kGrip);
}

bool Roller::roll(const Face::DarkCircle& circle) {
    if (!salon.toolProbe->boundingBox().intersects(circle.eyeDust->boundingBox())) return false;
    circle.eyeDirtRing->setVisible(false);
    salon.sounds.rub("dark circle remove machine.mp3", salon.sounds.toolSoundId);
    if (!kRollOff.rub(circle.eyeDirt)) return false;
    finish(circle);
    return true;
}

void Roller::finish(const Face::DarkCircle& circle) {
    // The first circle makes the count 1 and gets just the burst and chime; the second makes it 2
    // and marks the tool done.
    if (++circlesDone == kCircleCount) {
        salon.setDone(tag);
        salon.sounds.praise({"wonderful.mp3"});
    }
    salon.sounds.endRub(salon.sounds.toolSoundId);
    toolBurst->setPosition(circle.eyeDirt->position());
    toolBurst->restart();
    sound().play(kToolBurst.chime);
    putBack();
}

void Roller::hideRings() {
    face.leftCircle.eyeDirtRing->setVisible(false);
    face.rightCircle.eyeDirtRing->setVisible(false);
}

}  // namespace zv::face
