#include "levels/face_spa/Shower.hpp"

#include <utility>

#include "levels/common/OpacityRubOff.hpp"
#include "levels/face_spa/MaskBrush.hpp"

namespace zv::face {
namespace {

constexpr int kShowerZ = 301;
/// From the finger to the water's source, and to the middle of the shower's picture, which is mostly hose.
constexpr Point kSprayOffset{-125, 200};
constexpr Point kGrip{40, -800};

/// The lower-left corners of where the finger has to be.
constexpr Point kWashByMoveFrom{300, 500};
constexpr Point kWashByCheckFrom{600, 350};
/// A finger that lifts at least this high leaves a bare face wet.
constexpr float kWetsFromY = 400;
constexpr int kBareOpacity = 4;
/// The water fades the mask and its dirt by one a move, and from the last ten to nothing.
constexpr OpacityRubOff kWashOff{.step = 1, .faintest = 9};
/// Below the window the shower slips from the finger, but not at the panel's side.
constexpr float kSlipsBeyondX = 100;

struct ShowerKind {
    /// The drops of a move over a face that was not brushed, and of a move that washes the mask off.
    WaterDrops::Trickle onBareFace, afterMask;
    Praise praise;
    /// She also shuts her eyes to a move when the mask has been brushed on.
    bool shutsEyesUnderMask = true;
    /// When a complete mask is gone so is its dirt, and the other way round.
    bool dirtGoesWithMask = true;
    /// A move that washes the mask off counts even if the mask was not complete.
    bool moveNeedsNoBrush = false;
    /// The first such move that counts shows a burst.
    bool moveBursts = false;
    /// When the dirt is gone the finger is left empty; otherwise its next move takes the shower up again.
    bool dirtEndsTurn = true;
    /// When the dirt is gone the jingle plays even if there is nothing to praise.
    bool dirtAlwaysJingles = false;
};

constexpr ShowerKind kShowers[] = {
    {.onBareFace = WaterDrops::kSlow,
     .afterMask = WaterDrops::kAllAtOnce,
     .praise = {"FEELING FRESH .mp3"},
     .dirtEndsTurn = false},
    {.onBareFace = WaterDrops::kStaggered,
     .afterMask = WaterDrops::kStaggered,
     .praise = {"FEELING FRESH .mp3"},
     .moveBursts = true,
     .dirtAlwaysJingles = true},
    {.onBareFace = WaterDrops::kAllAtOnce,
     .afterMask = WaterDrops::kAllAtOnce,
     .praise = {"AHA LOVE SHOWER .mp3"},
     .shutsEyesUnderMask = false,
     .dirtGoesWithMask = false,
     .moveNeedsNoBrush = true},
};

bool isBeyond(Point point, Point corner) {
    return point.x >= corner.x && point.y >= corner.y;
}

}  // namespace

Shower::Shower(Salon& toolSalon, MaskColour maskColour)
    : Tool(toolSalon, kMaskTools[maskColour].shower, "quimbrell_use_shower.png", {347, 161}, kShowerZ),
      colour(maskColour),
      mask(face.masks[colour]) {}

void Shower::prompt() {
    if (BusyNode::isIdle(face.faceArea)) {
        salon.sounds.toolSoundId = sound().play("Shower_spa.mp3", true);
        BusyNode::hold(face.faceArea, 2.55s);
    }
    say("Wash it properly.mp3", 1.55s);
}

void Shower::move() {
    if (carry()) salon.showerSpray->restart();
    salon.sounds.pauseRubbing();
    if (isBelowWindow() && salon.touchPoint.x > kSlipsBeyondX) {
        salon.showerSpray->stop();
        letGo();
    } else {
        follow();
    }
    salon.startWashCheck(colour, [this] { checkShower(); });
    if (isOverHead()) washByMove();
}

void Shower::release() {
    if (salon.touchPoint.y >= kWetsFromY && mask.cream->opacity() <= kBareOpacity) {
        mask.cream->setOpacity(OpacityState::kGone);
        displayDrops();
    }
    if (salon.drops.areShowing()) offerTowel();
    salon.stopWashCheck(colour);
}

void Shower::stow() {
    Tool::stow();
    salon.showerSpray->setPosition(kParked);
    salon.sounds.endRub(salon.sounds.toolSoundId);
}

void Shower::follow() {
    salon.showerSpray->setPosition(salon.touchPoint + kSprayOffset);
    inHand->setPosition(salon.touchPoint + kGrip);
}

bool Shower::isOverHead() const {
    const Point finger = salon.touchPoint;
    return isBeyond(finger, kWashByMoveFrom) && (mask.cream->contains(finger) || face.hairTowel->contains(finger));
}

void Shower::washByMove() {
    if (!mask.brushed || kShowers[colour].shutsEyesUnderMask) face.shutEyes();
    if (!mask.brushed) salon.drops.start(kShowers[colour].onBareFace);
    if (kWashOff.rub(mask.cream)) maskWashedByMove();
}

void Shower::checkShower() {
    if (!isBeyond(salon.touchPoint, kWashByCheckFrom)) return;
    face.shutEyes();
    if (face.maskHits >= MaskBrush::kMaskComplete && mask.brushed && kWashOff.rub(mask.dirt)) dirtWashedByCheck();
    if (kWashOff.rub(mask.cream)) maskWashedByCheck();
}

void Shower::maskWashedByMove() {
    const ShowerKind& kind = kShowers[colour];
    takeMaskOff(kind.afterMask);
    const bool counts = kind.moveNeedsNoBrush ? !salon.isDone(tag) : earnsPraise();
    if (!counts) return;
    salon.setDone(tag);
    salon.sounds.praise(kind.praise);
    if (kind.moveBursts && !std::exchange(burstShown, true)) salon.tool_finish_prtcl();
}

void Shower::maskWashedByCheck() {
    takeMaskOff(WaterDrops::kStaggered);
    if (earnsPraise()) celebrate(kShowers[colour].praise);
}

void Shower::dirtWashedByCheck() {
    const ShowerKind& kind = kShowers[colour];
    if (kind.dirtGoesWithMask) {
        mask.cream->setOpacity(OpacityState::kGone);
        face.reset();
        // Without drops the towel, which is offered now, could never finish.
        salon.drops.start(kind.afterMask);
    }
    sound().stopAllEffects();
    salon.stopWashCheck(colour);
    face.openEyes();
    offerTowel();
    kind.dirtEndsTurn ? letGo() : stow();
    if (kind.dirtAlwaysJingles) salon.sounds.praise({});
    if (earnsPraise()) celebrate(kind.praise);
}

void Shower::takeMaskOff(const WaterDrops::Trickle& trickle) {
    if (kShowers[colour].dirtGoesWithMask && salon.isDone(kMaskTools[colour].brush))
        mask.dirt->setOpacity(OpacityState::kGone);
    face.reset();
    sound().stopAllEffects();
    putBack();
    offerTowel();
    salon.drops.start(trickle);
}

bool Shower::earnsPraise() const {
    return !salon.isDone(tag) && salon.isDone(kMaskTools[colour].brush);
}

}  // namespace zv::face
