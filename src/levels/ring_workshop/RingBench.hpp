#pragma once

#include <span>
#include <vector>

#include "engine/scene/Picture.hpp"
#include "levels/common/ViewZoom.hpp"

namespace zv {

/// The workshop's room with the boxed ring and its flaws. All of it zooms together, as children of `ringView`.
class RingBench {
public:
    enum class Flaw { Stain, Dent, Crack };

    void build(Node* layer);

    std::span<Picture* const> flaws(Flaw kind) const;
    /// The box, the ring and the flaws, which slide in from the right.
    std::vector<Node*> arrivals() const;

    void ZoomIn(Point zoomPoint, float scale) { ViewZoom::ZoomIn(*ringView, zoomPoint, scale); }
    void ZoomOut() { ViewZoom::ZoomOut(*ringView); }

    Picture* ringView = nullptr;
    Picture* backdrop = nullptr;
    Picture* ringPicture = nullptr;
    /// Unseen until the setter has been used, as the stars are until the spray has.
    Picture* ringStone = nullptr;
    std::vector<Picture*> stars;
    /// Invisible. Its box is what the tool in hand reaches.
    Picture* dropProbe = nullptr;

private:
    void createMainRingView();

    Picture* ringBox = nullptr;
    std::vector<Picture*> injuries;
};

}  // namespace zv
