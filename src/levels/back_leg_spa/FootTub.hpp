#pragma once

#include "engine/scene/ProgressBar.hpp"

namespace zv {

/// The water of the leg spa's tub, and the bride with her feet in it. It starts empty.
class FootTub : public Node {
public:
    FootTub();

    /// Whether a shower held at the point pours into the tub.
    static bool isUnder(Point shower);
    /// Whether a petal carried to the point is over the water.
    bool takesPetalAt(Point point) const { return dropZone->contains(point); }

    /// Raises the water by a hundredth of the tub.
    void pour() { fillTo(waterBar->percent() + 1); }
    void fillUp() { fillTo(kFull); }
    bool isFull() const { return waterBar->percent() == kFull; }

private:
    static constexpr float kFull = 100;

    void fillTo(float percent);

    ProgressBar* waterBar;
    Picture* dryFeet;
    Picture* wetFeet;
    Picture* ripples;
    Picture* dropZone;
};

}  // namespace zv
