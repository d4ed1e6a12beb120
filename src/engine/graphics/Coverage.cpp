/*
 * Keeps one byte of Clear and Solid bits for each square of texels, row by row, and describes an
 * area by combining the bytes under it. Areas are first turned into inclusive spans of cells
 * clamped to the grid, which queries and updates then walk. Measuring reads pixels and replaces
 * what a cell held, while add and cover see no pixels and so only add bits, save where cover takes
 * in a whole cell.
 */
#include "engine/graphics/Coverage.hpp"

#include <algorithm>
#include <cmath>

namespace zv {

// Rounds up, so a texture 40 texels wide has (40 + 15) / 16 = 3 columns. The counts read width and
// height, which must stay declared before them.
Coverage::Coverage(int textureWidth, int textureHeight, Kind kind)
    : width(textureWidth),
      height(textureHeight),
      columns((width + kCell - 1) / kCell),
      rows((height + kCell - 1) / kCell),
      cells(static_cast<std::size_t>(columns) * rows, kind) {}

// Clamps before the cast, since converting a float beyond the range of int is undefined. Among 4
// cells, texel 40 gives 2.5 and so cell 2, while texel 100 gives 6.25 and is held to 3.
int Coverage::cellAt(float texel, int count, int unknown) {
    // Beyond its edges a texture repeats its outermost texels; an edge that is not a number takes in the whole
    // texture.
    return std::isnan(texel) ? unknown : static_cast<int>(std::clamp(texel / kCell, 0.f, count - 1.f));
}

Coverage::Span Coverage::columnsUnder(const Rect& area) const {
    const int first = cellAt(area.x, columns, 0);
    // The right edge is exclusive: an area from 0 to 32 ends at 31.99, in cell 1. An area without
    // width still gets one cell.
    return {first, std::max(first, cellAt(area.right() - 0.01f, columns, columns - 1))};
}

Coverage::Span Coverage::rowsUnder(const Rect& area) const {
    const int first = cellAt(area.y, rows, 0);
    return {first, std::max(first, cellAt(area.top() - 0.01f, rows, rows - 1))};
}

template <class Visit>
void Coverage::forEachCell(const Rect& area, Visit visit) const {
    const Span columnSpan = columnsUnder(area);
    const Span rowSpan = rowsUnder(area);
    for (int row = rowSpan.first; row <= rowSpan.last; ++row) {
        for (int column = columnSpan.first; column <= columnSpan.last; ++column)
            visit(column, row, row * columns + column);
    }
}

Rect Coverage::cellArea(int column, int row) const {
    // The last column may be cut short: at a width of 40, column 2 spans 32 to 40, not 48.
    return Rect::between({column * kCell, row * kCell},
                         {std::min(width, (column + 1) * kCell), std::min(height, (row + 1) * kCell)});
}

Coverage::Kind Coverage::of(const Rect& area) const {
    return of(columnsUnder(area), rowsUnder(area));
}

Coverage::Kind Coverage::of(Span columnSpan, Span rowSpan) const {
    int kind = 0;
    for (int row = rowSpan.first; row <= rowSpan.last; ++row) {
        const std::uint8_t* cell = cells.data() + static_cast<std::size_t>(row) * columns;
        for (int column = columnSpan.first; column <= columnSpan.last; ++column) kind |= cell[column];
    }
    return static_cast<Kind>(kind);
}

Rect Coverage::bounds() const {
    return bounds({0, columns - 1}, {0, rows - 1});
}

Rect Coverage::bounds(Span columnSpan, Span rowSpan) const {
    // Starts inside out, so the first cell found sets both ends, and a span still reversed
    // afterwards means none was found.
    Span across{columnSpan.last + 1, columnSpan.first - 1};
    Span up{rowSpan.last + 1, rowSpan.first - 1};
    for (int row = rowSpan.first; row <= rowSpan.last; ++row) {
        const std::uint8_t* cell = cells.data() + static_cast<std::size_t>(row) * columns;
        for (int column = columnSpan.first; column <= columnSpan.last; ++column) {
            if (cell[column] == Clear) continue;
            across = {std::min(across.first, column), std::max(across.last, column)};
            up = {std::min(up.first, row), std::max(up.last, row)};
        }
    }
    if (across.first > across.last) return {};
    return cellArea(across.first, up.first).united(cellArea(across.last, up.last));
}

void Coverage::fill(Kind kind) {
    std::ranges::fill(cells, kind);
}

void Coverage::measure(const Rgba* pixels, const Rect& area) {
    // Reads whole cells even where the area covers only part of them, because each byte is
    // replaced outright.
    forEachCell(area, [&](int column, int row, int index) {
        const int endX = std::min(width, (column + 1) * kCell);
        const int endY = std::min(height, (row + 1) * kCell);
        int any = 0;
        int all = 255;
        for (int y = row * kCell; y < endY; ++y) {
            for (int x = column * kCell; x < endX; ++x) {
                any |= pixels[y * width + x].a;
                all &= pixels[y * width + x].a;
            }
        }
        // A texel of alpha 128 sets both bits by itself, as it is neither 0 nor 255.
        cells[index] = (any != 0 ? Solid : 0) | (all != 255 ? Clear : 0);
    });
}

void Coverage::measureRow(const Rgba* row, int y) {
    std::uint8_t* band = cells.data() + static_cast<std::size_t>(y / kCell) * columns;
    // Row 16 replaces what its band held, and rows 17 to 31 only add bits to that.
    const bool bandStarts = y % kCell == 0;
    for (int column = 0; column < columns; ++column) {
        const int endX = std::min(width, (column + 1) * kCell);
        int any = 0;
        int all = 255;
        for (int x = column * kCell; x < endX; ++x) {
            any |= row[x].a;
            all &= row[x].a;
        }
        const int kind = (any != 0 ? Solid : 0) | (all != 255 ? Clear : 0);
        band[column] = static_cast<std::uint8_t>(bandStarts ? kind : band[column] | kind);
    }
}

void Coverage::add(const Rect& area, Kind kind) {
    forEachCell(area, [&](int, int, int index) { cells[index] |= kind; });
}

void Coverage::cover(const Rect& area) {
    forEachCell(area, [&](int column, int row, int index) {
        const Rect cell = cellArea(column, row);
        // Both rectangles are upright, so two opposite corners settle it.
        const bool whole = area.contains(cell.origin()) && area.contains({cell.right(), cell.top()});
        // A partly covered cell keeps its Clear bit, since texels outside the area may still be
        // clear.
        cells[index] = whole ? Solid : cells[index] | Solid;
    });
}

}  // namespace zv
