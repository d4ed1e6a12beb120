/*
 * Turns finger moves into paint on a canvas held in main memory. A move is cut into steps, each
 * step stamps the brush mask, each stamped pixel is mixed from the paint and that pixel's two
 * layers, and the touched rows are then uploaded. The texture works directly on the pixels of
 * canvasImage, so that image must keep its buffer while the texture is in use. Clip, canvas, brush
 * mask and paint are each read or built late, and emptying brushMask or paintSource is what asks
 * for a new one.
 */
#include "toolkit/CCSpriteFloodFill.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/OffscreenCanvas.hpp"
#include "toolkit/Builders.hpp"

namespace zv {
namespace {

constexpr Size kLargestCanvas{1100, 770};
constexpr Size kLargestBrush{100, 100};
/// Brush pixels paint only above this alpha.
constexpr int kFaintAlpha = 100;
/// A longer move comes from a layer that is shrinking away, not from a finger.
constexpr float kLongestMove = 4000;
/// Far beyond any canvas, and well inside the range of an int.
constexpr float kFarAway = 1 << 20;

/// The pixel that a coordinate lies in, truncated toward zero. A touch can lie anywhere, or be no number at
/// all, so the coordinate is clamped first: a number outside the range of an int has no conversion.
int pixelOf(float coordinate) {
    // The test is negated because every comparison with NaN is false, so NaN ends up here as
    // -1048576 and falls outside the canvas.
    if (!(coordinate > -kFarAway)) return static_cast<int>(-kFarAway);
    return static_cast<int>(std::min(coordinate, kFarAway));
}

/// Draws a node from elsewhere in the tree as if it were its child.
class Stand : public Node {
public:
    explicit Stand(Node& node) : shown(node) {}

private:
    void drawTree(Renderer& output, const Transform& ownSpace) override { renderInPlace(shown, output, ownSpace); }

    Node& shown;
};

/// The pixels of `node` in the box `area` of its parent, top row first.
Image pixelsOf(Node& node, const Rect& area) {
    Stand stand(node);
    // Shifts the node so that the low corner of the area lands on the sheet's origin: an area
    // starting at (40, 25) moves it by (-40, -25).
    stand.setPosition(-area.origin());
    OffscreenCanvas sheet(area.size());
    sheet.paint(stand);
    return sheet.toImage();
}

}  // namespace

bool CCSpriteFloodFill::init() {
    const auto ended = std::bind_front(&CCSpriteFloodFill::onTouchesEnded, this);
    listener = listen(TouchListener{std::bind_front(&CCSpriteFloodFill::onTouchesBegan, this),
                                    std::bind_front(&CCSpriteFloodFill::onTouchesMoved, this), ended, ended});
    brush = add(std::make_shared<Picture>("Pencil_Brush.png"), -1);
    brush->setAnchor({0, 0});
    // Shown only while its pixels are read.
    brush->setVisible(false);
    setBrushSize(1);
    return true;
}

// Emptying the mask makes the next stroke read the brush again at its new scale.
void CCSpriteFloodFill::setBrushSize(float brushScale) {
    brush->setScale(isIphone ? 0.42f * brushScale : brushScale);
    brushMask = {};
}

void CCSpriteFloodFill::Get_BrushData() {
    if (!brushMask.pixels.empty()) return;
    brush->setVisible(true);
    brushMask = pixelsOf(*brush, Rect::between({0, 0}, glm::min(brush->boundingBox().size(), kLargestBrush)));
    brush->setVisible(false);
}

// Notes the request and forgets the previous clip without reading any pixels. The weak pointer
// does not keep the shape alive.
void CCSpriteFloodFill::clipTo(Picture& shape, float alphaThreshold) {
    clipShape = shape.weak_from_this();
    clipThreshold = alphaThreshold;
    clipped = true;
    clipKnown = false;
    clipBox = {};
    clipMask.clear();
}

void CCSpriteFloodFill::learnClip() {
    // Set before the shape is looked up, so a shape that is gone counts as read, with an empty
    // box, and is not sought again.
    clipKnown = true;
    const std::shared_ptr<Node> shape = clipShape.lock();
    if (!shape) return;
    const Rect box = shape->boundingBox();
    // The box is rounded outward so that partly covered edge pixels are kept: an edge pair of 10.4
    // and 20.2 becomes 10 and 21. Using low as the lower bound for high keeps the size from going
    // negative when the shape lies off the canvas.
    const Point low = glm::clamp(glm::floor(box.origin()), Point(0), kLargestCanvas);
    const Point high = glm::clamp(glm::ceil(box.origin() + box.size()), low, kLargestCanvas);
    const Rect drawn = Rect::between(low, high);
    if (!drawn.hasArea()) return;

    const Image pixels = pixelsOf(*shape, drawn);
    // The image has its top row first while y counts from the bottom, hence the flip. The
    // threshold is a fraction: 0.5 gives 127.5, so alpha 128 passes and 127 does not.
    const auto passes = [&](int x, int y) { return pixels.at(x, pixels.height - 1 - y).a > clipThreshold * 255; };
    // These start values are past both ends, so the first passing pixel replaces them, and a
    // last.x still at -1 means that nothing passed.
    Point first = drawn.size(), last(-1);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (!passes(x, y)) continue;
            first = glm::min(first, Point(x, y));
            last = glm::max(last, Point(x, y));
        }
    }
    if (last.x < 0) return;
    // The added 1 turns the last pixel into an exclusive edge. With low at 10 and passing columns
    // 3 to 7, the box runs from 13 to 18 and is 5 wide.
    clipBox = Rect::between(low + first, low + last + 1.f);
    clipMask.reserve(static_cast<std::size_t>(clipBox.width * clipBox.height));
    // Stored row by row from the bottom, which is the order that isPaintable computes its index
    // in.
    for (int y = static_cast<int>(first.y); y <= static_cast<int>(last.y); ++y) {
        for (int x = static_cast<int>(first.x); x <= static_cast<int>(last.x); ++x) clipMask.push_back(passes(x, y));
    }
}

