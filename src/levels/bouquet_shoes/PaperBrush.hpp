#pragma once

#include "levels/common/BrushCanvas.hpp"

namespace zv {

/// The paper painter's brush: one of twelve plain colours, or a rainbow whose colour changes along the stroke.
class PaperBrush {
public:
    /// The brush item that is the rainbow; items 1 to 12 are plain.
    static constexpr int kRainbow = 0;

    PaperBrush();

    void choose(int item);
    /// Paints one move of the finger.
    void stroke(BrushCanvas& canvas, Point from, Point to);

private:
    Colour nextRainbowColour(std::size_t dabsLeft);

    Picture dab;
    bool isRainbow = true;
    Colour brushColour = kBlack;
    int rampIndex = 0;
};

}  // namespace zv
