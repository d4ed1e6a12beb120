#pragma once

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/graphics/DrawKind.hpp"
#include "engine/graphics/Image.hpp"
#include "engine/graphics/Quad.hpp"

namespace zv {

class RenderTarget;
struct Piece;

/// Queues quads for one target at a time, and draws what can be seen of them in batches. The queue is
/// executed whenever its result is needed, so callers may think of drawing as immediate.
class Renderer {
public:
    Renderer();

    void drawInto(const std::shared_ptr<RenderTarget>& newTarget);
    /// `colour` is premultiplied. The window is cleared when the queue is executed, and not at all when what is
    /// drawn over it hides every pixel.
    void clear(Rgba colour);
    /// Draws the area `texels` of the paint's texture over `box`, the area's first row at the top. A
    /// negative width or height of the area mirrors it.
    void draw(const Transform& transform, const Rect& box, const Rect& texels, Paint paint);
    void fill(const Transform& transform, const Rect& box, Rgba colour);
    /// Lets `drawContent` show only where what `drawStencil` draws has more alpha than the threshold.
    void drawClipped(float alphaThreshold, const std::function<void()>& drawStencil,
                     const std::function<void()>& drawContent);

    /// Executes the queue.
    void flush();
    /// Executes the queue, and has the graphics library start on it rather than wait for the next frame.
    void submit();
    /// Executes the queue if it depends on a texture that is about to change.
    void finishWith(const Texture& texture);
    Image read(const RenderTarget& source);
    /// Makes the coverage of a canvas follow what has been drawn into it.
    void measure(RenderTarget& canvas);

    /// Draws a few pixels of each kind, out of sight, so that drawing it later takes no longer than usual.
    /// A kind with a program of its own is left out.
    void prepare(std::span<const DrawKind> kinds);
    /// The kinds drawn so far that were not prepared.
    const std::set<DrawKind>& unpreparedKinds() const { return unprepared; }

private:
    struct Vertex {
        Point position, texCoord;
        Rgba tint;
    };

    void addVertices(const Piece& piece);
    DrawKind kindOf(const Piece& piece) const;
    void drawBatch(const Piece& first);
    void drawVertices();
    /// Binds the target for drawing, once the drawing before is done where the target or that drawing is a
    /// canvas.
    void beginDrawing();
    /// Clears the bound target.
    void clearNow(Rgba colour);
    /// Where a veil lies right over another, as a popup's over its screen's, draws one veil of their sum.
    void mergeVeils(std::vector<Piece>& pieces);

    /// A large picture that stays where it is from one frame to the next, drawn once, filtered, into a canvas of
    /// the window's pixels that it covers. The copy then stands in for it, drawn texel for pixel: a software
    /// renderer spends more of a pixel's time filtering than on anything else.
    struct StillCopy {
        std::weak_ptr<Texture> source;
        unsigned sourceChanges;
        Transform place;
        Point texelLow, texelHigh;
        Rect reach;
        std::shared_ptr<RenderTarget> pixels;
        /// Drawn in the picture's stead once `pixels` holds it.
        std::optional<Quad> standIn;
        /// The frames in which the picture was first seen as it is, and last seen.
        int since, lastSeen;
    };
    /// Has the window's pieces of still pictures drawn from their copies, making the copies of those that have
    /// stayed for a frame.
    void useStillCopies(std::vector<Piece>& pieces);
    StillCopy& stillCopyOf(const Quad& quad);
    void makeCopy(StillCopy& copy, const Quad& quad);

    std::shared_ptr<RenderTarget> target;
    std::shared_ptr<Texture> white;
    std::vector<Quad> queue;
    /// Quads that stand in for veils merged in the flush.
    std::deque<Quad> mergedVeils;
    std::vector<Vertex> vertices;
    std::optional<Rgba> pendingClear;
    bool canvasDrawnSinceWindow = false;
    StencilUse stencil;
    /// The pixels that the open clips leave.
    Rect limit;
    std::set<DrawKind> prepared, unprepared;
    std::list<StillCopy> stillCopies;
    /// The window's frames so far.
    int frames = 0;
};

Renderer& renderer();

}  // namespace zv
