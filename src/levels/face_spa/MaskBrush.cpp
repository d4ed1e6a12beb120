/*
 * Paints one mask by rubbing away the canvas that covers it. Each move carries the brush and aims
 * the probe; while the probe meets the mask, the move also counts hidden points and erases along
 * the way from the last tip point. Enough hits lead to completeMask, which uncovers the rest and
 * drops the brush. The hit count and the canvas are shared by all colours through Face, while
 * brushed and completed belong to each mask.
 */
#include "levels/face_spa/MaskBrush.hpp"

#include <utility>

#include "levels/common/ToolDrag.hpp"

namespace zv::face {
namespace {

// Out of the 44 points in Face, so up to four missed spots do not keep a mask from being
// completed.
constexpr int kHitsNeeded = 40;
constexpr Point kGrip{-30, -30};
constexpr float kProbeScale = 1.2f;

struct BrushKind {
    const char* file;
    const char* prompt;
    Seconds promptLength;
    /// From the finger to the probe, and from there to the dabs.
    Point brushPoint, dabOffset;
    Praise praise;
};

// Indexed by MaskColour, so the order has to stay blue, pink, orange.
constexpr BrushKind kBrushes[] = {
    {.file = "quimbrell_use_blue_brush.png",
     .prompt = "Apply the mask.mp3",
     .promptLength = 1.51s,
     .brushPoint = {-85, -70},
     .dabOffset = {0, 15},
     .praise = {"HMM LOVE THIS MASK .mp3"}},
    {.file = "quimbrell_use_pink_brush.png",
     .prompt = "Apply another mask.mp3",
     .promptLength = 1.94s,
     .brushPoint = {-85, -70},
     .dabOffset = {0, 10},
     .praise = {"AW THAT MASK IS GOOD .mp3"}},
    {.file = "quimbrell_use_orange_brush.png",
     .prompt = "Apply the mask.mp3",
     .promptLength = 1.51s,
     .brushPoint = {-85, -30},
     .dabOffset = {0, -25},
     .praise = {"HMM LOVE THIS MASK .mp3"}},
};

}  // namespace

MaskBrush::MaskBrush(Salon& toolSalon, MaskColour maskColour)
    : Tool(toolSalon, kMaskTools[maskColour].brush, kBrushes[maskColour].file, {114, 169}),
      colour(maskColour),
      mask(face.masks[colour]) {
    inHand->setRotation(230);
}

void MaskBrush::prompt() {
    say(kBrushes[colour].prompt, kBrushes[colour].promptLength);
}

void MaskBrush::move() {
    salon.panel.setUsable(kMaskTools[colour].towel, false);
    salon.drops.clear();
    if (carry()) takeUp();
    isBelowWindow() ? letGo() : follow();
    if (!salon.toolProbe->boundingBox().intersects(mask.cream->boundingBox())) {
        isOnMask = false;
        return;
    }
    // A stroke starts where the bristles come onto the mask, and never joins a point beside it.
    if (!std::exchange(isOnMask, true)) salon.tipPoint = salon.touchPoint + kBrushes[colour].brushPoint;

    face.shutEyes();
    salon.sounds.rub("mask common.mp3", maskSoundId);
    meetProbes();
    stroke();
}

void MaskBrush::takeUp() {
    isOnMask = false;
    // One step below the canvas at z 14, so the cream shows only where the canvas has been erased.
    mask.cream->setZ(Face::kFaceZ);

    // A page that was left unfinished starts over, but for a complete mask that is still on the face.
    const MaskTools& page = kMaskTools[colour];
    if (!salon.isDone(page.shower) || !salon.isDone(page.towel)) {
        mask.completed = mask.cream->opacity() == OpacityState::kMarked;
        salon.setDone(tag, mask.completed);
        salon.setDone(page.shower, false);
    }

    // A cream below kMarked, such as one that is gone or partly rinsed, gets a fresh snapshot and
    // a count of zero. A complete one skips this, or the new snapshot would cover it again.
    if (mask.cream->opacity() < OpacityState::kMarked) {
        face.restartPainting();
        mask.cream->setOpacity(OpacityState::kLive);
        salon.stopWashCheck(colour);
    }
}

void MaskBrush::follow() {
    inHand->setPosition(salon.touchPoint + kGrip);
    // The probe sits at the bristles, not at the finger: for the blue brush, a finger at (500,
    // 400) puts it at (415, 330).
    ToolDrag::aim(salon.toolProbe, salon.touchPoint, {kBrushes[colour].brushPoint, kProbeScale});
}

void MaskBrush::meetProbes() {
    const int hits = face.hiddenProbes.reach(salon.toolProbe->boundingBox());
    if (hits == 0) return;
    mask.brushed = true;
    face.maskHits += hits;
    if (face.maskHits >= kHitsNeeded) completeMask();
}

void MaskBrush::completeMask() {
    face.maskHits = kMaskComplete;
    face.maskCanvas->revealAll();
    letGo();
    // The reveal and the drop above happen on every completion, but the page mark and the praise
    // only when a live cream is completed for the first time.
    if (mask.completed || !OpacityState::isLive(mask.cream)) return;

    mask.completed = true;
    mask.cream->setOpacity(OpacityState::kMarked);
    salon.setDone(tag);
    salon.sounds.praise(kBrushes[colour].praise);
    // The exchange sets the flag as it tests it, so the burst does not repeat while the flag stays
    // set.
    if (!std::exchange(burstShown, true)) salon.tool_finish_prtcl();
}

void MaskBrush::stroke() {
    const Point brushPoint = salon.touchPoint + kBrushes[colour].brushPoint;
    const Stroke line = Stroke::towards(salon.tipPoint, brushPoint);
    // The tip point stays where it was when there is nothing to lay, so the next stroke still
    // starts there and no part of the path is skipped.
    if (line.dabs.empty()) return;
    face.maskCanvas->erase({.file = "White_Dot.png", .blend = blend::kKeepShape, .offset = kBrushes[colour].dabOffset},
                           line);
    salon.tipPoint = brushPoint;
}

}  // namespace zv::face
