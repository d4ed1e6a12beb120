#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Colour.hpp"
#include "engine/core/Geometry.hpp"

namespace zv {

/// A coarse map of where a texture is clear and where it is solid. Software rendering is bound by
/// pixels, and this is how the renderer knows which ones it need not touch. Areas are in texels.
class Coverage {
public:
    /// Bits, so that the kind of an area is the union of its cells' kinds.
    enum Kind : std::uint8_t { Clear = 1, Solid = 2, Mixed = Clear | Solid };

    /// The first and last of a row or column of cells.
    struct Span {
        int first, last;
    };

    /// The side of a cell, in texels.
    static constexpr int kCell = 16;

    Coverage(int textureWidth, int textureHeight, Kind kind);

    Kind of(const Rect& area) const;
    /// The same for the cells that `columnsUnder` and `rowsUnder` gave, for a caller that asks of many areas
    /// that share their columns or their rows.
    Kind of(Span columnSpan, Span rowSpan) const;
    Span columnsUnder(const Rect& area) const;
    Span rowsUnder(const Rect& area) const;
    /// The box round everything that is not clear.
    Rect bounds() const;
    /// The same within the cells that `columnsUnder` and `rowsUnder` gave; it has no area where all are clear.
    Rect bounds(Span columnSpan, Span rowSpan) const;

    void fill(Kind kind);
    /// Looks at the texture's pixels in `area` afresh.
    void measure(const Rgba* pixels, const Rect& area);
    /// Looks at row `y` of the texture's pixels as it is decoded. The rows of a band of cells come in order, the
    /// band's first row first.
    void measureRow(const Rgba* row, int y);
    /// Notes that some of `area` may have become `kind`.
    void add(const Rect& area, Kind kind);
    /// Notes that all of `area` is solid now.
    void cover(const Rect& area);

    bool operator==(const Coverage&) const = default;

private:
    /// The cell under `texel` along an axis of `count` cells, or `unknown` where the texel is not a number.
    static int cellAt(float texel, int count, int unknown);
    template <class Visit>
    void forEachCell(const Rect& area, Visit visit) const;
    Rect cellArea(int column, int row) const;

    int width, height, columns, rows;
    std::vector<std::uint8_t> cells;
};

}  // namespace zv
