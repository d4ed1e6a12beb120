/*
 * Carries a towel under the finger, rubs the face and takes water drops away until the page counts
 * as dry. Each move places the cloth and its probe, rubs, lets the probe's box wipe at most one
 * drop, and then compares the salon's shared count of wiped drops with this towel's target.
 * Finishing clears the drops, makes the towel unusable on the panel, and gives praise only if the
 * tool is not yet done and followsTreatment() agrees.
 */
#include "levels/face_spa/Towel.hpp"

namespace zv::face {
namespace {

constexpr int kSteamPage = 3;
constexpr Point kGrip{0, 40};
constexpr Point kProbeOffset{0, 50};

struct TowelKind {
    ToolTag tag;
    Praise praise;
    // By default all 17 drops have to go. The steam towel is finished after 12, and finish()
    // clears the other five.
    int dropsToWipe = WaterDrops::kCount;
};

constexpr TowelKind kTowels[Towel::kCount] = {
    {ToolTag::BlueTowel, {"hmm wonderful .mp3"}},
    {ToolTag::PinkTowel, {"VERY GOOD .mp3"}},
    {ToolTag::OrangeTowel, {"I AM LOOKING BEAUTIFUL .mp3"}},
    {ToolTag::SteamTowel, {"I LOOK BEAUTIFUL AFTER THE TREATMENT.mp3", "PARTICLE.mp3"}, 12},
};

/// What a finished towel leaves in `dropsWiped`: a count at which no towel is finished.
constexpr int kNothingToFinish = 16;

}  // namespace

Towel::Towel(Salon& toolSalon, int panelPage)
    : Tool(toolSalon, kTowels[panelPage].tag, "quimbrell_use_towel.png", {108, 327}), page(panelPage) {}

void Towel::prompt() {
    if (salon.panel.isUsable(tag)) say("Wipe it gently.mp3", 1.48s);
}

void Towel::move() {
    if (!salon.panel.isUsable(tag)) return;
    carry();
    if (isBelowWindow()) {
        sound().stopAllEffects();
        letGo();
    } else {
        follow();
    }
    // The steam page comes after the three mask pages and has no mask to reset.
    if (page != kSteamPage) face.masks[page].brushed = false;
    rub();
    salon.drops.wipeOne(salon.towelProbe->boundingBox());
    if (salon.drops.dropsWiped == kTowels[page].dropsToWipe) finish();
}

void Towel::follow() {
    inHand->setPosition(salon.touchPoint + kGrip);
    salon.towelProbe->setPosition(salon.touchPoint + kProbeOffset);
}

void Towel::rub() {
    if (!isOnFace()) return salon.sounds.endRub(towelSoundId);
    face.shutEyes();
    salon.sounds.rub("towel rub.mp3", towelSoundId);
}

bool Towel::isOnFace() const {
    const Rect cloth = inHand->boundingBox();
    // Blue asks for more than the other pages: the cloth must meet the cream, and the finger
    // itself must be on the face.
    if (page == kBlue)
        return face.masks[kBlue].cream->boundingBox().intersects(cloth) && face.faceArea->contains(salon.touchPoint);
    return face.faceArea->boundingBox().intersects(cloth);
}

void Towel::finish() {
    salon.sounds.endRub(towelSoundId);
    sound().stopAllEffects();
    salon.drops.clear();
    salon.drops.dropsWiped = kNothingToFinish;
    salon.panel.setUsable(tag, false);
    letGo();
    if (!salon.isDone(tag) && followsTreatment()) celebrate(kTowels[page].praise);
}

/// Drying a face that was merely wetted does not count.
bool Towel::followsTreatment() const {
    switch (page) {
        case kBlue: return salon.isDone(ToolTag::BlueBrush);
        case kPink: return face.masks[kPink].completed;
        case kOrange: return salon.isDone(ToolTag::OrangeShower);
        default: return true;
    }
}

}  // namespace zv::face
