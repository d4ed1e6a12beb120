/*
 * Shows one hint at a time with four arrows and a hand that are created once and parked when not
 * needed. Every change of step first stops and parks them all, then starts the hint asked for. The
 * flaw hints read the opacity of the flaws at that moment only, so the step has to be set again
 * for an arrow to go once its flaw has faded.
 */
#include "levels/ring_workshop/RingHints.hpp"

#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr int kHintZ = 9;
// A flaw at opacity 10 or below counts as gone; one at 11 still gets its arrow.
constexpr int kFaintestFlaw = 10;

// Where the flaws show while the bench is zoomed in.
constexpr Point kStainArrows[] = {{393.13, 394.95}, {448.07, 509.79}, {561.92, 538.76}, {715.76, 475.85}};
constexpr Point kDentArrows[] = {{417.12, 452.87}, {526.99, 549.76}, {744.75, 427.9}};
constexpr Point kCrackArrows[] = {{407.14, 422.92}, {763.74, 358.98}, {486.04, 532.77}, {653.83, 528.8}};

Effect bob() {
    return forever(chain(moveBy({20, 20}, 0.3s), moveBy({-20, -20}, 0.3s)));
}

// The four moves add up to zero, -5+5+5-5 across and 15+5-5-15 up, so the arrow doesn't creep away
// however often they repeat. The same holds for `bob`.
Effect wiggle() {
    return forever(chain(moveBy({-5, 15}, 0.3s), moveBy({5, 5}, 0.3s), moveBy({5, -5}, 0.3s), moveBy({-5, -15}, 0.3s)));
}

}  // namespace

void RingHints::build(Node* layer) {
    for (Picture*& arrow : hintArrows) {
        arrow = createSprite(layer, "Common_hint_Arrow.png", kParked, kHintZ);
        arrow->setAnchor({0.5f, 0});
        arrow->setRotation(40);
    }
    hintHand = createSprite(layer, "Indication Hand.png", kParked, kHintZ);
    hintHand->setAnchor({0, 1});
}

void RingHints::setIndication(Step step) {
    clear();
    switch (step) {
        case Step::None: return;
        case Step::RingToBox: return leadToBox();
        case Step::Box: return pointAt({561.92, 541.74});
        case Step::Stains: return pointAtFlaws(RingBench::Flaw::Stain, kStainArrows, wiggle);
        case Step::Dents: return pointAtFlaws(RingBench::Flaw::Dent, kDentArrows, bob);
        case Step::Cracks: return pointAtFlaws(RingBench::Flaw::Crack, kCrackArrows, bob);
        case Step::StoneSpot: return pointAt({557.93, 309.12});
        case Step::SpraySpot: return pointAt({568.91, 541.74});
    }
}

void RingHints::clear() {
    // The effects repeat for ever and would carry a parked hint off again, so they are stopped
    // before it is moved.
    const auto park = [](Picture* hint) {
        hint->stopEffects();
        hint->setPosition(kParked);
    };
    for (Picture* arrow : hintArrows) park(arrow);
    park(hintHand);
}

// Each round takes 1.2 s. The hand goes back to the start while it is transparent, which hides the
// jump, and the fade to 0 also resets a hand that was stopped halfway.
void RingHints::leadToBox() {
    hintHand->run(
        forever(chain(place({98, 612}), fadeTo(0, 0s), fadeTo(255, 0.1s), moveTo({485, 594}, 1s), fadeTo(0, 0.1s))));
}

void RingHints::pointAt(Point point) {
    hintArrows[0]->setPosition(point);
    hintArrows[0]->run(bob());
}

// One index picks the flaw, the arrow and the point, so `points` may be no longer than the flaws
// of that kind or the four arrows. If the second stain has gone, arrows 0, 2 and 3 still stand at
// their own stains.
void RingHints::pointAtFlaws(RingBench::Flaw kind, std::span<const Point> points, Effect (*motion)()) {
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (bench.flaws(kind)[index]->opacity() <= kFaintestFlaw) continue;
        hintArrows[index]->run(chain(waitFor(0.2s), place(points[index])));
        hintArrows[index]->run(motion());
    }
}

}  // namespace zv
