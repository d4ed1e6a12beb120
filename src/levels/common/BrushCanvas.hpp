#pragma once

#include "engine/scene/OffscreenCanvas.hpp"

namespace zv {

/// Where the dabs of one finger move lie: one unit apart, on the line from a point towards another.
struct Stroke {
    std::vector<Point> dabs;

    /// As many dabs as the move is whole units long, the first on `from`. A move of 1 or less has none.
    static Stroke towards(Point from, Point to);
    /// One dab more, in order towards `end`, and the last on `end`. A move of no length has that one.
    static Stroke endingAt(Point start, Point end);
};

/// A window-sized canvas at the window's centre, so that its pixels are the points of its parent.
class BrushCanvas : public OffscreenCanvas {
public:
    BrushCanvas();

    /// Draws the brush, with its own scale, colour and blend, on each dab of the stroke. The brush need not
    /// be anybody's child, and is left on the last dab.
    void lay(Node& brush, const Stroke& stroke, Point offset = {0, 0});
    void dab(Node& brush, Point point);
};

}  // namespace zv
