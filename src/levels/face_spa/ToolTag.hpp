#pragma once

namespace zv::face {

/// Names a tool, and is the tag of its buttons on the panel.
enum class ToolTag {
    BlueBrush = 1,
    BlueTowel,
    BlueShower,
    PinkBrush,
    PinkTowel,
    PinkShower,
    Plucker,
    PimpleRemover,
    Roller,
    OrangeBrush,
    OrangeTowel,
    OrangeShower,
    Cucumber,
    SpareTowel,
    SpareShower,
    Steamer,
    SteamTowel,
};

/// The three tools on a mask's page.
struct MaskTools {
    ToolTag brush, shower, towel;
};

/// By mask colour, which is also the page.
inline constexpr MaskTools kMaskTools[] = {
    {ToolTag::BlueBrush, ToolTag::BlueShower, ToolTag::BlueTowel},
    {ToolTag::PinkBrush, ToolTag::PinkShower, ToolTag::PinkTowel},
    {ToolTag::OrangeBrush, ToolTag::OrangeShower, ToolTag::OrangeTowel},
};

}  // namespace zv::face
