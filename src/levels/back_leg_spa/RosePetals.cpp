/*
 * Moves petals from the plate to the tub by showing and hiding pictures that all exist from the
 * start. `take` hides one on the plate and puts the drag picture under the finger, then either
 * `putInTub` shows its two on the water or `putBack` shows it on the plate again. Both rely on the
 * `chosenPetal` of the last successful `take`.
 */
#include "levels/back_leg_spa/RosePetals.hpp"

#include <algorithm>

#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr int kPlateZ = 10;
constexpr int kRingZ = 30;
constexpr int kCarriedZ = 100;

constexpr const char* kPetalFile = "RosePlate.png";
// In the plate's space, unlike the places in the tub, which are in the layer's.
constexpr Point kOnPlate[] = {{138, 97}, {250, 223}, {219, 141}, {99, 180}, {141, 249}};
// Two in a row belong to each petal on the plate, so this table must be twice as long. Petal 2
// owns entries 4 and 5, {259, 331} and {376, 296}.
constexpr Point kInTub[] = {{307, 167}, {437, 91},  {524, 204}, {638, 185}, {259, 331},
                            {376, 296}, {437, 409}, {304, 417}, {513, 324}, {647, 368}};

}  // namespace

RosePetals::RosePetals(Node& layer) {
    plate = createSprite(&layer, "LegSpa_1_6.png", {873, 475}, kPlateZ);
    plate->setAnchor({0.5f, 0.9f});
    for (const Point& place : kOnPlate) platePetals.push_back(createSprite(plate, kPetalFile, place));
    for (const Point& place : kInTub) {
        tubPetals.push_back(createSprite(&layer, "RoseTub.png", place));
        tubPetals.back()->setVisible(false);
    }
    for (Picture*& ring : targetRings) {
        ring = createSprite(&layer, "Round_Indication.png", kParked, kRingZ);
        // The two instant effects at the end restore size and opacity, or the next round would
        // start large and invisible.
        ring->run(forever(chain(together(scaleTo(1.5f, 0.5s), fadeOut(0.7s)), scaleTo(1.0f, 0s), fadeIn(0s))));
    }
    dragPicture = createSprite(&layer, kPetalFile, kParked, kCarriedZ);
    dragPicture->setAnchor({0.5f, 0});
}

bool RosePetals::take(Point point) {
    // The petals are children of the plate, so the touch has to be brought into its space before
    // it is compared with them.
    const Point onPlate = untransformed(plate->toParentTransform(), point);
    const auto touched = std::ranges::find_if(
        platePetals, [&](const Picture* petal) { return petal->isVisible() && petal->contains(onPlate); });
    if (touched == platePetals.end()) return false;

    // Must be set before `tubPetal` is called below, which works out its index from it.
    chosenPetal = static_cast<std::size_t>(touched - platePetals.begin());
    platePetals[chosenPetal]->setVisible(false);
    carryTo(point);
    for (std::size_t ring = 0; ring < kPerPetal; ++ring) targetRings[ring]->setPosition(tubPetal(ring)->position());
    // Once for the plate and once for the petal in the hand.
    TapSound();
    TapSound();
    return true;
}

void RosePetals::putInTub() {
    emptyHand();
    for (std::size_t ring = 0; ring < kPerPetal; ++ring) tubPetal(ring)->setVisible(true);
    sound().play("flower petal put.mp3");
}

void RosePetals::putBack() {
    emptyHand();
    platePetals[chosenPetal]->setVisible(true);
}

bool RosePetals::areAllInTub() const {
    return std::ranges::all_of(tubPetals, &Node::isVisible);
}

// The pictures are parked, not hidden, so the next `take` has nothing to do but move them.
void RosePetals::emptyHand() {
    for (Picture* ring : targetRings) ring->setPosition(kParked);
    carryTo(kParked);
}

}  // namespace zv
