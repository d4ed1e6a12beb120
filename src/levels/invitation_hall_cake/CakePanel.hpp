#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Picture.hpp"

namespace zv {

/// The cake's column of six tools, and the sub-panel of eight choices that takes its place for the last three.
/// Points are in the layer's space.
class CakePanel {
public:
    enum Tool { kCake, kDecoration, kFlowers, kToppings, kStickers, kCandles, kToolCount };

    explicit CakePanel(Node& layer);

    /// The tool that takes a tap at the point; none while a sub-panel is open.
    std::optional<Tool> toolAt(Point point) const;
    void bounce(Tool tool);

    /// For `kToppings`, `kStickers` and `kCandles`.
    void open(Tool tool);
    std::optional<Tool> openTool() const { return opened; }
    /// Bounces the slots that take a tap at the point, with a sound, and returns their numbers from 0.
    std::vector<int> tapSlots(Point point);
    void closeIfTapped(Point point);

private:
    static constexpr int kSlotCount = 8;

    void show(std::optional<Tool> subPanel);

    std::array<Picture*, kToolCount> toolButtons{};
    std::array<Picture*, kSlotCount> slotPictures{};
    Picture* closeButton = nullptr;
    std::optional<Tool> opened;
};

}  // namespace zv
