#include "engine/graphics/Renderer.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <map>
#include <utility>

#include "engine/graphics/Culling.hpp"
#include "engine/graphics/Program.hpp"
#include "engine/graphics/RenderTarget.hpp"

namespace zv {
namespace {

constexpr Rgba kUntinted{255, 255, 255, 255};

constexpr const char* kFlat = "uniform vec4 u_colour; void main() { gl_FragColor = u_colour * v_tint; }";
constexpr const char* kPlain = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }";
constexpr const char* kTinted = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_tint; }";
constexpr const char* kStraightAlpha = R"(
    void main() {
        vec4 texel = texture2D(u_texture, v_texCoord);
        gl_FragColor = vec4(texel.rgb * texel.a, texel.a) * v_tint;
    })";
constexpr const char* kAlphaTest = R"(
    uniform float u_threshold;
    void main() {
        if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
        gl_FragColor = vec4(0.0);
    })";

GLenum toGl(BlendFactor factor) {
    constexpr std::array<GLenum, 9> kFactors{GL_ZERO,      GL_ONE,
                                             GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                             GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                             GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                             GL_DST_COLOR};
    return kFactors[static_cast<std::size_t>(factor)];
}

void setEnabled(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

DrawKind::Shader shaderFor(const Paint& paint, const StencilUse& stencil) {
    if (stencil.role != StencilUse::Draw) return DrawKind::AlphaTest;
    if (paint.shading) return DrawKind::Own;
    // The veils behind popups fill the window, and reading a texture is most of the cost of a pixel.
    if (paint.texture->flatColour()) return DrawKind::Flat;
    if (!paint.texture->isPremultiplied()) return DrawKind::StraightAlpha;
    return paint.tint == kUntinted ? DrawKind::Plain : DrawKind::Tinted;
}

/// The uniforms are those of the quad, if there is one.
void useProgram(DrawKind::Shader shader, const Quad* quad) {
    switch (shader) {
        case DrawKind::AlphaTest: {
            const Program& program = *programCache().get("alpha test", kAlphaTest);
            program.use();
            program.setUniform("u_threshold", quad ? quad->stencil.alphaThreshold : 0.f);
            break;
        }
        case DrawKind::Own:
            quad->paint.shading->program->use();
            quad->paint.shading->setUniforms(*quad->paint.shading->program);
            break;
        case DrawKind::Flat: {
            const Program& program = *programCache().get("flat", kFlat);
            program.use();
            program.setUniform("u_colour", quad ? *quad->paint.texture->flatColour() : kUntinted);
            break;
        }
        case DrawKind::StraightAlpha: programCache().get("straight alpha", kStraightAlpha)->use(); break;
        case DrawKind::Plain: programCache().get("plain", kPlain)->use(); break;
        case DrawKind::Tinted: programCache().get("tinted", kTinted)->use(); break;
    }
}

void applyStencil(StencilUse::Role role, bool clipped, int depth) {
    const bool drawing = role == StencilUse::Draw;
    setEnabled(GL_STENCIL_TEST, clipped);
    glColorMask(drawing, drawing, drawing, drawing);
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, drawing ? GL_KEEP : role == StencilUse::Open ? GL_INCR : GL_DECR);
}

void applyStencil(const StencilUse& stencil) {
    applyStencil(stencil.role, stencil != StencilUse{}, stencil.depth);
}

/// Sets all that the kind decides, but for the program, with the texture bound.
void applyKind(const DrawKind& kind, const Texture& texture) {
    setEnabled(GL_BLEND, kind.blended);
    glBlendFunc(toGl(kind.blend.source), toGl(kind.blend.destination));
    glBindTexture(GL_TEXTURE_2D, texture.name());
    const GLint filter = kind.filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kind.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

bool isPowerOfTwo(int side) {
    return (side & (side - 1)) == 0;
}

bool shareBatch(const Piece& first, const Piece& second) {
    const Paint& a = first.quad->paint;
    const Paint& b = second.quad->paint;
    return first.solid == second.solid && first.quad->stencil == second.quad->stencil &&
           first.quad->filtered == second.quad->filtered && a.texture == b.texture && a.blend == b.blend &&
           a.shading == b.shading && (a.tint == kUntinted) == (b.tint == kUntinted);
}

bool isFinite(const Transform& transform) {
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (!std::isfinite(transform[column][row])) return false;
        }
    }
    return true;
}

