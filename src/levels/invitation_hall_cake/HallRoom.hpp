#pragma once

#include <array>
#include <vector>

#include "engine/scene/Picture.hpp"
#include "levels/common/VariantCycle.hpp"

namespace zv {

/// The hall's pictures, in fifteen categories of five variants each.
class HallRoom {
public:
    static constexpr int kCategoryCount = 15;

    /// Adds the room to the layer. The furniture, what stands on it and the lights stay unseen until chosen.
    explicit HallRoom(Node& layer);

    /// Speaks the category's prompt and shows its next variant, with a burst.
    void choose(int category);
    bool isEveryCategoryUsed() const;
    Picture* floorPicture() const;

private:
    struct Category {
        std::vector<Picture*> pictures;
        VariantCycle variantIndex;
        bool categoryUsed = false;
    };

    void fun_manage_vocal() const;
    void fun_manage_display();

    Node& screen;
    std::array<Category, kCategoryCount> categories;
    int currentCategory = 0;
};

}  // namespace zv