void CCSpriteFloodFill::createTexture(const Picture& outline, const std::string& file) {
    // Whole pixels, at least 1 each way: an outline of 1300.7 x 500.9 gives 1100 x 500.
    outlinePixels = glm::clamp(glm::trunc(outline.size()), Size(1), kLargestCanvas);
    soundRect = Rect::around(outline.size() / 2.f, Picture(file).size());
    paintSource = {};
    layers.clear();
    // The picture and the texture are let go before canvasImage is emptied, because the texture
    // points into that image's buffer.
    if (canvasPicture) canvasPicture->removeFromParent();
    canvasPicture = nullptr;
    canvas = nullptr;
    canvasImage = {};
    area = {};
    canvasWanted = true;
    if (paintingEnabled) makeCanvas();
}

void CCSpriteFloodFill::makeCanvas() {
    // Cleared before anything can return early, so a clip that leaves no area is not tried again
    // each time painting is enabled.
    canvasWanted = false;
    if (clipped && !clipKnown) learnClip();
    area = Rect::between({0, 0}, outlinePixels);
    if (clipped) area = area.overlap(clipBox);
    if (!area.hasArea()) return;

    canvasImage = Image(static_cast<int>(area.width), static_cast<int>(area.height), {255, 255, 255, 0});
    // One empty entry per row. A row gets its pixels in stamp when paint first lands on it, so
    // untouched rows cost almost nothing.
    layers.resize(canvasImage.height);
    canvas = std::make_shared<CCTexture2DMutable>();
    canvas->initWithData(canvasImage.pixels.data(), PixelFormat::RGBA8888, canvasImage.width, canvasImage.height,
                         area.size());
    canvasPicture = createSprite(this, canvas, area.x, area.y, 0);
    canvasPicture->setAnchor({0, 0});
    // Row 0 of the image is the bottom of the canvas, so the picture is mirrored to show it there.
    canvasPicture->setMirroredY(true);
}

void CCSpriteFloodFill::Change_Texture(const std::string& file, Colour tint, bool asPattern) {
    patternMode = asPattern;
    // Dropping the old pixels makes preparePaint render the new picture at the next stroke. What
    // is already on the canvas and in the layers stays.
    paintSource = {};
    paint = std::make_shared<Picture>(file);
    if (!asPattern) paint->setColour(tint);
    // The paint stands upright on the origin. Hung mirrored from the top of the canvas's area, it gives that area's
    // bottom row first.
    paint->setAnchor({0, 1});
    paint->setMirroredY(true);
    paint->setScale(designScale());
}

void CCSpriteFloodFill::setPaintingEnabled(bool on) {
    paintingEnabled = on;
    // Frees the rendered pixels but keeps the picture they come from, and the canvas with its
    // layers, so painting can resume where it stopped.
    if (!on) paintSource = {};
    if (on && canvasWanted) makeCanvas();
}

Rgba CCSpriteFloodFill::getCode(Rgba a, Rgba b) {
    // The sum is taken as int, so it cannot overflow a byte, and the shift rounds down: 255 and
    // 100 give 177.
    const auto mean = [](int first, int second) { return static_cast<std::uint8_t>((first + second) >> 1); };
    return {mean(a.r, b.r), mean(a.g, b.g), mean(a.b, b.b), mean(a.a, b.a)};
}

bool CCSpriteFloodFill::onTouchesBegan(const Touch&, const Event&) {
    return paintingEnabled;
}