bool isFinite(const Rect& area) {
    return std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) && std::isfinite(area.height);
}

/// Keeps a canvas's own coverage true without reading its pixels back.
void noteDrawn(Coverage& coverage, const Piece& piece) {
    const Blend pair = piece.quad->paint.blend;
    if (piece.quad->stencil.role != StencilUse::Draw) return;
    if (piece.solid) {
        coverage.cover(piece.area);
    } else if (pair == blend::kNormal || pair == blend::kAdd) {
        coverage.add(piece.area, Coverage::Solid);
    } else {
        coverage.add(piece.area, pair.source == BlendFactor::Zero ? Coverage::Clear : Coverage::Mixed);
    }
}

/// The pixels in which a stencil quad can open anything.
Rect stencilReach(const Quad& quad) {
    if (!quad.isUpright()) return quad.reach;
    const Rect texels = quad.paint.texture->coverage().bounds();
    const Point from = quad.pixelAt(texels.origin() - 1.f);
    const Point to = quad.pixelAt(texels.origin() + texels.size() + 1.f);
    return Rect::between(glm::min(from, to), glm::max(from, to)).overlap(quad.reach);
}

/// Closing a clip restores the stencil for the clips that follow it in the same flush. After the last clip nothing
/// reads the stencil, which the next flush that uses it clears first, so the quads that close it need not be drawn.
void dropClosesAfterLastClip(std::vector<Quad>& queue) {
    const auto readsStencil = [](const Quad& quad) {
        return quad.stencil != StencilUse{} && quad.stencil.role != StencilUse::Close;
    };
    const auto lastRead = std::ranges::find_if(queue.rbegin(), queue.rend(), readsStencil).base();
    queue.erase(
        std::remove_if(lastRead, queue.end(), [](const Quad& quad) { return quad.stencil.role == StencilUse::Close; }),
        queue.end());
}

/// A quad of one colour laid over what lies below, as the veils behind popups are.
bool isVeil(const Quad& quad) {
    return quad.paint.texture->flatColour() && !quad.paint.shading && quad.paint.blend == blend::kNormal &&
           quad.stencil == StencilUse{};
}

bool isSameArea(const Rect& one, const Rect& other) {
    return one.x == other.x && one.y == other.y && one.width == other.width && one.height == other.height;
}

/// Whether a quad is worth copying once it stays still: drawn filtered and plain over an eighth of the window or
/// more, and unclipped.
bool mayBeCopied(const Quad& quad, const Rect& window) {
    return quad.filtered && quad.isUpright() && quad.stencil == StencilUse{} &&
           shaderFor(quad.paint, quad.stencil) == DrawKind::Plain &&
           quad.reach.width * quad.reach.height * 8 >= window.width * window.height;
}

/// What a veil adds to each pixel, premultiplied and between 0 and 1.
glm::vec4 veilColour(const Quad& quad) {
    const Rgba texel = *quad.paint.texture->flatColour();
    const Rgba tint = quad.paint.tint;
    return glm::vec4(texel.r, texel.g, texel.b, texel.a) * glm::vec4(tint.r, tint.g, tint.b, tint.a) / (255.f * 255.f);
}

}  // namespace

Renderer::Renderer() = default;

void Renderer::drawInto(const std::shared_ptr<RenderTarget>& newTarget) {
    if (newTarget == target) return;
    flush();
    target = newTarget;
    limit = target->bounds();
}

void Renderer::clear(Rgba colour) {
    queue.clear();
    const auto& texture = target->texture();
    // Nothing reads the window's pixels but through the queue, so its clear can wait to see what covers it.
    if (!texture) {
        pendingClear = colour;
        // A frame begins: what was not drawn in the last one is no longer still.
        ++frames;
        stillCopies.remove_if(
            [&](const StillCopy& copy) { return copy.lastSeen < frames - 1 || copy.source.expired(); });
        return;
    }
    beginDrawing();
    clearNow(colour);
    texture->coverage().fill(colour.a == 255 ? Coverage::Solid : colour == Rgba{} ? Coverage::Clear : Coverage::Mixed);
}

