#pragma once

#include <array>
#include <optional>

#include "engine/scene/Picture.hpp"

namespace zv {

/// The column of four tabs at the left of the design screen and of the diamond designer. The first starts selected.
class RingTabs {
public:
    static constexpr int kCount = 4;

    /// `iconFile` is a format for the numbers 1 to 4.
    void build(Node* parent, const char* iconFile, const std::array<float, kCount>& heights, int z);

    /// Tabs count from 0.
    std::optional<int> tabAt(Point point) const;
    /// Null for no tab.
    const Picture* buttonOf(std::optional<int> tab) const { return tab ? tabButtons[*tab] : nullptr; }
    void highlight(int tab);

    std::array<Picture*, kCount> tabButtons{};
};

}  // namespace zv
