#pragma once

#include <array>
#include <vector>

#include "engine/scene/Picture.hpp"

namespace zv {

/// The eight flowers of a bouquet, on the hub or on the flower popup's preview. Each category is hidden until
/// a flower is chosen for it.
class BouquetFlowers {
public:
    /// In the order of the popup's tabs.
    enum Category { kSmall, kBig, kFiller, kCategoryCount };
    /// In place of a picture number.
    static constexpr int kNone = -1;

    struct Places {
        Point big;
        std::array<Point, 4> small;
        std::array<Point, 3> filler;
    };

    /// The format of a category's pictures, which count from 1.
    static std::string files(int category);

    void build(Node* parent, const Places& places, int z);
    /// Shows that picture on every flower of the category; `kNone` changes nothing.
    void show(int category, int number);

    int chosen(int category) const { return numbers[category]; }
    const std::vector<Picture*>& of(int category) const { return flowers[category]; }

private:
    std::array<std::vector<Picture*>, kCategoryCount> flowers;
    std::array<int, kCategoryCount> numbers{kNone, kNone, kNone};
};

}  // namespace zv
