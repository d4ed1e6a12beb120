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

Image pixelsOf(Picture& picture, Size size) {
    OffscreenCanvas sheet(size);
    sheet.paint(picture);
    return sheet.toImage();
}

}  // namespace

bool CCSpriteFloodFill::init() {
    const auto ended = std::bind_front(&CCSpriteFloodFill::onTouchesEnded, this);
    listener = listen(TouchListener{std::bind_front(&CCSpriteFloodFill::onTouchesBegan, this),
                                    std::bind_front(&CCSpriteFloodFill::onTouchesMoved, this), ended, ended});
    brush = add(std::make_shared<Picture>("Pencil_Brush.png"), -1);
    brush->setAnchor({0, 0});
    setBrushSize(1);
    return true;
}

void CCSpriteFloodFill::setBrushSize(float brushScale) {
    brush->setScale(isIphone ? 0.42f * brushScale : brushScale);
    Get_BrushData();
}

void CCSpriteFloodFill::Get_BrushData() {
    brush->setVisible(true);
    brushMask = pixelsOf(*brush, glm::min(brush->boundingBox().size(), kLargestBrush));
    brush->setVisible(false);
}

void CCSpriteFloodFill::createTexture(const Picture& outline, const std::string& file) {
    const Size pixels = glm::clamp(glm::trunc(outline.size()), Size(1), kLargestCanvas);
    soundRect = Rect::around(outline.size() / 2.f, Picture(file).size());
    canvasImage = Image(static_cast<int>(pixels.x), static_cast<int>(pixels.y), {255, 255, 255, 0});
    paintSource = {};
    layers.assign(canvasImage.height, {});
    nextPaint = nullptr;

    canvas = std::make_shared<CCTexture2DMutable>();
    canvas->initWithData(canvasImage.pixels.data(), PixelFormat::RGBA8888, canvasImage.width, canvasImage.height,
                         pixels);
    if (canvasPicture) canvasPicture->removeFromParent();
    canvasPicture = createSprite(this, canvas, 0, 0, 0);
    canvasPicture->setAnchor({0, 0});
    canvasPicture->setMirroredY(true);
}

void CCSpriteFloodFill::Change_Texture(const std::string& file, Colour tint, bool asPattern) {
    patternMode = asPattern;
    paintSource = {};
    nextPaint = std::make_shared<Picture>(file);
    if (!asPattern) nextPaint->setColour(tint);
}

Rgba CCSpriteFloodFill::getCode(Rgba a, Rgba b) {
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
    if (!paintingEnabled || !canvas || length <= 1 || length > kLongestMove) return;

    preparePaint();
    playPaintSound(to);
    const Point corner = -0.3f * brush->boundingBox().size();
    for (int along = 0; along < static_cast<int>(length); along += isIphone ? 3 : 6) {
        stamp(from + (to - from) * (static_cast<float>(along) / length) + corner);
    }
    canvas->applyRows(static_cast<int>(std::min(from.y, to.y) + corner.y) - 1,
                      static_cast<int>(std::max(from.y, to.y) + corner.y) + brushMask.height + 1);
}

void CCSpriteFloodFill::onTouchesEnded(const Touch&, const Event&) {
    sound().stop(soundId);
}

void CCSpriteFloodFill::preparePaint() {
    if (!paintSource.pixels.empty()) return;
    if (!nextPaint) {
        paintSource = Image(canvasImage.width, canvasImage.height, {255, 255, 255, 255});
        return;
    }
    // The paint stands upright on the origin. Hanging it mirrored from the sheet's top gives its bottom row first.
    nextPaint->setAnchor({0, 1});
    nextPaint->setMirroredY(true);
    nextPaint->setScale(designScale());
    nextPaint->setPosition({0, canvas->size().y});
    paintSource = pixelsOf(*nextPaint, canvas->size());
    nextPaint = nullptr;
}

void CCSpriteFloodFill::stamp(Point origin) {
    const int columns = std::min(brushMask.width, static_cast<int>(brush->size().x));
    const int rows = std::min(brushMask.height, static_cast<int>(brush->size().y));
    for (int row = 0; row < rows; ++row) {
        const int y = static_cast<int>(origin.y + static_cast<float>(row));
        if (y < 0 || y >= canvasImage.height) continue;
        layers[y].resize(canvasImage.width);
        for (int column = 0; column < columns; ++column) {
            const int x = static_cast<int>(origin.x + static_cast<float>(column));
            if (x >= 0 && x < canvasImage.width && brushMask.at(column, row).a > kFaintAlpha) paintPixel(x, y);
        }
    }
}

void CCSpriteFloodFill::paintPixel(int x, int y) {
    const Rgba source = paintSource.at(x, y);
    Rgba& shown = canvasImage.at(x, y);
    auto& [pattern, plain] = layers[y][x];
    if (!patternMode) {
        shown = pattern.a != 0 ? getCode(pattern, source) : source;
        plain = source;
        return;
    }
    if (pattern.a != 0) {
        pattern = {};
        shown = plain;
    }
    if (source.a != 0) shown = pattern = plain.a != 0 ? getCode(plain, source) : source;
}

void CCSpriteFloodFill::playPaintSound(Point point) {
    if (soundPlaying || !Rect::between(point, point + designPoint(5, 5)).intersects(soundRect)) return;
    soundId = sound().play("Nail paint.mp3");
    soundPlaying = true;
    scheduleOnce(&CCSpriteFloodFill::ChotliSFXManage, 0.55s);
}

}  // namespace zv
