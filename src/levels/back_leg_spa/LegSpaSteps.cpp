/*
 * Describes the leg spa as a table of seven steps, which `StepScene` plays from top to bottom. The
 * pictures are shared constants, and a step gives each the role that it has there: what one step
 * brings out, such as the coat of cream, a later one can take away. `creaming` builds the two
 * steps that differ merely in their prompt and in whether the hair is still there.
 */
#include <fmt/core.h>

#include "levels/back_leg_spa/SpaStep.hpp"

namespace zv {
namespace {

using Prop = SpaStep::Prop;
using enum Prop::Role;
using enum SpaStep::Spray::When;

// The cream covers these points (assets/levels/back_leg_spa/legs.py).
constexpr Point kLegPoints[] = {
    {386, 565}, {394, 522}, {388, 468}, {382, 405}, {383, 333}, {391, 270}, {408, 206}, {425, 154},
    {460, 124}, {467, 124}, {485, 175}, {470, 227}, {459, 302}, {461, 358}, {455, 425}, {455, 485},
    {455, 564}, {509, 572}, {579, 574}, {493, 528}, {556, 525}, {497, 475}, {549, 457}, {500, 401},
    {546, 383}, {517, 310}, {565, 291}, {516, 242}, {521, 174}, {569, 217}, {556, 146}, {527, 112},
};
// Tested with a radius of 3, against 30 on the legs, so each nail has to be met far more exactly.
constexpr Point kNailPoints[] = {
    {236, 302}, {274, 262}, {303, 248}, {312, 222}, {342, 216}, {365, 204}, {396, 230}, {436, 228},
    {416, 200}, {394, 182}, {437, 179}, {570, 225}, {568, 190}, {600, 182}, {619, 204}, {601, 229},
    {645, 218}, {667, 202}, {687, 241}, {708, 230}, {733, 260}, {770, 306},
};

/// From the big toe outwards.
constexpr Point kLeftNails[] = {{414, 206}, {351, 211}, {309, 233}, {274, 260}, {240, 306}};
constexpr Point kRightNails[] = {{592, 207}, {654, 210}, {696, 234}, {731, 261}, {766, 305}};

// The view lays its snapshot at depth 7, so a prop must stay below that to be covered by it. The
// bowl and the pot are at 6, above the coat and the hair at 1.
const Prop kBathroom{"LegSpa_1_1.png", {512, 384}};
const Prop kTub{"LegSpa_1_2.png", {435, 288}};
const Prop kArmchair{"LegSpa_3_1.png", {512, 384}};
const Prop kHair{"LegSpa_3_6.png", {485, 364}, 1};
const Prop kCoat{"LegSpa_3_5.png", {499, 408}, 1};
const Prop kBowl{"LegSpa_3_2.png", {910, 322}, 6};
const Prop kCreamInBowl{"LegSpa_3_3.png", {910, 322}, 6};
const Prop kCushion{"LegSpa_2_1.png", {512, 384}};
const Prop kFeet{"LegSpa_2_5.png", {512, 484}};
const Prop kPot{"LegSpa_2_2.png", {899, 313}, 6};
const Prop kPolishInPot{"LegSpa_2_4.png", {899, 313}, 6};

// Each nail is two pictures in one place: the bare one, which is also in the snapshot, and the
// coloured one, which waits underneath. As the bare one is added first, the colour lies over it
// once the snapshot is erased. The first call begins with LegSpa_Nail_L_1.png and
// LegSpa_Nail_L_Color_1.png, both at {414, 206}.
std::vector<Prop> nailProps() {
    std::vector<Prop> props{kCushion, kFeet};
    const auto addNails = [&](char side, std::span<const Point> places) {
        for (int toe = 1; const Point& place : places) {
            props.push_back({fmt::format("LegSpa_Nail_{}_{}.png", side, toe), place, 0, Stays});
            props.push_back({fmt::format("LegSpa_Nail_{}_Color_{}.png", side, toe), place, 0, Appears});
            ++toe;
        }
    };
    addNails('L', kLeftNails);
    addNails('R', kRightNails);
    props.insert(props.end(), {kPot.that(Stays), kPolishInPot.that(Goes)});
    return props;
}

// Four strokes of 0.3 s and a pause of 3 s make a round of 4.2 s.
SpaStep::Hint rubbingHint(Point start) {
    return {start, rubbingMoves(0.3s), 3s};
}

// The offset leads from the finger to the spot that is treated, and the probes are measured from
// there too. With the razor's {0, 80}, a finger at {386, 485} reaches the point {386, 565}.
SpaStep::Reveal alongTheLegs(Point offset) {
    return {{kSpaBrush, blend::kEraseBox, {2, 0.5f}, 30, offset}, 30, kLegPoints};
}

/// The hair-removal cream and the leg pack come out of the same tube.
SpaStep creaming(const char* prompt, std::vector<Prop> props) {
    // The coat goes in after the caller's props, so it is drawn over the hair, which has the same
    // depth. It waits under the snapshot and comes out where the tool rubs, while the cream in the
    // bowl is gone once the snapshot is.
    props.insert(props.end(), {kCoat.that(Appears), kBowl.that(Stays), kCreamInBowl.that(Goes)});
    return {
        .props = std::move(props),
        .tool = {.file = "LegSpa_3_4.png",
                 .home = {933, 389},
                 .z = 15,
                 .spray = {"WaterBubble.plist", ShowsInUse, {0.5f, 0}, {0, 10}}},
        .prompts = {{1s, prompt}},
        .hint = rubbingHint({961, 101}),
        .reveal = alongTheLegs({-40, -80}),
        .coat = kCoat.file,
        .rubSound = "mask rub.mp3",
    };
}

// Built at start-up from the props above, so it must stay below them: the globals of one source
// file are initialised in the order they are written. A step's `coat` must name the file of one of
// its own props, or the scene finds no picture to rub.
const SpaStep kSteps[] = {
    {
        .kind = SpaStep::Kind::FillTub,
        .props = {kBathroom, kTub},
        .tool = {.file = kSpaShower,
                 .home = {862, 245},
                 .anchor = {0.12f, 0.85f},
                 .spray = {.file = "ShowerParticle.plist", .offset = {43, 878}}},
        .prompts = {{1s, "She needs pedicure lets help her.mp3"}, {4s, "fill the tub with the water.mp3"}},
        .hint = {{855, 228}, {{{520, 287}, 1s}}, 2s},
        .runningWater = "shower.mp3",
    },
    {
        .kind = SpaStep::Kind::StrewPetals,
        .props = {kBathroom, kTub},
        .prompts = {{1s, "Put some roses patels.mp3"}},
        .hint = {{892, 280}, {{{482, 280}, 1.5s}}, 2s},
    },
    creaming("Apply the hair removal cream.mp3", {kArmchair.that(Stays), kHair.that(Stays)}),
    {
        .props = {kArmchair.that(Stays), kHair.that(Goes), kCoat.that(Goes)},
        .tool = {.file = "LegSpa_3_7.png", .home = {729, 360}, .z = 15},
        .prompts = {{1s, "Use it carefully.mp3"}},
        .hint = rubbingHint({740, 368}),
        .reveal = alongTheLegs({0, 80}),
        .coat = kCoat.file,
        .rubSound = "razor .mp3",
    },
    {
        .props = nailProps(),
        .tool = {.file = "LegSpa_2_3.png", .home = {922, 405}},
        .prompts = {{1s, "Apply the nail paint.mp3"}},
        .hint = {{928, 477}, {{{826, 234}, 0.8s}, {{639, 126}, 0.8s}}, 2s},
        .reveal = {{kSpaBrush, blend::kEraseShape, {0.5f, 0.5f}, 0, {-50, -80}}, 3, kNailPoints},
        .coat = kFeet.file,
        .rubSound = "nail paint.mp3",
    },
    creaming("Time for the leg spa.mp3", {kArmchair.that(Stays)}),
    {
        .kind = SpaStep::Kind::RubOff,
        .props = {kArmchair, kCoat},
        .tool = {.file = kSpaHand, .home = {891, 278}, .spray = kSpaSparkles},
        .prompts = {{1s, "Rub it nicely.mp3"}},
        .hint = rubbingHint({897, 269}),
        .coat = kCoat.file,
        .rubSound = "mask rub.mp3",
    },
};

}  // namespace

// The size of the span bounds `CurrentActivity`, and its address tells this spa from the other
// one.
std::span<const SpaStep> legSpaSteps() {
    return kSteps;
}

}  // namespace zv
