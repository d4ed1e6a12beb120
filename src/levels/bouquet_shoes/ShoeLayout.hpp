#pragma once

#include <array>
#include <string>

#include "toolkit/Builders.hpp"

/// What the three screens of the shoe designer agree on.
namespace zv::shoe {

/// The shoe stands on either a sole and a heel or a shape. The player can vary all but the body.
enum Part { kSole, kHeel, kShape, kDesign, kBody };
inline constexpr std::array kVariableParts{kSole, kHeel, kShape, kDesign};

struct Placement {
    Point position;
    int z;
};

inline constexpr std::array<Placement, 5> kPlacements{{
    {{553, 352}, 1},
    {{384, 369}, 1},
    {{554, 353}, 1},
    {{523, 517}, 2},
    {{553, 457}, 2},
}};

inline constexpr const char* kBackdrop = "ShoesDesign_Bg_1.png";
/// The painted shoe, in the writable directory.
inline constexpr const char* kSnapshot = "Shoes.png";
/// Buttons and panels lie above the shoe.
inline constexpr int kControlsZ = 10;
inline constexpr Colour kChosenTint{100, 100, 100};

/// Variants count from 1.
inline constexpr int kFirstVariant = 1;
inline constexpr int kNoVariant = 0;

/// The setting that holds a part's variant, or `kNoVariant` while the shoe does not have that part.
inline std::string settingOf(Part part) {
    return getFormatedString("ShoesPart[%d]", part);
}

inline Picture* addPicture(Node* layer, Part part, const std::string& file) {
    return createSprite(layer, file, kPlacements[part].position, kPlacements[part].z);
}

}  // namespace zv::shoe