void CCSpriteFloodFill::onTouchesMoved(const Touch& touch, const Event&) {
    const Point from = toLocal(touch.previous);
    const Point to = toLocal(touch.location);
    const float length = distance(from, to);
    // Written so that a length that is no number stops here too.
    if (!paintingEnabled || !canvas || !(length > 1 && length <= kLongestMove)) return;

    // Must come before the stamps, which read both brushMask and paintSource.
    preparePaint();
    playPaintSound(to);
    // Puts the touch three tenths into the brush's box from its low corner: a box 50 wide starts
    // 15 to the left of the finger.
    const Point corner = -0.3f * brush->boundingBox().size();
    // The steps start at the previous point and stop short of the new one. With a step of 6, a
    // move of length 20 stamps at 0, 6, 12 and 18.
    for (int along = 0; along < static_cast<int>(length); along += isIphone ? 3 : 6) {
        stamp(from + (to - from) * (static_cast<float>(along) / length) + corner);
    }
    // Bounds the rows that the stamps can have touched, with a spare row at each end for rounding.
    // For y from 100 to 110, a corner of -15 and a mask 50 high, that is 84 up to 146, the end
    // excluded. applyRows cuts the range to the canvas.
    const int firstRow = pixelOf(std::min(from.y, to.y) + corner.y) - 1;
    const int endRow = pixelOf(std::max(from.y, to.y) + corner.y) + brushMask.height + 1;
    canvas->applyRows(firstRow - static_cast<int>(area.y), endRow - static_cast<int>(area.y));
}

void CCSpriteFloodFill::onTouchesEnded(const Touch&, const Event&) {
    sound().stop(soundId);
}

void CCSpriteFloodFill::preparePaint() {
    Get_BrushData();
    if (!paintSource.pixels.empty()) return;
    if (!paint) {
        // Without a chosen picture the paint is opaque white.
        paintSource = Image(canvasImage.width, canvasImage.height, {255, 255, 255, 255});
        return;
    }
    // Lines the paint up with the canvas, not with the painter. If the area spans y 40 to 240, the
    // paint's height 40 lands at 200, the top of a sheet 200 high, and so becomes row 0.
    paint->setPosition({-area.x, area.top()});
    paintSource = pixelsOf(*paint, Rect::between({0, 0}, area.size()));
}

void CCSpriteFloodFill::stamp(Point origin) {
    const int columns = std::min(brushMask.width, static_cast<int>(brush->size().x));
    const int rows = std::min(brushMask.height, static_cast<int>(brush->size().y));
    const int left = static_cast<int>(area.x);
    const int bottom = static_cast<int>(area.y);
    for (int row = 0; row < rows; ++row) {
        const int y = pixelOf(origin.y + static_cast<float>(row)) - bottom;
        if (y < 0 || y >= canvasImage.height) continue;
        for (int column = 0; column < columns; ++column) {
            const int x = pixelOf(origin.x + static_cast<float>(column)) - left;
            // The bounds tests come first because isPaintable and paintPixel index their tables
            // without checking them.
            if (x < 0 || x >= canvasImage.width || brushMask.at(column, row).a <= kFaintAlpha || !isPaintable(x, y))
                continue;
            if (layers[y].empty()) layers[y].resize(canvasImage.width);
            paintPixel(x, y);
        }
    }
}

bool CCSpriteFloodFill::isPaintable(int x, int y) const {
    if (!clipped) return true;
    // Moves from canvas coordinates to those of the clip box, which can start lower or further
    // left than the canvas.
    const int column = x + static_cast<int>(area.x - clipBox.x);
    const int row = y + static_cast<int>(area.y - clipBox.y);
    // A clip asked for after the canvas was made is not known yet, and lets nothing through.
    const auto index = static_cast<std::size_t>(row) * static_cast<std::size_t>(clipBox.width) + column;
    // The signs are tested before the index is used, since a negative value would have wrapped to
    // a huge one. A row above the box needs no test of its own: its index is past the end of
    // clipMask.
    return column >= 0 && column < clipBox.width && row >= 0 && index < clipMask.size() && clipMask[index];
}

// Mixes from the stored layers and not from the shown pixel, because the stamps of one stroke
// overlap. Painting a pixel twice with the same paint therefore gives the same result: a pattern
// value of 200 under a colour value of 100 shows 150 however often it is stamped.
void CCSpriteFloodFill::paintPixel(int x, int y) {
    const Rgba source = paintSource.at(x, y);
    Rgba& shown = canvasImage.at(x, y);
    auto& [pattern, plain] = layers[y][x];
    if (!patternMode) {
        shown = pattern.a != 0 ? getCode(pattern, source) : source;
        plain = source;
        return;
    }
    // A new pattern replaces the old one instead of mixing with it. Where the new one is
    // transparent, the pixel falls back to its plain colour.
    if (pattern.a != 0) {
        pattern = {};
        shown = plain;
    }
    if (source.a != 0) shown = pattern = plain.a != 0 ? getCode(plain, source) : source;
}

void CCSpriteFloodFill::playPaintSound(Point point) {
    // The sound is not started again until ChotliSFXManage clears the flag 0.55 seconds later,
    // however many moves arrive meanwhile.
    if (soundPlaying || !Rect::between(point, point + designPoint(5, 5)).intersects(soundRect)) return;
    soundId = sound().play("Nail paint.mp3");
    soundPlaying = true;
    scheduleOnce(&CCSpriteFloodFill::ChotliSFXManage, 0.55s);
}

}  // namespace zv
