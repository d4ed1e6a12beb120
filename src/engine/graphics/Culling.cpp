#include "engine/graphics/Culling.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/graphics/Texture.hpp"

namespace zv {
namespace {

constexpr int kCell = 32;
/// Below this many pixels a quad costs less to draw than to cut up.
constexpr float kSmallArea = 96 * 96;

/// Walks the quads from the top down over a grid of the target, noting the cells that are hidden by then.
class Culler {
public:
    Culler(int width, int height)
        : target(Rect::between({0, 0}, {width, height})),
          columns((width + kCell - 1) / kCell),
          rows((height + kCell - 1) / kCell),
          hidden(static_cast<std::size_t>(columns) * rows, false) {}

    void add(const Quad& quad) {
        if (quad.isUpright() && quad.reach.width * quad.reach.height > kSmallArea) {
            cutUp(quad);
        } else if (!isHidden(quad.reach)) {
            pieces.push_back({&quad, quad.reach, false});
        }
    }

    bool hidesAll() const {
        return std::ranges::all_of(hidden, [](char cell) { return cell != 0; });
    }

    std::vector<Piece> pieces;

private:
    enum class Fill { None, Blended, Solid };

    struct Cells {
        int firstColumn, endColumn, firstRow, endRow;
    };

    Cells cellsOf(const Rect& area) const {
        // Quads reach only into the target, but the grid is kept to whatever the arithmetic gives.
        const auto toGrid = [](float cell, int count) {
            return std::isnan(cell) ? 0 : static_cast<int>(std::clamp(cell, 0.f, static_cast<float>(count)));
        };
        return {toGrid(area.x / kCell, columns), toGrid(std::ceil(area.right() / kCell), columns),
                toGrid(area.y / kCell, rows), toGrid(std::ceil(area.top() / kCell), rows)};
    }

    static Rect span(int firstColumn, int endColumn, int row) {
        return Rect::between({firstColumn * kCell, row * kCell}, {endColumn * kCell, (row + 1) * kCell});
    }

    bool isHidden(const Rect& area) const {
        const Cells cells = cellsOf(area);
        for (int row = cells.firstRow; row < cells.endRow; ++row) {
            for (int column = cells.firstColumn; column < cells.endColumn; ++column) {
                if (!hidden[row * columns + column]) return false;
            }
        }
        return true;
    }

    /// What a column or a row of the grid holds of the quad being cut up. An upright quad's texels along one axis
    /// follow from the pixels along that axis alone, so a cell's part of the quad is where its column's and its
    /// row's meet.
    struct Line {
        /// The texture's coverage cells under the quad's part, half a texel wider each way for filtering.
        Coverage::Span texels;
        /// Whether the quad's part takes in the whole breadth of the line.
        bool whole;
    };

    struct Part {
        Rect texels;
        bool wide, high;
    };

    Part partOf(const Quad& quad, int column, int row) const {
        const Rect cell = span(column, column + 1, row).overlap(target);
        const Rect part = cell.overlap(quad.reach);
        const Point from = quad.texelAt(part.origin());
        const Point to = quad.texelAt(part.origin() + part.size());
        // Filtering reaches half a texel further.
        return {Rect::between(glm::min(from, to) - 0.5f, glm::max(from, to) + 0.5f), part.width > cell.width - 0.25f,
                part.height > cell.height - 0.25f};
    }

    void measureLines(const Quad& quad, const Cells& cells) {
        const Coverage& coverage = quad.paint.texture->coverage();
        columnLines.clear();
        rowLines.clear();
        for (int column = cells.firstColumn; column < cells.endColumn; ++column) {
            const Part part = partOf(quad, column, cells.firstRow);
            columnLines.push_back({coverage.columnsUnder(part.texels), part.wide});
        }
        for (int row = cells.firstRow; row < cells.endRow; ++row) {
            const Part part = partOf(quad, cells.firstColumn, row);
            rowLines.push_back({coverage.rowsUnder(part.texels), part.high});
        }
    }

    Fill claimCell(const Quad& quad, int column, int row, const Line& across, const Line& up) {
        if (hidden[row * columns + column]) return Fill::None;
        const auto kind = quad.paint.texture->coverage().of(across.texels, up.texels);
        if (kind == Coverage::Clear && clearChangesNothing) return Fill::None;
        if (kind != Coverage::Solid || !solidHides) return Fill::Blended;
        if (across.whole && up.whole) hidden[row * columns + column] = true;
        return Fill::Solid;
    }