void Renderer::beginDrawing() {
    // The software renderer counts a canvas as still being drawn into until it reuses the slot that drawing
    // took, and meanwhile every picture of that canvas waits for all drawn before it in the frame: a fifth of
    // each frame where a child has painted. It reuses the first free slot. So a canvas is drawn into once the
    // drawing before is done, which gives it that slot, and the window after it once it is done, so that the
    // window's drawing takes the slot over instead of stopping half-way to wait for the canvas.
    if (target->texture() || canvasDrawnSinceWindow) glFinish();
    canvasDrawnSinceWindow = target->texture() != nullptr;
    if (target->texture()) target->texture()->noteChanged();
    target->bind();
}

void Renderer::clearNow(Rgba colour) {
    glClearColor(colour.r / 255.f, colour.g / 255.f, colour.b / 255.f, colour.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::draw(const Transform& transform, const Rect& box, const Rect& texels, Paint paint) {
    // A canvas cannot be drawn into itself.
    if (!paint.texture || paint.texture == target->texture() || texels.width == 0 || texels.height == 0) return;
    const Transform place = transform * placement(box.origin(), 0, box.size());
    // A node placed or scaled beyond what a float holds shows nothing, and the culler's arithmetic needs
    // finite numbers. A reach that is not a number has no area either.
    if (!isFinite(place) || !isFinite(texels)) return;
    const Rect reach = transformed(place, Rect{0, 0, 1, 1}).overlap(limit);
    if (!reach.hasArea()) return;

    Quad quad{place, {texels.x, texels.top()}, {texels.right(), texels.y}, std::move(paint), stencil, reach};
    quad.filtered = !quad.isTexelForPixel();
    const bool faded = quad.paint.tint == Rgba{} && stencil.role == StencilUse::Draw && quad.clearChangesNothing();
    if (!faded) queue.push_back(std::move(quad));
}

void Renderer::fill(const Transform& transform, const Rect& box, Rgba colour) {
    if (!white) white = Texture::fromImage(Image(1, 1, kUntinted));
    draw(transform, box, {0, 0, 1, 1}, {white, colour});
}

void Renderer::drawClipped(float alphaThreshold, const std::function<void()>& drawStencil,
                           const std::function<void()>& drawContent) {
    const StencilUse outerStencil = stencil;
    const Rect outerLimit = limit;

    const std::size_t stencilStart = queue.size();
    stencil = {StencilUse::Open, outerStencil.depth, alphaThreshold};
    drawStencil();
    const std::size_t contentStart = queue.size();

    limit = {};
    for (std::size_t index = stencilStart; index < contentStart; ++index)
        limit = limit.united(stencilReach(queue[index]));
    stencil = {StencilUse::Draw, outerStencil.depth + 1, 0};
    drawContent();

    if (queue.size() == contentStart) {
        queue.resize(stencilStart);
    } else {
        for (std::size_t index = stencilStart; index < contentStart; ++index) {
            queue.push_back(queue[index]);
            queue.back().stencil = {StencilUse::Close, outerStencil.depth + 1, alphaThreshold};
        }
    }
    stencil = outerStencil;
    limit = outerLimit;
}

void Renderer::flush() {
    const std::optional<Rgba> clearColour = std::exchange(pendingClear, std::nullopt);
    if (queue.empty()) {
        if (clearColour) {
            beginDrawing();
            clearNow(*clearColour);
        }
        return;
    }
    dropClosesAfterLastClip(queue);
    bool covered = false;
    std::vector<Piece> pieces = visiblePieces(queue, target->width(), target->height(), &covered);
    mergeVeils(pieces);
    if (!target->texture()) useStillCopies(pieces);
    beginDrawing();
    if (clearColour && !covered) clearNow(*clearColour);
    if (std::ranges::any_of(queue, [](const Quad& quad) { return quad.stencil != StencilUse{}; })) {
        target->prepareStencil();
    }
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        addVertices(pieces[index]);
        if (index + 1 == pieces.size() || !shareBatch(pieces[index], pieces[index + 1])) drawBatch(pieces[index]);
        if (target->texture()) noteDrawn(target->texture()->coverage(), pieces[index]);
    }
    applyStencil({});
    queue.clear();
    mergedVeils.clear();
}

void Renderer::mergeVeils(std::vector<Piece>& pieces) {
    std::vector<bool> merged(pieces.size(), false);
    for (std::size_t upper = 1; upper < pieces.size(); ++upper) {
        Piece& piece = pieces[upper];
        if (piece.solid || !isVeil(*piece.quad)) continue;
        // The nearest piece below that shares a pixel with this one.
        std::size_t lower = upper;
        const Piece* below = nullptr;
        while (lower > 0 && !below) {
            --lower;
            if (!merged[lower] && pieces[lower].area.overlap(piece.area).hasArea()) below = &pieces[lower];
        }
        if (!below || below->solid || !isSameArea(below->area, piece.area) || !isVeil(*below->quad)) continue;

        // Each pixel under both gets upper + lower * (1 - upper's alpha): one veil of that colour does the same.
        const glm::vec4 top = veilColour(*piece.quad);
        const glm::vec4 both = glm::round((top + veilColour(*below->quad) * (1 - top.a)) * 255.f);
        if (!white) white = Texture::fromImage(Image(1, 1, kUntinted));
        Quad& veil = mergedVeils.emplace_back(*piece.quad);
        const auto channel = [](float value) { return static_cast<std::uint8_t>(value); };
        veil.paint = {white, {channel(both.r), channel(both.g), channel(both.b), channel(both.a)}};
        veil.texelLow = {0, 0};
        veil.texelHigh = {1, 1};
        veil.filtered = false;
        piece.quad = &veil;
        merged[lower] = true;
    }
    std::size_t index = 0;
    std::erase_if(pieces, [&](const Piece&) { return merged[index++]; });
}

void Renderer::submit() {
    if (queue.empty() && !pendingClear) return;
    flush();
    glFlush();
}

void Renderer::finishWith(const Texture& texture) {
    if (std::ranges::any_of(queue, [&](const Quad& quad) { return quad.paint.texture.get() == &texture; })) flush();
}

Image Renderer::read(const RenderTarget& source) {
    flush();
    return source.read();
}

void Renderer::measure(RenderTarget& canvas) {
    flush();
    canvas.measure();
}

void Renderer::useStillCopies(std::vector<Piece>& pieces) {
    // A quad's pieces come one after another.
    const Quad* quad = nullptr;
    const Quad* standIn = nullptr;
    for (Piece& piece : pieces) {
        if (piece.quad != quad) {
            quad = piece.quad;
            StillCopy* copy = mayBeCopied(*quad, target->bounds()) ? &stillCopyOf(*quad) : nullptr;
            standIn = copy && copy->standIn ? &*copy->standIn : nullptr;
        }
        if (standIn) piece.quad = standIn;
    }
}

Renderer::StillCopy& Renderer::stillCopyOf(const Quad& quad) {
    const Texture& source = *quad.paint.texture;
    const auto copy = std::ranges::find_if(stillCopies, [&](const StillCopy& candidate) {
        return candidate.source.lock().get() == &source && candidate.place == quad.place &&
               candidate.texelLow == quad.texelLow && candidate.texelHigh == quad.texelHigh &&
               isSameArea(candidate.reach, quad.reach);
    });
    if (copy == stillCopies.end()) {
        return stillCopies.emplace_back(StillCopy{quad.paint.texture, source.changes(), quad.place, quad.texelLow,
                                                  quad.texelHigh, quad.reach, nullptr, std::nullopt, frames, frames});
    }
    if (copy->sourceChanges != source.changes()) {
        copy->sourceChanges = source.changes();
        copy->standIn.reset();
        copy->since = frames;
    } else if (!copy->standIn && copy->since < frames) {
        makeCopy(*copy, quad);
    }
    copy->lastSeen = frames;
    return *copy;
}

void Renderer::makeCopy(StillCopy& copy, const Quad& quad) {
    // Whole pixels, so that the copy's texels lie on them.
    const Point origin = glm::floor(quad.reach.origin());
    const Point end = glm::ceil(quad.reach.origin() + quad.reach.size());
    // A side of a power of two would make the copy's drawing a kind of its own, to be prepared as well; a texel
    // more keeps it to the kinds that other pictures' drawing takes.
    const auto side = [](float extent) {
        const int texels = static_cast<int>(extent);
        return isPowerOfTwo(texels) ? texels + 1 : texels;
    };
    if (!copy.pixels) copy.pixels = RenderTarget::offscreen(side(end.x - origin.x), side(end.y - origin.y));
    // Drawn unblended as the quad would be, moved by whole pixels, over the whole copy: beyond the quad's edges
    // as well, so that every pixel that the quad covers has its value whichever way its edge rounds.
    Quad shifted = quad;
    shifted.place[2] -= glm::vec3(origin, 0);
    shifted.reach = copy.pixels->bounds();
    const auto window = std::exchange(target, copy.pixels);
    beginDrawing();
    // The copy holds the whole quad, whatever part of the window a caller lets through.
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    const Piece whole{&shifted, shifted.reach, true};
    addVertices(whole);
    drawBatch(whole);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    target = window;

    Quad& standIn = copy.standIn.emplace(quad);
    standIn.paint.texture = copy.pixels->texture();
    standIn.texelLow = Point(quad.place[2]) - origin;
    standIn.texelHigh = standIn.texelLow + Point(quad.place[0].x, quad.place[1].y);
    standIn.filtered = !standIn.isTexelForPixel();
}

void Renderer::addVertices(const Piece& piece) {
    const Quad& quad = *piece.quad;
    const Size textureSize(quad.paint.texture->width(), quad.paint.texture->height());
    const Size targetSize = target->bounds().size();
    for (const Point& corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(0, 1), Point(1, 0), Point(1, 1)}) {
        const bool upright = quad.isUpright();
        const Point pixel =
            upright ? piece.area.origin() + piece.area.size() * corner : transformed(quad.place, corner);
        const Point texel = upright ? quad.texelAt(pixel) : glm::mix(quad.texelLow, quad.texelHigh, corner);
        vertices.push_back({pixel / targetSize * 2.f - 1.f, texel / textureSize, quad.paint.tint});
    }
}

