/*
 * Holds a fixed table of drawing states and hands it out as one list. Each row is a full
 * combination of shader, blending, stencil role, clipping, texture sampling, target and size
 * flags, so two rows that differ in a single flag are two separate kinds. The rows keep some
 * patterns: AlphaTest is the one shader that opens or closes the stencil, and each of its Open
 * rows has a Close row with the same other columns. Clipped rows draw to the window or to a canvas
 * with a stencil, never to a plain canvas. Rows without blending carry the normal blend.
 */
#include "shell/DrawKinds.hpp"

namespace zv {
namespace {

using K = DrawKind;
using S = StencilUse;

// shader, blended, blend, stencil role, clipped, filtered, mipmapped, target, power-of-two wide, and high
constexpr DrawKind kKinds[] = {
    {K::Flat, false, blend::kNormal, S::Draw, false, true, false, K::Window, true, true},
    {K::Flat, true, blend::kNormal, S::Draw, false, false, false, K::Window, false, false},
    {K::Flat, true, blend::kNormal, S::Draw, false, false, false, K::Window, true, true},
    {K::Flat, true, blend::kNormal, S::Draw, false, true, false, K::Window, false, false},
    {K::Flat, true, blend::kNormal, S::Draw, false, true, false, K::Window, true, true},
    {K::Flat, true, blend::kNormal, S::Draw, false, false, false, K::Canvas, false, false},
    {K::Plain, false, blend::kNormal, S::Draw, false, false, false, K::Window, false, false},
    {K::Plain, false, blend::kNormal, S::Draw, false, false, false, K::Window, true, false},
    {K::Plain, false, blend::kNormal, S::Draw, false, true, false, K::Window, false, false},
    {K::Plain, false, blend::kNormal, S::Draw, false, true, false, K::Window, false, true},
    {K::Plain, false, blend::kNormal, S::Draw, false, true, false, K::Window, true, false},
    {K::Plain, false, blend::kNormal, S::Draw, false, true, true, K::Window, true, false},
    {K::Plain, true, blend::kKeepShape, S::Draw, false, true, false, K::Window, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, false, false, false, K::Window, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, false, false, false, K::Window, false, true},
    {K::Plain, true, blend::kNormal, S::Draw, false, false, false, K::Window, true, false},
    {K::Plain, true, blend::kNormal, S::Draw, false, true, false, K::Window, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, false, true, false, K::Window, false, true},
    {K::Plain, true, blend::kNormal, S::Draw, false, true, false, K::Window, true, false},
    {K::Plain, true, blend::kNormal, S::Draw, false, true, false, K::Window, true, true},
    {K::Plain, true, blend::kNormal, S::Draw, false, true, true, K::Window, true, false},
    {K::Plain, true, blend::kNormal, S::Draw, true, false, false, K::Window, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, true, false, false, K::Window, true, false},
    {K::Plain, true, blend::kNormal, S::Draw, true, true, false, K::Window, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, true, true, false, K::Window, true, false},
    {K::Plain, false, blend::kNormal, S::Draw, false, false, false, K::Canvas, false, false},
    {K::Plain, false, blend::kNormal, S::Draw, false, false, false, K::Canvas, true, false},
    {K::Plain, false, blend::kNormal, S::Draw, false, true, false, K::Canvas, false, false},
    {K::Plain, false, blend::kNormal, S::Draw, false, true, false, K::Canvas, false, true},
    {K::Plain, false, blend::kNormal, S::Draw, false, true, false, K::Canvas, true, false},
    {K::Plain, true, blend::kCutOut, S::Draw, false, false, false, K::Canvas, false, false},
    {K::Plain, true, blend::kCutOut, S::Draw, false, true, false, K::Canvas, false, false},
    {K::Plain, true, blend::kEraseBox, S::Draw, false, true, false, K::Canvas, false, false},
    {K::Plain, true, blend::kEraseShape, S::Draw, false, false, false, K::Canvas, false, false},
    {K::Plain, true, blend::kEraseShape, S::Draw, false, true, false, K::Canvas, false, false},
    {K::Plain, true, blend::kKeepShape, S::Draw, false, false, false, K::Canvas, false, false},
    {K::Plain, true, blend::kKeepShape, S::Draw, false, true, false, K::Canvas, false, false},
    {K::Plain, true, blend::kMultiply, S::Draw, false, false, false, K::Canvas, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, false, false, false, K::Canvas, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, false, false, false, K::Canvas, false, true},
    {K::Plain, true, blend::kNormal, S::Draw, false, false, false, K::Canvas, true, false},
    {K::Plain, true, blend::kNormal, S::Draw, false, true, false, K::Canvas, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, false, true, false, K::Canvas, true, false},
    {K::Plain, false, blend::kNormal, S::Draw, false, false, false, K::CanvasWithStencil, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, false, false, false, K::CanvasWithStencil, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, true, false, false, K::CanvasWithStencil, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, true, true, false, K::CanvasWithStencil, false, false},
    {K::Plain, true, blend::kNormal, S::Draw, true, true, false, K::CanvasWithStencil, true, false},
    {K::Tinted, false, blend::kNormal, S::Draw, false, false, false, K::Window, false, false},
    {K::Tinted, false, blend::kNormal, S::Draw, false, true, false, K::Window, false, false},
    {K::Tinted, true, blend::kNormal, S::Draw, false, false, false, K::Window, false, false},
    {K::Tinted, true, blend::kNormal, S::Draw, false, true, false, K::Window, false, false},
    {K::Tinted, true, blend::kNormal, S::Draw, false, true, false, K::Window, false, true},
    {K::Tinted, true, blend::kNormal, S::Draw, false, true, false, K::Window, true, false},
    {K::Tinted, true, blend::kNormal, S::Draw, false, true, false, K::Window, true, true},
    {K::Tinted, true, blend::kNormal, S::Draw, true, false, false, K::Window, false, false},
    {K::Tinted, true, blend::kNormal, S::Draw, true, true, false, K::Window, false, false},
    {K::Tinted, false, blend::kNormal, S::Draw, false, false, false, K::Canvas, false, false},
    {K::Tinted, true, blend::kNormal, S::Draw, false, false, false, K::Canvas, false, false},
    {K::Tinted, true, blend::kNormal, S::Draw, false, true, false, K::Canvas, false, false},
    {K::Tinted, false, blend::kNormal, S::Draw, false, false, false, K::CanvasWithStencil, false, false},
    {K::Tinted, true, blend::kNormal, S::Draw, false, false, false, K::CanvasWithStencil, false, false},
    {K::StraightAlpha, false, blend::kNormal, S::Draw, false, false, false, K::Window, false, false},
    {K::StraightAlpha, true, blend::kNormal, S::Draw, false, false, false, K::Window, false, false},
    {K::StraightAlpha, false, blend::kNormal, S::Draw, false, false, false, K::Canvas, false, false},
    {K::StraightAlpha, true, blend::kNormal, S::Draw, false, false, false, K::Canvas, false, false},
    {K::StraightAlpha, true, blend::kNormal, S::Draw, true, false, false, K::Window, false, false},
    {K::StraightAlpha, true, blend::kNormal, S::Draw, true, false, false, K::CanvasWithStencil, false, false},
    {K::AlphaTest, true, blend::kNormal, S::Open, true, false, false, K::Window, false, false},
    {K::AlphaTest, true, blend::kNormal, S::Open, true, false, false, K::Window, true, false},
    {K::AlphaTest, true, blend::kNormal, S::Open, true, true, false, K::Window, false, false},
    {K::AlphaTest, true, blend::kNormal, S::Close, true, false, false, K::Window, false, false},
    {K::AlphaTest, true, blend::kNormal, S::Close, true, false, false, K::Window, true, false},
    {K::AlphaTest, true, blend::kNormal, S::Close, true, true, false, K::Window, false, false},
    {K::AlphaTest, true, blend::kNormal, S::Open, true, false, false, K::CanvasWithStencil, false, false},
    {K::AlphaTest, true, blend::kNormal, S::Close, true, false, false, K::CanvasWithStencil, false, false},
};

}  // namespace

// The span points straight at the constant table, so nothing is copied, it stays valid for the
// whole run, and its length follows the rows by itself. The rows are filled by position, and the
// compiler will not notice two flags that have changed places. Read a new row against the column
// list: `true, blend::kNormal, S::Draw, false, true, true, K::Window, true, false` after K::Plain
// is blended normally, not clipped, filtered, mipmapped, drawn to the window, and a power of two
// in width but not in height.
std::span<const DrawKind> gameDrawKinds() {
    return kKinds;
}

}  // namespace zv
