/*
 * Builds the picture tree of the bench once and then answers questions about it. The build has to
 * run before the flaws or the arrivals are asked for, since both read the list of injuries that it
 * fills. The box, the ring and the injuries are created 1000 to the right of their places, ready
 * to slide in, while the stone and the stars already stand in place at opacity gone.
 */
#include "levels/ring_workshop/RingBench.hpp"

#include "levels/ring_workshop/RingScreen.hpp"

namespace zv {
namespace {

// These must add up to the 11 points below, because `flaws` cuts the list by them: 0 to 3 are
// stains, 4 to 6 dents and 7 to 10 cracks.
constexpr std::size_t kStains = 4, kDents = 3, kCracks = 4;

// The stains, then the dents, then the cracks.
constexpr Point kInjuryPoints[] = {{415.16, 389.99}, {449.1, 485.83},  {548.94, 513.79}, {644.78, 463.87},
                                   {428.14, 444.9},  {505.01, 512.79}, {656.76, 430.92}, {413.16, 419.94},
                                   {667.75, 385},    {482.05, 505.8},  {601.85, 498.81}};
constexpr Point kStarPoints[] = {{411.17, 383},    {417.16, 420.94}, {432.13, 463.87}, {464.08, 494.82},
                                 {509.01, 514.79}, {551.94, 514.79}, {600.86, 499.81}, {639.79, 470.86},
                                 {660.76, 433.92}, {666.75, 399.97}, {660.76, 368.03}};

}  // namespace

void RingBench::build(Node* layer) {
    ringView = createBackground(layer, "p2_bg-ipad.png");
    ringView->setOpacity(OpacityState::kGone);
    backdrop = createBackground(ringView, "p2_bg-ipad.png");
    ringBox = createSprite(ringView, "p2_ring-box01.png", Point(538, 473) + kOffstage);
    ringPicture = createSprite(ringView, "p2_ring_use1.png", Point(540, 444) + kOffstage);
    dropProbe = createSprite(ringView, "p2_Panel_4.png", kParked);
    dropProbe->setVisible(false);
    createMainRingView();
}

void RingBench::createMainRingView() {
    ringStone = createSprite(ringView, "p2_Tool_4_Use_1.png", {529.97, 275});
    ringStone->setOpacity(OpacityState::kGone);
    // File numbers start at 1 and list positions at 0, so the first dent, at position 4, shows
    // p2_injury_5.png.
    for (int number = 1; const Point& point : kInjuryPoints)
        injuries.push_back(createSprite(ringView, getFormatedString("p2_injury_%d.png", number++), point + kOffstage));
    for (const Point& point : kStarPoints)
        stars.emplace_back(addRingStar(ringView, point))->setOpacity(OpacityState::kGone);
}

// The span looks straight into `injuries` and copies nothing, so it holds only as long as that
// vector isn't resized.
std::span<Picture* const> RingBench::flaws(Flaw kind) const {
    const std::span all(injuries);
    if (kind == Flaw::Stain) return all.first(kStains);
    return kind == Flaw::Dent ? all.subspan(kStains, kDents) : all.last(kCracks);
}

std::vector<Node*> RingBench::arrivals() const {
    std::vector<Node*> nodes(injuries.begin(), injuries.end());
    nodes.insert(nodes.end(), {ringBox, ringPicture});
    return nodes;
}

}  // namespace zv
