#pragma once

#include "engine/audio/SoundOutput.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/Screen.hpp"
#include "toolkit/CCTexture2DMutable.hpp"

namespace zv {

/// A layer that the finger paints on with a colour or a pattern. It remembers both for every pixel, so
/// that colour over a pattern tints the pattern and a pattern over colour blends with it.
///
/// Its pixel (x, y) shows at its point (x, y): row 0 of the canvas and of the tables is the bottom one.
class CCSpriteFloodFill : public ScreenLayer {
public:
    static ScreenPtr scene() { return makeScreen<CCSpriteFloodFill>(); }
    bool init() override;

    /// Makes an empty canvas of the outline's size, cut to 1100 x 770. The paint sound plays over the box
    /// that the picture `file` has when centred on the outline.
    void createTexture(const Picture& outline, const std::string& file);
    /// Paints with the picture `file` from now on, tinted with `tint` unless it is a pattern.
    void Change_Texture(const std::string& file, Colour tint, bool asPattern);
    /// The brush is cut to 100 x 100.
    void setBrushSize(float brushScale);

    void TouchOn() { listener->enabled = true; }
    void TouchOff() { listener->enabled = false; }
    void setTapDelay(Seconds delay) { tapDelay = delay; }
    /// The average of two colours, alpha included.
    static Rgba getCode(Rgba a, Rgba b);

    bool paintingEnabled = true;
    /// Null before `createTexture`.
    std::shared_ptr<CCTexture2DMutable> canvas;

private:
    /// What has been painted on one pixel so far.
    struct Layers {
        Rgba patternLayer;
        Rgba colorLayer;
    };

    bool onTouchesBegan(const Touch& touch, const Event& event);
    void onTouchesMoved(const Touch& touch, const Event& event);
    void onTouchesEnded(const Touch& touch, const Event& event);

    void Get_BrushData();
    void preparePaint();
    void stamp(Point origin);
    void paintPixel(int x, int y);
    void playPaintSound(Point point);
    void ChotliSFXManage() { soundPlaying = false; }

    Picture* brush = nullptr;
    Picture* canvasPicture = nullptr;
    TouchListener* listener = nullptr;

    Image brushMask;
    Image canvasImage;
    // A screen may hold several painters, so the paint and each row of the layers are made only when a stroke needs
    // them.
    Image paintSource;
    std::vector<std::vector<Layers>> layers;
    /// The paint that `paintSource` is still to be made from.
    std::shared_ptr<Picture> nextPaint;
    bool patternMode = false;

    Rect soundRect;
    SoundId soundId = 0;
    bool soundPlaying = false;
    Seconds tapDelay{};
};

}  // namespace zv