    void cutUp(const Quad& quad) {
        const std::size_t firstPiece = pieces.size();
        const Cells cells = cellsOf(quad.reach);
        measureLines(quad, cells);
        clearChangesNothing = quad.clearChangesNothing();
        solidHides = quad.solidHides();
        for (int row = cells.firstRow; row < cells.endRow; ++row) {
            int runStart = cells.firstColumn;
            Fill run = Fill::None;
            for (int column = cells.firstColumn; column <= cells.endColumn; ++column) {
                const Fill fill = column < cells.endColumn
                                      ? claimCell(quad, column, row, columnLines[column - cells.firstColumn],
                                                  rowLines[row - cells.firstRow])
                                      : Fill::None;
                if (fill == run) continue;
                if (run != Fill::None) {
                    append({&quad, span(runStart, column, row).overlap(quad.reach), run == Fill::Solid}, firstPiece);
                }
                runStart = column;
                run = fill;
            }
        }
        if (clearChangesNothing) {
            const auto ours = pieces.begin() + static_cast<std::ptrdiff_t>(firstPiece);
            for (auto piece = ours; piece != pieces.end(); ++piece) {
                if (!piece->solid) trim(*piece);
            }
            pieces.erase(std::remove_if(ours, pieces.end(), [](const Piece& piece) { return !piece.area.hasArea(); }),
                         pieces.end());
        }
        std::stable_partition(pieces.begin() + static_cast<std::ptrdiff_t>(firstPiece), pieces.end(),
                              [](const Piece& piece) { return piece.solid; });
    }

    /// Keeps a blended run to where its texture is not clear, which is often well inside its cells.
    static void trim(Piece& piece) {
        const Quad& quad = *piece.quad;
        const Texture& texture = *quad.paint.texture;
        const Point from = quad.texelAt(piece.area.origin());
        const Point to = quad.texelAt(piece.area.origin() + piece.area.size());
        // Filtering reaches half a texel; from a smaller mipmap, whose texels each take in several, further.
        const Point perPixel = glm::abs(to - from) / piece.area.size();
        const Point reach = texture.hasMipmaps() ? 0.5f + 2.5f * glm::max(perPixel, 1.f) : Point(0.5f);
        const Rect texels = Rect::between(glm::min(from, to) - reach, glm::max(from, to) + reach);
        const Coverage& coverage = texture.coverage();
        const Rect shown = coverage.bounds(coverage.columnsUnder(texels), coverage.rowsUnder(texels));
        if (!shown.hasArea()) {
            piece.area = {};
            return;
        }
        // Beyond its edges a texture repeats its outermost texels, so at an edge it shows as far as it is drawn.
        const Point far(1e6f);
        const Point end(texture.width(), texture.height());
        const Point first = glm::mix(shown.origin() - reach, -far, glm::lessThanEqual(shown.origin(), Point(0)));
        const Point last = glm::mix(shown.origin() + shown.size() + reach, end + far,
                                    glm::greaterThanEqual(shown.origin() + shown.size(), end));
        const Point low = quad.pixelAt(first);
        const Point high = quad.pixelAt(last);
        piece.area = Rect::between(glm::floor(glm::min(low, high)), glm::ceil(glm::max(low, high))).overlap(piece.area);
    }

    /// Adds a run of cells, joining it to the same run of the row below.
    void append(const Piece& run, std::size_t firstPiece) {
        for (std::size_t index = firstPiece; index < pieces.size(); ++index) {
            Piece& below = pieces[index];
            if (below.solid == run.solid && below.area.x == run.area.x && below.area.width == run.area.width &&
                std::abs(below.area.top() - run.area.y) < 0.01f) {
                below.area.height = run.area.top() - below.area.y;
                return;
            }
        }
        pieces.push_back(run);
    }

    Rect target;
    int columns, rows;
    std::vector<char> hidden;
    // Of the quad being cut up.
    std::vector<Line> columnLines, rowLines;
    bool clearChangesNothing = false, solidHides = false;
};

}  // namespace

std::vector<Piece> visiblePieces(const std::vector<Quad>& quads, int targetWidth, int targetHeight,
                                 bool* coversTarget) {
    Culler culler(targetWidth, targetHeight);
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) culler.add(*quad);
    if (coversTarget) *coversTarget = culler.hidesAll();
    std::ranges::reverse(culler.pieces);
    return std::move(culler.pieces);
}

}  // namespace zv
