/*
 * Checks texture memory, the hue shader and the flood-fill painter by the pixels they leave in a
 * buffer, on an offscreen canvas or in the window. Expected colours follow from blending, such as
 * red at alpha 51 over green: a fifth red, 51, and four fifths green, 204. The painter tests
 * choose a paint with Change_Texture, drag through the game and read the result; the last one
 * compares two painters that get the same drags.
 */
#include <numbers>
#include <ranges>

#include "engine/scene/StencilClip.hpp"
#include "support/Stage.hpp"
#include "toolkit/CCSpriteFloodFill.hpp"
#include "toolkit/SpriteWithHue.hpp"

namespace zv {
namespace {

using PixelsTest = StageTest;

TEST_F(PixelsTest, AMutableTextureReadsWritesAndUploadsInEachFormat) {
    // What is written, what pixelAt gives back and what GL draws differ in the narrow formats.
    // RGB565 stores white as 31, 63, 31, which reads back as 248, 252, 248, while GL scales it to
    // full white.
    struct Case {
        PixelFormat format;
        Rgba written, read, shownOverGreen;
    };
    for (const Case& test :
         {Case{PixelFormat::RGBA8888, {255, 0, 0, 51}, {255, 0, 0, 51}, {51, 204, 0, 255}},
          Case{PixelFormat::RGB565, {255, 255, 255, 0}, {248, 252, 248, 255}, kOpaqueWhite},
          Case{PixelFormat::RGBA4444, {0x12, 0x34, 0x56, 0xF8}, {0x11, 0x33, 0x55, 0xFF}, {0x11, 0x33, 0x55, 255}},
          Case{PixelFormat::RGB5A1, {255, 0, 255, 1}, {248, 0, 248, 255}, {255, 0, 255, 255}},
          Case{PixelFormat::A8, {1, 2, 3, 51}, {255, 255, 255, 51}, {0, 204, 0, 255}}}) {
        // Four bytes a pixel are enough for each format. A row of 3 pixels takes 3 bytes in A8 and
        // 6 in the 16-bit formats, neither a multiple of the 4 that GL expects by default.
        std::vector<Rgba> buffer(3 * 3);
        const auto texture = std::make_shared<CCTexture2DMutable>();
        ASSERT_TRUE(texture->initWithData(buffer.data(), test.format, 3, 3, {3, 3}));
        EXPECT_FALSE(texture->setPixelAt({3, 0}, test.written));
        EXPECT_TRUE(texture->setPixelAt({2.9f, 1}, test.written));
        EXPECT_EQ(texture->pixelAt({2, 1}), test.read);
        // Cutting -0.5 to a whole number would give column 0, so a negative point has to be turned
        // away before that.
        EXPECT_EQ(texture->pixelAt({-0.5f, 1}), Rgba{});
        texture->apply();

        for (const std::shared_ptr<Texture>& shown :
             {std::shared_ptr<Texture>(texture), texture->copy(), texture->copyMutable(false)}) {
            OffscreenCanvas canvas({3, 3});
            Picture picture(shown);
            picture.setAnchor({0, 0});
            canvas.clear(kGreen);
            canvas.paint(picture);
            // Row 1 of 3 is the middle one, the same counted from either end.
            EXPECT_THAT(canvasPixel(canvas, 2, 1), IsColour(test.shownOverGreen)) << static_cast<int>(test.format);
        }
    }
}

TEST_F(PixelsTest, FillAndCopyStayInsideTheContent) {
    std::vector<Rgba> first(4 * 2), second(4 * 2);
    CCTexture2DMutable source, target;
    source.initWithData(first.data(), PixelFormat::RGBA8888, 4, 2, {2.5f, 2});
    target.initWithData(second.data(), PixelFormat::RGBA8888, 4, 2, {4, 2});
    source.fill(kRed);
    target.copy(source, {2, 1});
    const Rgba none;
    // The textures write straight into the vectors, which must outlive them. A content 2.5 wide
    // fills three columns, and the copy at (2, 1) keeps only the two columns and one row that fit.
    EXPECT_THAT(first, testing::ElementsAre(kRed, kRed, kRed, none, kRed, kRed, kRed, none));
    EXPECT_THAT(second, testing::ElementsAre(none, none, none, none, none, none, kRed, kRed));

    // Four spare pixels lie behind the 4 by 2 that the texture is told of; a count of 8 reds shows
    // that the fill kept off them.
    std::vector<Rgba> padded(4 * 2 + 4);
    CCTexture2DMutable overstated;
    overstated.initWithData(padded.data(), PixelFormat::RGBA8888, 4, 2, {8, 8});
    EXPECT_FALSE(overstated.setPixelAt({5, 1}, kRed)) << "a content larger than the pixels is cut to them";
    overstated.fill(kRed);
    EXPECT_EQ(std::ranges::count(padded, kRed), 4 * 2);
}

TEST_F(PixelsTest, TheHueShaderTurnsColoursAndAppliesOpacity) {
    SpriteWithHue* picture = layer->add(SpriteWithHue::createWithTexture(Texture::fromImage(Image(200, 200, kRed))));
    EXPECT_THAT(windowPixel({50, 50}), IsColour(kRed));
    picture->setHue(2 * std::numbers::pi_v<float> / 3);
    EXPECT_THAT(windowPixel({50, 50}), IsColour(kGreen));
    layer->add(block(kBlue, {0, 0, 100, 100}), -1);
    picture->setOpacity(128);
    EXPECT_THAT(windowPixel({50, 50}), IsColour({0, 128, 127, 255}));

    // Raw pixels are straight alpha: their transparent white stays unseen, and their half red is half strength.
    std::vector<Rgba> buffer(100 * 100, {255, 255, 255, 0});
    // Rows run from the top, so the red half shows at y 75 and the clear one at y 25.
    std::fill_n(buffer.begin(), 100 * 50, Rgba{255, 0, 0, 128});
    const auto raw = std::make_shared<CCTexture2DMutable>();
    ASSERT_TRUE(raw->initWithData(buffer.data(), PixelFormat::RGBA8888, 100, 100, {100, 100}));
    picture->removeFromParent();
    layer->add(SpriteWithHue::createWithTexture(raw))->setPosition({50, 50});
    EXPECT_THAT(windowPixel({50, 25}), IsColour(kBlue));
    EXPECT_THAT(windowPixel({50, 75}), IsColour({128, 0, 127, 255}));
}

class PainterTest : public StageTest {
protected:
    PainterTest() {
        layer->add(block(kOpaqueBlack, {0, 0, 1024, 768}));
        paper = writePicture("paper.png", Image(400, 300, kOpaqueWhite));
        // Blue in its lower half and clear above.
        Image half(400, 300);
        std::fill(half.pixels.begin() + 400 * 150, half.pixels.end(), kBlue);
        pattern = writePicture("pattern.png", half);
        painter = layer->add(makeLayer<CCSpriteFloodFill>());
        painter->createTexture(Picture(paper), paper);
    }

