#pragma once

#include <array>
#include <vector>

#include "engine/scene/Picture.hpp"

namespace zv {

/// The five petals on the leg spa's plate. Each one that is carried to the tub becomes two on the water.
/// Points are in the layer's space.
class RosePetals {
public:
    explicit RosePetals(Node& layer);

    /// Lifts the petal at the point, and marks where its two will float. False if there is none.
    bool take(Point point);
    void carryTo(Point point) { dragPicture->setPosition(point); }
    void putInTub();
    void putBack();
    bool areAllInTub() const;

private:
    static constexpr std::size_t kPerPetal = 2;

    Picture* tubPetal(std::size_t ring) const { return tubPetals[kPerPetal * chosenPetal + ring]; }
    void emptyHand();

    Picture* plate;
    std::vector<Picture*> platePetals;
    std::vector<Picture*> tubPetals;
    std::array<Picture*, kPerPetal> targetRings{};
    Picture* dragPicture;
    std::size_t chosenPetal = 0;
};

}  // namespace zv
