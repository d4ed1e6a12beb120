/*
 * Stacks the box, the ring, its stones and the designed diamond under one parent, and changes them
 * as choices are made. The build reads the ring and stone numbers, so these must be chosen before
 * it runs. Stones, settings and the diamond's parts are created up front at opacity gone, and a
 * choice only swaps an image and makes it live. Showing the design loads the saved picture, then
 * cuts a hole in the box in the shape of the chosen diamond.
 */
#include "levels/ring_workshop/RingShowcase.hpp"

#include "levels/common/PictureSnapshot.hpp"
#include "levels/ring_workshop/RingChoices.hpp"
#include "levels/ring_workshop/RingScreen.hpp"

namespace zv {
namespace {

using namespace OpacityState;

// The design and the cut-out box share one depth, below the ring and its stones, so these are
// drawn over both.
enum Z { kMaskZ = -10, kDesignZ = 2, kRingZ = 5, kBurstZ = 100000 };

// In the box's space.
constexpr Point kRingPoint{238.45, 268.88};
constexpr Point kDiamondPoint{235.45, 423.63};
constexpr Point kMiddlePoint{236.45, 317.8};
constexpr Point kStarPoints[] = {{98.68, 184.02},  {98.68, 213.97},  {100.67, 249.91}, {116.65, 279.86},
                                 {133.62, 304.82}, {161.57, 326.79}, {199.51, 344.76}, {244.44, 350.75},
                                 {284.37, 341.76}, {315.32, 324.79}, {345.27, 299.83}, {369.23, 255.9},
                                 {378.22, 225.95}, {377.22, 193.01}};

/// The middle of the saved design, which holds the diamond. A sticker left further out could show beside the box.
constexpr Size kShownDesign{480, 480};

}  // namespace

void RingShowcase::build(Node* layer) {
    ringBox = createSprite(layer, "p2_Ring_ring-box.png", {543, 475});
    ringBox->setOpacity(kGone);
    // The same picture a second time, as a child. The outer one stays at opacity gone and only
    // carries the parts; this one is the box that is seen, and it can be hidden later without
    // taking the ring along.
    ringBoxPicture = createSprite(ringBox, "p2_Ring_ring-box.png", ringBox->size() / 2.f);
    boxBurst = ringBox->add(makeLayer<ParticleSetup>(), kBurstZ);

    designPicture = addUnseen("p2_bg-ipad.png", {232.46, 443.59}, kDesignZ);
    designPicture->setScale(0.5f);
    maskCanvas = ringBox->add(std::make_shared<CutOutMask>(), kDesignZ);
    // Stands at the same point as `diamondTop`, so that the hole and the facets over it line up.
    // It is never shown itself and only lends its shape to the cut.
    diamondMask = createSprite(ringBox, "p2_Ring_1middle-diamond-back-part.png", kDiamondPoint, kMaskZ);
    diamondMask->setVisible(false);

    buildRing();
    for (const Point& point : kStarPoints) addRingStar(ringBox, point);
}

void RingShowcase::buildRing() {
    ringBack = createSprite(ringBox, getFormatedString("p2_Ring_0%dring-back-part.png", p2_RingNo), kRingPoint, kRingZ);
    createSprite(ringBox, getFormatedString("p2_Ring_0%dring-up-part.png", p2_RingNo), kRingPoint, kRingZ);
    createSprite(ringBox, getFormatedString("p2_Tool_4_Panel_%d.png", p2_RingStonNo), {386, 178.94}, kRingZ)
        ->setVisible(false);

    diamondTop = addUnseen("p2_Ring_1middle-diamond-up-part.png", kDiamondPoint, kRingZ);
    middleDiamond = addUnseen("p2_Ring_dimond_Mid_Use_1.png", kMiddlePoint, kRingZ);
    smallDiamond = addUnseen("p2_Ring_dimond_Small_Use_1.png", {237.45, 228.95}, kRingZ);
    diamondShine = addUnseen("p2_Ring__middle-diamond-up-part.png", {236.45, 366.72}, kRingZ);
    diamondShine->setScale(0.5f);
    middleSetting = addUnseen("p2_Ring_dimond_Mid_Use_11.png", kMiddlePoint, kRingZ);
    smallSetting = addUnseen("p2_Ring_dimond_Small_Use_11.png", {237.45, 229.94}, kRingZ);
}

Picture* RingShowcase::addUnseen(const std::string& file, Point position, int z) {
    Picture* picture = createSprite(ringBox, file, position, z);
    picture->setOpacity(kGone);
    return picture;
}

// Only the back part takes the tint; the upper part keeps its own colours. The middle diamond just
// gives the burst its place, and need not have been chosen yet.
void RingShowcase::tintRing(Colour colour) {
    ringBack->setColour(colour);
    burstOn(middleDiamond);
}

void RingShowcase::setMiddleDiamond(int number) {
    setStone(middleDiamond, getFormatedString("p2_Ring_dimond_Mid_Use_%d.png", number), middleSetting);
}

void RingShowcase::setSmallDiamond(int number) {
    setStone(smallDiamond, getFormatedString("p2_Ring_dimond_Small_Use_%d.png", number), smallSetting);
}

// The first choice brings both the stone and its setting into view. For later ones the setting is
// already live, and only the stone's image changes.
void RingShowcase::setStone(Picture* stone, const std::string& file, Picture* setting) {
    stone->setImage(file);
    stone->setOpacity(kLive);
    setting->setOpacity(kLive);
    burstOn(stone);
}

void RingShowcase::burstOn(const Picture* stone) {
    // The burst and the stones are children of the same box, so the stone's position can be handed
    // over unconverted.
    boxBurst->ResetParticle(false, stone->position(), 0.1s, 0.7f, true);
}

void RingShowcase::showDesign() {
    // The frame is set only after a successful load, because its centre is measured from the new
    // picture. A design of 1024 by 768 shows x 272 to 752 and y 144 to 624, which the scale of 0.5
    // brings down to 240 by 240.
    if (PictureSnapshot::show(*designPicture, kRingDesignFile))
        designPicture->setFrame(Rect::around(designPicture->size() / 2.f, kShownDesign));
    designPicture->setOpacity(kLive);
    setMasking();
}

// The facets and the mask take their images from the same number, so hole and diamond agree:
// number 3 loads the two files that begin with p2_Ring_3. The mask must have its new image before
// the cut, or the hole would keep the previous shape.
void RingShowcase::setMasking() {
    diamondShine->setOpacity(kLive);
    diamondTop->setOpacity(kLive);
    diamondTop->setImage(getFormatedString("p2_Ring_%dmiddle-diamond-up-part.png", p2_DimondNo));
    diamondMask->setImage(getFormatedString("p2_Ring_%dmiddle-diamond-back-part.png", p2_DimondNo));
    maskCanvas->cut({ringBoxPicture}, *diamondMask);
    // From here on the canvas, with its hole, stands in for the plain box.
    ringBoxPicture->setVisible(false);
}

}  // namespace zv
