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

    /// Lets paint land only where `shape` has more alpha than `alphaThreshold`, which is what a stencil clip
    /// of the shape round the painter shows where a unit is a pixel, without drawing the shape twice more in
    /// every frame. `shape` lies beside the painter, which stands at their parent's origin. The canvas made by
    /// `createTexture` then covers only the box round those pixels: call this first. The shape is read when the
    /// canvas is made; one that is gone by then leaves nothing to paint.
    void clipTo(Picture& shape, float alphaThreshold);
    /// Makes an empty canvas of the outline's size, cut to 1100 x 770 and to the clip. The paint sound plays
    /// over the box that the picture `file` has when centred on the outline. A painter that may not paint makes
    /// its canvas when it first may, so that a screen of several painters reads only the shapes that are painted.
    void createTexture(const Picture& outline, const std::string& file);
    /// Paints with the picture `file` from now on, tinted with `tint` unless it is a pattern.
    void Change_Texture(const std::string& file, Colour tint, bool asPattern);
    /// The brush is cut to 100 x 100. Its pixels are read when a stroke first needs them.
    void setBrushSize(float brushScale);

    /// A painter that may not paint lets go of its paint, and makes it again when it may.
    void setPaintingEnabled(bool on);
    bool isPaintingEnabled() const { return paintingEnabled; }

    void TouchOn() { listener->enabled = true; }
    void TouchOff() { listener->enabled = false; }
    void setTapDelay(Seconds delay) { tapDelay = delay; }
    /// The average of two colours, alpha included.
    static Rgba getCode(Rgba a, Rgba b);

    /// Whether the pixels of the current paint are at hand, as they are only while the painter may paint.
    bool holdsPaint() const { return !paintSource.pixels.empty(); }

    /// Null until the painter may paint after `createTexture`, and when the clip leaves nothing to paint.
    std::shared_ptr<CCTexture2DMutable> canvas;
    /// The painter's pixels that the canvas covers.
    const Rect& canvasArea() const { return area; }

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
    /// What `clipTo` asked for, read from the shape.
    void learnClip();
    void makeCanvas();
    void preparePaint();
    void stamp(Point origin);
    bool isPaintable(int x, int y) const;
    void paintPixel(int x, int y);
    void playPaintSound(Point point);
    void ChotliSFXManage() { soundPlaying = false; }

    Picture* brush = nullptr;
    Picture* canvasPicture = nullptr;
    TouchListener* listener = nullptr;
    bool paintingEnabled = true;

    /// In the painter's pixels, with whole numbers.
    Rect area;
    /// What `createTexture` asked for, while the canvas waits to be made.
    Size outlinePixels{};
    bool canvasWanted = false;
    /// Empty until a stroke needs it.
    Image brushMask;
    /// Row 0 is the bottom one.
    Image canvasImage;
    /// Over `clipBox`, whether paint may land on a pixel; empty when everything may be painted.
    std::vector<bool> clipMask;
    Rect clipBox;
    bool clipped = false;
    /// Whether `clipMask` and `clipBox` have been read from the shape.
    bool clipKnown = false;
    std::weak_ptr<Node> clipShape;
    float clipThreshold = 0;
    // A screen may hold several painters, so the paint and each row of the layers are made only when a stroke needs
    // them, and the paint only while it may be used.
    Image paintSource;
    std::vector<std::vector<Layers>> layers;
    /// What `paintSource` is made from.
    std::shared_ptr<Picture> paint;
    bool patternMode = false;

    Rect soundRect;
    SoundId soundId = 0;
    bool soundPlaying = false;
    Seconds tapDelay{};
};

}  // namespace zv
