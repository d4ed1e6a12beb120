/*
 * Describes the six steps of the back spa as data: the pictures, the tool, the spoken prompts, the
 * path of the hint and the way the result is brought out. The first five steps each carry a reveal
 * with points to cover, and the sixth rubs off a coat instead. BackSpaView also reads this table,
 * to find where a tool should glide when a step is done.
 */
#include "levels/back_leg_spa/SpaStep.hpp"

namespace zv {
namespace {

using Prop = SpaStep::Prop;
using enum Prop::Role;
using enum SpaStep::Spray::When;

// The mud, the suds and the drops are drawn on these points (assets/levels/back_leg_spa/back.py).
constexpr Point kWashPoints[] = {
    {363, 466}, {410, 525}, {482, 505}, {579, 540}, {645, 514}, {718, 535}, {714, 469}, {692, 405},
    {671, 329}, {658, 259}, {651, 205}, {659, 159}, {599, 174}, {523, 185}, {429, 190}, {422, 258},
    {401, 331}, {380, 403}, {422, 466}, {445, 388}, {465, 316}, {482, 231}, {563, 233}, {612, 269},
    {535, 306}, {511, 379}, {585, 351}, {633, 391}, {640, 462}, {548, 483}, {493, 438}, {574, 420},
};
// Only the mask step uses these points, with a probe radius of 35 where washing has 70 or 40.
constexpr Point kMaskPoints[] = {
    {475, 491}, {488, 437}, {497, 377}, {455, 338}, {424, 291}, {434, 231}, {429, 174}, {411, 121},
    {471, 150}, {531, 150}, {600, 138}, {663, 121}, {645, 180}, {647, 253}, {666, 332}, {608, 354},
    {595, 428}, {635, 499}, {551, 517}, {545, 460}, {542, 393}, {511, 331}, {479, 284}, {482, 219},
    {543, 203}, {607, 211}, {560, 268}, {566, 323}, {619, 298},
};

// The props are shared between the steps, and each step sets the role it needs with that(). They
// must stand above kSteps, which is built from them, as the objects of a file are initialised from
// top to bottom.
const Prop kBackdrop{"BackSpa_Bg_1.png", {512, 384}};
const Prop kMud{"BackSpa_Dirt_1.png", {515, 349}};
const Prop kLather{"BackSpa_Dirt_2.png", {543, 381}};
const Prop kDrops{"BackSpa_Dirt_3.png", {543, 381}};
const Prop kSuds{"BackSpa_Dirt_4.png", {543, 381}};
const Prop kMask{"BackSpa_Mask.png", {539, 316}};
const Prop kMaskBowl{"BackSpa_MaskBowl.png", {893, 229}};
const Prop kMaskLiquid{"BackSpa_MaskLiquid.png", {893, 229}};

// The home of the first four tools; the mask brush and the hand have kOverBowl.
constexpr Point kOnCounter{862, 245};
constexpr Point kOverBowl{908, 352};
constexpr Point kHeldHigh{0.5f, 0.7f};
constexpr SpaStep::Spray kBubbles{"WaterBubble.plist", EmitsInUse, {0.5f, 0.5f}};

// The two soaping steps differ in their pictures only, so they share home, entrance and bubbles.
SpaStep::Tool soap(const char* file, const char* heldFile) {
    return {.file = file, .heldFile = heldFile, .home = kOnCounter, .fliesIn = true, .spray = kBubbles};
}

// The path starts at {911, 191}, makes the rubbing moves and ends with the given one. The mask
// step ends it at {580, 460} in 0.3 seconds; the others keep the default.
SpaStep::Hint hint(SpaStep::Hint::Move last = {{514, 393}, 0.5s}) {
    SpaStep::Hint path{{911, 191}, rubbingMoves(0.5s), 3s};
    path.moves.push_back(last);
    return path;
}

// Soap, shampoo and towel take the defaults. The shower passes a radius of 40 and an offset of
// {-120, -60}, but is checked on the same points.
SpaStep::Reveal washing(float probeRadius = 70, Point offset = {0, 0}) {
    return {{kSpaBrush, blend::kEraseBox, {2, 2}, 0, offset}, probeRadius, kWashPoints};
}

// The roles have to agree from one step to the next: the lather appears in the first, stays in the
// second and goes in the third, while the drops appear in the third and go in the fourth. The mask
// that the fifth puts on is the coat of the sixth. Changing the order or a role here means
// checking the neighbouring steps. Named fields must keep the order in which SpaStep declares
// them.
const SpaStep kSteps[] = {
    {
        .props = {kBackdrop, kMud.that(Stays), kLather.that(Appears)},
        .tool = soap("BackSpa_Soap_Small_2.png", "BackSpa_Soap_Big_2.png"),
        .prompts = {{.time = 4.2s, .file = "Apply the soap.mp3", .cutsOffIntro = true}},
        .hint = hint(),
        .reveal = washing(),
        .rubSound = "sponge rub.mp3",
    },
    {
        .props = {kBackdrop.that(Stays), kMud.that(Stays), kLather.that(Stays), kSuds.that(Appears)},
        .tool = soap("BackSpa_Soap_Small_1.png", "BackSpa_Soap_Big_1.png"),
        .prompts = {{1s, "apply the shampoo.mp3"}},
        .hint = hint(),
        .reveal = washing(),
        .rubSound = "shampoo rub.mp3",
    },
    {
        .props = {kBackdrop, kMud.that(Goes), kLather.that(Goes), kDrops.that(Appears), kSuds.that(Goes)},
        .tool = {.file = kSpaShower,
                 .home = kOnCounter,
                 .anchor = {0.2f, 0.9f},
                 .fliesIn = true,
                 .spray = {.file = "ShowerParticle.plist", .offset = {52, 883}}},
        .prompts = {{1s, "Wash it properly.mp3"}},
        .hint = hint(),
        .reveal = washing(40, {-120, -60}),
        .rubSound = "shower.mp3",
        .runningWater = "Shower.mp3",
    },
    {
        .props = {kBackdrop, kDrops.that(Goes)},
        .tool = {.file = "BackSpa_Towel.png",
                 .home = kOnCounter,
                 .anchor = kHeldHigh,
                 .fliesIn = true,
                 .spray = kSpaSparkles},
        .prompts = {{1s, "wipe the back with the towel.mp3"}},
        .hint = hint(),
        .reveal = washing(),
        .rubSound = "towel.mp3",
    },
    {
        .props = {kBackdrop.that(Stays), kMask.that(Appears), kMaskBowl.that(Stays), kMaskLiquid.that(Goes)},
        .tool = {.file = "BackSpa_MaskBrush.png", .home = kOverBowl, .anchor = kHeldHigh},
        .prompts = {{1s, "now apply the mask on the back.mp3"}},
        .hint = hint({{580, 460}, 0.3s}),
        .reveal = {{kSpaBrush, blend::kEraseBox, {1.5f, 0.5f}, 30, {-35, -140}}, 35, kMaskPoints},
        .rubSound = "mask apply.mp3",
    },
    {
        .kind = SpaStep::Kind::RubOff,
        .props = {kBackdrop, kMask},
        .tool = {.file = kSpaHand, .home = kOverBowl, .anchor = kHeldHigh, .spray = kSpaSparkles},
        .prompts = {{1s, "Rub it nicely.mp3"}},
        .hint = hint(),
        .coat = kMask.file,
        .rubSound = "mask rub.mp3",
    },
};

}  // namespace

// The span views an array that lasts as long as the program, so callers may keep it. Its index is
// the step's number less one.
std::span<const SpaStep> backSpaSteps() {
    return kSteps;
}

}  // namespace zv