    // Crosses the pattern's edge at 150, so one stroke meets both its blue and its clear half.
    void paintColumn() { game.drag({100, 40}, {100, 260}); }

    std::string paper, pattern;
    CCSpriteFloodFill* painter;
};

TEST_F(PainterTest, ColourAndPatternBlendAndReplaceEachOther) {
    struct Step {
        bool isPattern;
        Colour tint;
        Rgba lower, upper;
    };
    // The steps build on one another, so their order counts. In the last, half green over {127, 0,
    // 127} gives {63, 127, 63}, while above, where the pattern is clear, green replaces red whole.
    for (const Step& step :
         {Step{true, {}, kBlue, kOpaqueBlack}, Step{false, {255, 0, 0}, {127, 0, 127, 255}, kRed},
          Step{true, {}, {127, 0, 127, 255}, kRed}, Step{false, {0, 255, 0}, {63, 127, 63, 255}, kGreen}}) {
        painter->Change_Texture(step.isPattern ? pattern : paper, step.tint, step.isPattern);
        paintColumn();
        EXPECT_THAT(windowPixel({105, 100}), IsColour(step.lower));
        EXPECT_THAT(windowPixel({105, 200}), IsColour(step.upper));
        EXPECT_EQ(windowPixel({250, 100}), kOpaqueBlack) << "transparent white does not show";
    }
}

TEST_F(PainterTest, OnlyAMoveWhileEnabledPaintsAndSounds) {
    EXPECT_EQ(windowPixel({20, 20}), kOpaqueBlack) << "the brush itself never shows";
    // A tap has no move in it, so it must leave nothing, though painting is on.
    game.tap({100, 100});
    painter->setPaintingEnabled(false);
    paintColumn();
    EXPECT_EQ(windowPixel({105, 105}), kOpaqueBlack);
    EXPECT_EQ(game.count("Nail paint.mp3"), 0);

    painter->setPaintingEnabled(true);
    game.drag({0, 100}, {300, 100}, 5);
    EXPECT_EQ(game.count("Nail paint.mp3"), 2) << "once every 0.55 s";
}

TEST_F(PainterTest, AnOversizedOutlineOrBrushIsCut) {
    painter->createTexture(*block(kRed, {0, 0, 1500, 900}), paper);
    // The outline of 1500 by 900 is cut to this size, which makes (1099, 769), read below, the
    // last pixel.
    EXPECT_EQ(painter->canvas->size(), Size(1100, 770));
    painter->setBrushSize(9);
    game.drag({-200, -200}, {1400, 1000}, 200);

    painter->setBrushSize(1);
    game.drag({1080, 760}, {1110, 780});
    EXPECT_EQ(painter->canvas->pixelAt({1099, 769}), kOpaqueWhite);
}

TEST_F(PainterTest, AClippedPainterShowsWhatAStencilClipShowsAndCoversOnlyItsShape) {
    // A disc that fades from its middle outwards, so that the threshold cuts through it.
    Image disc(120, 90);
    Rect opaqueEnough;
    for (int row = 0; row < disc.height; ++row) {
        for (int x = 0; x < disc.width; ++x) {
            const float fromMiddle = distance({x + 0.5f, row + 0.5f}, {60, 45}) / 45;
            // Full up to 0.3 of the radius, 128 at about 0.8 of it, some 36 pixels out, and still
            // about 76 at the rim, so the threshold of 0.5 cuts inside the disc.
            const auto alpha = static_cast<std::uint8_t>(std::clamp(255 * (1.3f - fromMiddle), 0.f, 255.f));
            disc.at(x, row) = {255, 255, 255, alpha};
            // Image rows run down and window y runs up. The 120 by 90 picture centred at (230,
            // 145) starts at (170, 100), so row 0 lies at y 189.
            const Point at(170 + x, 100 + disc.height - 1 - row);
            if (alpha >= 128) opaqueEnough = opaqueEnough.united(Rect::between(at, at + 1.f));
        }
    }
    const std::shared_ptr<Picture> shape = showing(disc, {230, 145});
    layer->add(shape);
    StencilClip* stencilled = layer->add(std::make_shared<StencilClip>(shape, 0.5f));
    CCSpriteFloodFill* inClip = stencilled->add(makeLayer<CCSpriteFloodFill>());
    CCSpriteFloodFill* clipped = layer->add(makeLayer<CCSpriteFloodFill>());
    // Kept from painting, it makes its canvas, and reads the shape, only once it may.
    clipped->setPaintingEnabled(false);
    clipped->clipTo(*shape, 0.5f);
    for (CCSpriteFloodFill* each : {inClip, clipped}) each->createTexture(Picture(paper), paper);
    EXPECT_EQ(clipped->canvas, nullptr);
    clipped->setPaintingEnabled(true);
    EXPECT_EQ(clipped->canvasArea().origin(), opaqueEnough.origin());
    EXPECT_EQ(clipped->canvas->size(), opaqueEnough.size());

    // Both painters lie on the same spot in the window, so each is drawn on a canvas of its own,
    // over the same shape.
    const auto drawn = [&](Node& painted) {
        OffscreenCanvas canvas(windowSize());
        canvas.paint(*shape);
        canvas.paint(painted);
        return canvas.toImage().pixels;
    };
    const auto differing = [](const std::vector<Rgba>& one, const std::vector<Rgba>& other) {
        return std::ranges::count_if(std::views::iota(std::size_t{0}, one.size()),
                                     [&](std::size_t index) { return one[index] != other[index]; });
    };
    const auto unpainted = drawn(*clipped);
    for (const bool isPattern : {false, true, false}) {
        for (CCSpriteFloodFill* each : {inClip, clipped}) {
            each->Change_Texture(isPattern ? pattern : paper, {255, 0, 0}, isPattern);
        }
        game.drag({150, 90 + 40.f * isPattern}, {310, 200});
        game.drag({160, 170}, {300, 120 + 30.f * isPattern});
        EXPECT_EQ(differing(drawn(*clipped), drawn(*stencilled)), 0);
    }
    // Two painters that drew nothing would also agree, so this makes sure that the strokes changed
    // something.
    EXPECT_GT(differing(drawn(*clipped), unpainted), 2000);
}

}  // namespace
}  // namespace zv