DrawKind Renderer::kindOf(const Piece& piece) const {
    const Quad& quad = *piece.quad;
    const Texture& texture = *quad.paint.texture;
    return {.shader = shaderFor(quad.paint, quad.stencil),
            .blended = !piece.solid,
            .blend = piece.solid ? Blend{} : quad.paint.blend,
            .stencilRole = quad.stencil.role,
            .clipped = quad.stencil != StencilUse{},
            .filtered = quad.filtered,
            .mipmapped = texture.hasMipmaps(),
            .target = !target->texture()     ? DrawKind::Window
                      : target->hasStencil() ? DrawKind::CanvasWithStencil
                                             : DrawKind::Canvas,
            .powerOfTwoWide = isPowerOfTwo(texture.width()),
            .powerOfTwoHigh = isPowerOfTwo(texture.height())};
}

void Renderer::drawBatch(const Piece& first) {
    const DrawKind kind = kindOf(first);
    if (!prepared.contains(kind)) unprepared.insert(kind);
    useProgram(kind.shader, first.quad);
    applyStencil(first.quad->stencil);
    applyKind(kind, *first.quad->paint.texture);
    drawVertices();
}

void Renderer::prepare(std::span<const DrawKind> kinds) {
    flush();
    const auto window = RenderTarget::window(1, 1);
    const auto canvas = RenderTarget::offscreen(4, 4);
    const auto clippedCanvas = RenderTarget::offscreen(4, 4);
    clippedCanvas->bind();
    clippedCanvas->prepareStencil();
    std::map<std::pair<bool, bool>, std::shared_ptr<Texture>> textures;
    for (const DrawKind& kind : kinds) {
        if (kind.shader == DrawKind::Own) continue;
        (kind.target == DrawKind::Window ? window : kind.target == DrawKind::Canvas ? canvas : clippedCanvas)->bind();
        auto& texture = textures[{kind.powerOfTwoWide, kind.powerOfTwoHigh}];
        if (!texture) texture = Texture::fromImage(Image(kind.powerOfTwoWide ? 4 : 3, kind.powerOfTwoHigh ? 4 : 3));
        if (kind.mipmapped && !texture->hasMipmaps()) texture->makeMipmaps();
        useProgram(kind.shader, nullptr);
        applyStencil(kind.stencilRole, kind.clipped, 0);
        applyKind(kind, *texture);
        for (const Point& corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(0, 1), Point(1, 0), Point(1, 1)})
            vertices.push_back({corner * 0.1f - 1.f, corner, kUntinted});
        drawVertices();
        prepared.insert(kind);
    }
    applyStencil({});
    glFinish();
}

void Renderer::drawVertices() {
    glVertexAttribPointer(Program::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
    glVertexAttribPointer(Program::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].texCoord);
    glVertexAttribPointer(Program::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].tint);
    for (const auto attribute : {Program::Position, Program::TexCoord, Program::Tint})
        glEnableVertexAttribArray(attribute);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
}

}  // namespace zv
