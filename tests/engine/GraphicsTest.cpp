/*
 * Draws small scenes into the window or an offscreen canvas and compares pixels with values worked
 * out by hand or with the same scene drawn a slower, plainer way. Some tests ask visiblePieces()
 * directly which parts of a list of quads are still to be drawn, since leaving out a hidden part
 * does not show in the picture. Window and canvas positions count upwards from the bottom, while
 * the rows of an Image count down from the top, and many of the expected numbers depend on that.
 */
#include <GLES2/gl2.h>

#include <cstring>

#include "engine/graphics/Culling.hpp"
#include "engine/graphics/FontCache.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/scene/ButtonStrip.hpp"
#include "engine/scene/ProgressBar.hpp"
#include "engine/scene/StencilClip.hpp"
#include "support/Stage.hpp"

namespace zv {
namespace {

using GraphicsTest = StageTest;

/// The greatest difference in a channel between two pictures of the same size.
int worstDifference(const Image& one, const Image& other) {
    int worst = 0;
    for (std::size_t pixel = 0; pixel < one.pixels.size(); ++pixel) {
        // The channels are bytes that widen to int before the subtraction, so a negative
        // difference does not wrap. Alpha is not compared.
        for (const auto channel : {&Rgba::r, &Rgba::g, &Rgba::b})
            worst = std::max(worst, std::abs(one.pixels[pixel].*channel - other.pixels[pixel].*channel));
    }
    return worst;
}

TEST_F(GraphicsTest, BlendPairsApplyToAllFourChannels) {
    struct Case {
        Blend pair;
        Rgba source, result;
    };
    constexpr Blend kCopy{BlendFactor::One, BlendFactor::Zero};
    constexpr Rgba kGround{200, 100, 40, 255};
    constexpr Rgba kHalfWhite{255, 255, 255, 128};
    constexpr Rgba kHalfGround{200, 100, 40, 127};
    // Results are in straight alpha. For the first pair, half-clear blue leaves 127/255 of the
    // ground: 200 becomes 100, 100 becomes 50, and blue is 128 plus 20, or 148. Where a result is
    // half clear its colour stays 200, 100, 40 and just the alpha drops, to 127.
    const std::vector<Case> cases{{blend::kNormal, {0, 0, 255, 128}, {100, 50, 148, 255}},
                                  {blend::kAdd, {0, 100, 0, 255}, {200, 200, 40, 255}},
                                  {kCopy, kHalfWhite, kHalfWhite},
                                  {kCopy, {}, {}},
                                  {blend::kMultiply, kHalfWhite, kHalfGround},
                                  {blend::kMultiply, {}, {}},
                                  {blend::kCutOut, kOpaqueWhite, {}},
                                  {blend::kCutOut, {}, kGround},
                                  {blend::kEraseShape, {9, 9, 9, 128}, kHalfGround},
                                  {blend::kEraseBox, {}, {}},
                                  {blend::kKeepShape, kRed, kGround},
                                  {blend::kKeepShape, {}, {}}};
    // Large pictures take another way through the renderer than small ones.
    for (const float side : {20.f, 200.f}) {
        for (const Case& test : cases) {
            OffscreenCanvas canvas({256, 256});
            canvas.clear(kGround);
            const auto source = block(test.source, {0, 0, side, side});
            source->setBlend(test.pair);
            canvas.paint(*source);
            // Pixel (10, 10) lies inside both sizes of the picture and (220, 220) outside both, so
            // the second check shows that blending stops at the picture's edge.
            EXPECT_THAT(canvasPixel(canvas, 10, 10), IsColour(test.result)) << &test - cases.data();
            EXPECT_EQ(canvasPixel(canvas, 220, 220), kGround);
        }
    }
}

// A popup's veil right over its screen's is drawn as one veil, within a step of each channel of the two in turn.
TEST_F(GraphicsTest, VeilsOverVeilsLookAsIfDrawnOneAtATime) {
    Image ground(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            ground.at(x, y) = {static_cast<std::uint8_t>(x), 90, static_cast<std::uint8_t>(y), 255};
    }
    Image glass(128, 128);
    for (std::size_t pixel = 0; pixel < glass.pixels.size(); ++pixel)
        glass.pixels[pixel] = {255, 0, static_cast<std::uint8_t>(pixel), 128};
    // Veils that fill the canvas are the default. The last case below narrows the upper one to the
    // left half, so that the two no longer cover the same area.
    const auto veil = [](Rgba colour, int opacity, Rect box = {0, 0, 256, 256}) {
        auto picture = block(colour, box);
        picture->setOpacity(opacity);
        return picture;
    };
    const std::vector<std::vector<std::shared_ptr<Picture>>> cases{
        {veil({48, 26, 41, 255}, 153), veil(kOpaqueBlack, 128)},
        {veil(kOpaqueBlack, 100), veil({0, 0, 0, 160}, 255), veil(kOpaqueWhite, 40)},
        // What lies between two veils is dimmed by the upper one only.
        {veil(kOpaqueBlack, 128), showing(glass, {128, 128}), veil(kOpaqueBlack, 128)},
        {veil(kOpaqueBlack, 128), veil(kOpaqueBlack, 128, {0, 0, 128, 256})},
    };
    for (std::size_t test = 0; test < cases.size(); ++test) {
        OffscreenCanvas atOnce({256, 256});
        atOnce.paint(*showing(ground, {128, 128}));
        for (const auto& next : cases[test]) atOnce.paint(*next);
        const Image drawn = atOnce.toImage();

        OffscreenCanvas inTurn({256, 256});
        inTurn.paint(*showing(ground, {128, 128}));
        for (const auto& next : cases[test]) {
            inTurn.paint(*next);
            // Flushing after each picture sends it off alone, so no two veils can be joined into
            // one. This gives the reference. Two veils drawn in turn are rounded twice and a
            // joined one once, hence the tolerance of one step.
            renderer().flush();
        }
        const Image expected = inTurn.toImage();
        int worst = 0;
        for (std::size_t pixel = 0; pixel < drawn.pixels.size(); ++pixel) {
            for (const auto channel : {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a})
                worst = std::max(worst, std::abs(drawn.pixels[pixel].*channel - expected.pixels[pixel].*channel));
        }
        EXPECT_LE(worst, 1) << "case " << test;
    }
}

/// Every level of a mipmap, read through a framebuffer, first row first.
std::vector<Image> mipmapLevels(const Texture& texture) {
    std::vector<Image> levels;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The loop has no condition of its own and ends after the level of 1 by 1. Sides halve
    // rounding down but stay at least 1, so 5 by 3 goes to 2 by 1 and then 1 by 1. The texture
    // must already have all these levels.
    for (int level = 0, width = texture.width(), height = texture.height();; ++level) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), level);
        Image pixels(width, height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
        levels.push_back(std::move(pixels));
        if (width == 1 && height == 1) break;
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    // Unbinding first leaves the default framebuffer current for whatever is drawn next.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return levels;
}

TEST_F(GraphicsTest, MipmapsAreTheLevelsThatTheGraphicsLibraryMakes) {
    // Plain OpenGL ES 2 lets a framebuffer take only level 0 of a texture; mipmapLevels() needs
    // this extension for the others.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!std::strstr(extensions, "GL_OES_fbo_render_mipmap")) GTEST_SKIP() << "levels cannot be read back here";
    // Even sides halve exactly; odd ones put the next level's texels between this level's.
    for (const auto& [width, height] : {std::pair{1024, 768}, {37, 21}, {5, 3}, {300, 199}, {1, 7}, {64, 1}}) {
        Image noise(width, height);
        std::uint32_t seed = 7;
        for (Rgba& pixel : noise.pixels) {
            // A fixed seed gives the same noise in every run, and the unsigned arithmetic simply
            // wraps. The alpha mixes fully solid, fully clear and in-between pixels, so averaging
            // meets all three side by side.
            seed = seed * 1664525 + 1013904223;
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(seed >> shift); };
            pixel = {byte(24), byte(16), byte(8),
                     seed % 5 == 0   ? std::uint8_t{255}
                     : seed % 7 == 0 ? std::uint8_t{0}
                                     : byte(3)};
        }
        const auto ours = Texture::fromImage(noise);
        ours->makeMipmaps();
        const auto theirs = Texture::fromImage(noise);
        glBindTexture(GL_TEXTURE_2D, theirs->name());
        // The library's own levels are the reference, and the comparison below allows no
        // difference at all, not even one of rounding.
        glGenerateMipmap(GL_TEXTURE_2D);

        const std::vector<Image> expected = mipmapLevels(*theirs);
        const std::vector<Image> made = mipmapLevels(*ours);
        // Made from the image's own pixels rather than from a read-back.
        const std::vector<Image> madeAtOnce = mipmapLevels(*Texture::fromImage(noise, true));
        ASSERT_EQ(made.size(), expected.size());
        ASSERT_EQ(madeAtOnce.size(), expected.size());
        for (std::size_t level = 0; level < made.size(); ++level) {
            EXPECT_EQ(made[level].pixels, expected[level].pixels) << width << " x " << height << ", level " << level;
            EXPECT_EQ(madeAtOnce[level].pixels, made[level].pixels) << width << " x " << height << ", level " << level;
        }
    }
}

TEST_F(GraphicsTest, ACanvasIsUprightAsANodeAndAFileButNotAsATexture) {
    OffscreenCanvas* canvas = layer->add(std::make_shared<OffscreenCanvas>(windowSize()));
    canvas->setPosition(windowCentre());
    Node* squeezedParent = addNode();
    squeezedParent->setScale(0.1f);
    // Painting uses the node's own placement and not that of its parent. With the parent's scale
    // of 0.1 the block would shrink to 10 by 7 pixels near y 70, and the red checks below would
    // fail.
    canvas->paint(*squeezedParent->add(block(kRed, {0, 700, 100, 68})));
    canvas->paint(*block({0, 200, 0, 60}, {500, 0, 100, 68}));
    const auto hidden = block(kBlue, {0, 0, 1024, 768});
    hidden->setVisible(false);
    // Were the hidden block painted, it would turn the whole canvas blue.
    canvas->paint(*hidden);

    const Image direct = game.shot();
    EXPECT_EQ(pixelAt(direct, {50, 730}), kRed);
    // The red block reaches from y 700 to 768, the top of the window, so in the image it is in the
    // first 68 rows.
    EXPECT_EQ(canvas->toImage().at(50, 10), kRed);

    ASSERT_TRUE(canvas->save("round trip.png"));
    canvas->setVisible(false);
    Picture* reloaded = createBackground(layer, files().writablePath() + "round trip.png");
    EXPECT_EQ(windowPixel({50, 730}), kRed);
    EXPECT_THAT(windowPixel({550, 30}), IsColour(pixelAt(direct, {550, 30}), 1)) << "soft edges survive";

    // Used as a bare texture, the canvas appears upside down: the red that lay at y 700 to 768 now
    // lies at 0 to 68.
    reloaded->setTexture(canvas->texture());
    EXPECT_EQ(windowPixel({50, 30}), kRed);
}

TEST_F(GraphicsTest, AnOddNumberOfRowsReadsBackUprightWithStraightAlpha) {
    constexpr Rgba kHalfBlue{0, 0, 255, 128};
    constexpr Rgba kGreen{0, 200, 0, 255};
    // With five rows, the middle one has no partner to swap with when the rows are turned over, so
    // it is the one that could be missed or converted twice. Green is painted at y 3 to 5, the
    // top, and therefore comes back as rows 0 and 1.
    OffscreenCanvas canvas({4, 5});
    canvas.paint(*block(kRed, {0, 0, 4, 2}));
    canvas.paint(*block(kHalfBlue, {0, 2, 4, 1}));
    canvas.paint(*block(kGreen, {0, 3, 4, 2}));
    const Image image = canvas.toImage();
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(image.at(x, 0), kGreen);
        EXPECT_EQ(image.at(x, 1), kGreen);
        EXPECT_THAT(image.at(x, 2), IsColour(kHalfBlue, 1)) << "the middle row, straightened once";
        EXPECT_EQ(image.at(x, 3), kRed);
        EXPECT_EQ(image.at(x, 4), kRed);
    }
}

TEST_F(GraphicsTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    OffscreenCanvas canvas({8, 8});
    canvas.clear(kRed);
    ASSERT_TRUE(canvas.save("card.png"));
    // The canvas is painted blue after saving is blocked, so red in the file can only come from
    // the first save.
    blockSaving("card.png");
    canvas.clear(kBlue);
    EXPECT_FALSE(canvas.save("card.png"));
    EXPECT_EQ(savedPicture("card.png").at(0, 0), kRed);
    expectError("card.png");
}

TEST_F(GraphicsTest, StencilClipsNestAndWorkInCanvases) {
    Image shape(200, 200, kGreen);
    // The first 50 rows of the image are its top. Their alpha of 100 is below half of 255, so the
    // stencil is closed there, at y 250 to 300 in the window.
    std::fill_n(shape.pixels.begin(), 200 * 50, Rgba{0, 255, 0, 100});
    const auto stencil = showing(shape, {200, 200});
    StencilClip* outer = layer->add(std::make_shared<StencilClip>(stencil, 0.5f));
    // The stencil is added as a child as well, so it is both the shape of the clip and part of
    // what is drawn inside it.
    outer->add(stencil);
    outer->add(block(kRed, {0, 0, 200, 768}));
    outer->add(std::make_shared<StencilClip>(block(kRed, {250, 0, 200, 200}), 0.5f))
        ->add(block(kBlue, {0, 0, 1024, 768}));
    layer->add(std::make_shared<StencilClip>(block(kRed, {600, 0, 50, 50}), 0.5f))
        ->add(block(kOpaqueWhite, {0, 0, 1024, 768}));

    OffscreenCanvas canvas(windowSize());
    canvas.clear(kOpaqueBlack);
    canvas.paint(*layer);
    // The outer shape is open at x 100 to 300 and y 100 to 250. The inner one spans x 250 to 450,
    // so blue shows only where the two overlap: at 280, but not at 350. The clip at x 600 lies
    // outside the outer shape and must open all the same.
    for (const Image& image : {game.shot(), canvas.toImage()}) {
        EXPECT_EQ(pixelAt(image, {150, 150}), kRed);
        EXPECT_EQ(pixelAt(image, {220, 150}), kGreen) << "the stencil is a child too";
        EXPECT_EQ(pixelAt(image, {280, 150}), kBlue);
        EXPECT_EQ(pixelAt(image, {620, 20}), kOpaqueWhite);
        for (const Point& outside : {Point(50, 150), Point(150, 280), Point(350, 150)})
            EXPECT_EQ(pixelAt(image, outside), kOpaqueBlack);
    }
}

TEST_F(GraphicsTest, ClipsDrawnOneAfterAnotherKeepToTheirOwnShapes) {
    layer->add(block(kOpaqueBlack, {0, 0, 1024, 768}));
    layer->add(std::make_shared<StencilClip>(block(kRed, {100, 100, 200, 200}), 0.5f))
        ->add(block(kGreen, {0, 0, 1024, 768}));
    // The second shape's faint left third reaches over the first shape, but opens nothing there.
    Image faintThenSolid(300, 200, kRed);
    // An alpha of 60 is about 0.24, under the threshold of 0.5. The second shape spans x 100 to
    // 400, of which the faint part is 100 to 200.
    for (int y = 0; y < 200; ++y) std::fill_n(&faintThenSolid.at(0, y), 100, Rgba{255, 0, 0, 60});
    layer->add(std::make_shared<StencilClip>(showing(faintThenSolid, {250, 200}), 0.5f))
        ->add(block(kBlue, {0, 0, 1024, 768}));
    const Image shot = game.shot();
    // At 150 the faint part leaves the first clip's green alone. At 250 both shapes are open and
    // the later blue wins, at 350 only the second is, and 450 is outside both.
    EXPECT_EQ(pixelAt(shot, {150, 200}), kGreen);
    EXPECT_EQ(pixelAt(shot, {250, 200}), kBlue);
    EXPECT_EQ(pixelAt(shot, {350, 200}), kBlue);
    EXPECT_EQ(pixelAt(shot, {450, 200}), kOpaqueBlack);
}

TEST_F(GraphicsTest, WhatIsErasedFromACanvasShowsWhatItCovered) {
    layer->add(block(kGreen, {0, 0, 1024, 768}));
    OffscreenCanvas* cover = layer->add(std::make_shared<OffscreenCanvas>(windowSize()));
    cover->setPosition(windowCentre());
    cover->paint(*block(kRed, {0, 0, 1024, 768}));
    EXPECT_EQ(windowPixel({300, 300}), kRed);

    const auto eraser = block(kOpaqueWhite, {295, 295, 10, 10});
    eraser->setBlend(blend::kEraseShape);
    cover->paint(*eraser);
    // The check above has already drawn the cover whole and solid, so this one also shows that the
    // window follows a later change to the canvas. The eraser reaches from 295 to 305, which
    // leaves 320 red.
    EXPECT_EQ(windowPixel({300, 300}), kGreen);
    EXPECT_EQ(windowPixel({320, 300}), kRed);
}

TEST_F(GraphicsTest, ClearAndCoveredAreasAreNotDrawn) {
    // Each quad fills the 512 by 512 window. The second texture coordinate runs from 512 at the
    // bottom to 0 at the top, because image rows count downwards.
    const auto filling = [](Image image) {
        return Quad{placement({0, 0}, 0, {512, 512}),       {0, 512}, {512, 0},
                    {Texture::fromImage(std::move(image))}, {},       {0, 0, 512, 512}};
    };
    const std::vector<Quad> quads{filling(Image(512, 512, kRed)), filling(Image(512, 512, kBlue)),
                                  filling(Image(512, 512))};
    bool covered = false;
    const std::vector<Piece> pieces = visiblePieces(quads, 512, 512, &covered);
    ASSERT_EQ(pieces.size(), 1u);
    // Red lies wholly under the solid blue and the third image is wholly clear, so a single piece
    // is left. A piece points at its quad in the list it was made from, so `quads` has to outlive
    // `pieces`.
    EXPECT_EQ(pieces[0].quad, &quads[1]);
    EXPECT_TRUE(pieces[0].solid);
    EXPECT_TRUE(covered);

    Quad narrower = filling(Image(512, 512, kRed));
    // Place and reach are narrowed together, so that both describe the same area. The strip from
    // 500 to 512 then stays uncovered.
    narrower.place = placement({0, 0}, 0, {500, 512});
    narrower.reach = {0, 0, 500, 512};
    visiblePieces({narrower}, 512, 512, &covered);
    EXPECT_FALSE(covered) << "a strip is left";
}

TEST_F(GraphicsTest, AStretchedPictureHidesWhatLiesUnderItsSolidPartsAlone) {
    // Stretched twice across and three times up, with a clear patch off its middle: each axis maps its own way.
    Image patched(256, 128, kRed);
    for (int y = 32; y < 64; ++y) std::fill_n(&patched.at(160, y), 64, Rgba{});
    const auto green = Texture::fromImage(Image(512, 384, kGreen));
    const std::vector<Quad> quads{
        {placement({0, 0}, 0, {512, 384}), {0, 384}, {512, 0}, {green}, {}, {0, 0, 512, 384}},
        {placement({0, 0}, 0, {512, 384}), {0, 128}, {256, 0}, {Texture::fromImage(patched)}, {}, {0, 0, 512, 384}}};
    Rect greenShows, patchedShows;
    for (const Piece& piece : visiblePieces(quads, 512, 384)) {
        Rect& shows = piece.quad == &quads[0] ? greenShows : patchedShows;
        // Joining the areas gives the box around everything a quad still draws. A box cannot show
        // a hole, which is why the clear cells of the upper picture are checked piece by piece
        // below.
        shows = shows.united(piece.area);
        if (piece.quad == &quads[1] && !piece.solid) {
            EXPECT_FALSE(piece.area.overlap({352, 224, 64, 32}).hasArea()) << "the wholly clear cells are left out";
        }
    }
    // As far as filtering reaches, in cells of 32 pixels: the patch is texels 160 to 224 across and 32 to 64 down
    // from the top, so pixels 320 to 448 across and 192 to 288 up.
    EXPECT_EQ((std::array{greenShows.x, greenShows.y, greenShows.width, greenShows.height}),
              (std::array{288.f, 160.f, 192.f, 160.f}));
    // The box for green above is the patch with one more cell of 32 pixels on each side: 320 to
    // 448 becomes 288 to 480, and 192 to 288 becomes 160 to 320. The upper picture is still drawn
    // out to all its edges.
    EXPECT_EQ((std::array{patchedShows.x, patchedShows.y, patchedShows.width, patchedShows.height}),
              (std::array{0.f, 0.f, 512.f, 384.f}));
}

TEST_F(GraphicsTest, ABlendedPartIsDrawnOnlyAsFarAsItsPictureShows) {
    // Clear but for a dot in a corner of a coverage cell and a stripe along the right-hand edge.
    Image dotted(256, 256);
    for (int y = 96; y < 100; ++y) std::fill_n(&dotted.at(44, y), 4, Rgba{200, 0, 0, 255});
    for (int y = 0; y < 256; ++y) dotted.at(255, y) = Rgba{0, 0, 120, 120};
    const auto texture = Texture::fromImage(dotted, true);
    const std::vector<Quad> quads{
        {placement({0, 0}, 0, {256, 256}), {0, 256}, {256, 0}, {texture}, {}, {0, 0, 256, 256}}};
    Rect dot;
    for (const Piece& piece : visiblePieces(quads, 256, 256)) {
        // The dot begins at x 44 and the stripe at 255, so a split at 128 keeps their pieces
        // apart. Rows 96 to 112 down are y 144 to 160 up; three pixels more on each side give 29
        // and 141 for the corner and 22 for both sides.
        if (piece.area.x < 128) dot = dot.united(piece.area);
    }
    // The dot's cell, texels 32 to 48 across and 96 to 112 down, and as far again as a mipmap's filtering reaches.
    EXPECT_EQ((std::array{dot.x, dot.y, dot.width, dot.height}), (std::array{29.f, 141.f, 22.f, 22.f}))
        << "not the whole cell of 32 pixels";
    // Beyond its edge a texture repeats its outermost texels: here the stripe, over the right half of the quad.
    const std::vector<Quad> beyond{
        {placement({0, 0}, 0, {256, 256}), {0, 512}, {512, 0}, {texture}, {}, {0, 0, 256, 256}}};
    Rect stripe;
    for (const Piece& piece : visiblePieces(beyond, 256, 256)) {
        // This quad shows two texels per pixel, so the dot's cell shrinks to x 16 to 24, well left
        // of 64. The stripe's cell, texels 240 to 256, begins at pixel 120, and three pixels of
        // margin make it 117. Everything right of it repeats the stripe up to 256.
        if (piece.area.right() > 64) stripe = stripe.united(piece.area);
    }
    EXPECT_EQ((std::array{stripe.x, stripe.right()}), (std::array{117.f, 256.f}));

    // Whatever the scale, a mirror or a mipmap, it looks as it does drawn whole.
    layer->add(block(kGreen, {0, 0, 1024, 768}));
    Picture* picture = layer->add(std::make_shared<Picture>(texture));
    for (const Size& scale : {Size(1), Size(2.5f, 1.75f), Size(-1.5f, 1), Size(1, -3), Size(0.3f), Size(0.6f, 0.45f)}) {
        picture->setScale(scale);
        picture->setPosition({400.3f, 350.6f});
        const Image trimmed = game.shot();
        // Marking all cells as mixed leaves nothing that could be trimmed, so this shot draws the
        // picture whole. Measuring again afterwards restores the real coverage; without that, the
        // following scales would compare one whole picture with another.
        texture->coverage().fill(Coverage::Mixed);
        const Image whole = game.shot();
        texture->coverage().measure(dotted.pixels.data(), {0, 0, 256, 256});
        EXPECT_LE(worstDifference(trimmed, whole), 1) << scale.x << " x " << scale.y;
    }
}

TEST_F(GraphicsTest, AStillPictureDrawnFromItsCopyLooksAsItDoesFilteredAndFollowsItsChanges) {
    // Stretched by an odd amount, off whole pixels, with a soft, half-clear edge over a backdrop.
    Image stripes(300, 200);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            // Alpha climbs by 12 a row over the first 20 rows, from 0 to 228, and is solid after
            // that. The red channel jumps by 37 from one column to the next, so even a slight
            // shift in the filtering shows up as a large difference.
            const auto alpha = static_cast<std::uint8_t>(y < 20 ? y * 12 : 255);
            stripes.at(x, y) = Rgba{static_cast<std::uint8_t>((x * 37) % 256), static_cast<std::uint8_t>(y), 90, alpha};
        }
    }
    layer->add(block(kBlue, {0, 0, 1024, 768}));
    const auto texture = Texture::fromImage(stripes);
    Picture* picture = layer->add(std::make_shared<Picture>(texture));
    picture->setScale({1.37f, 1.81f});
    picture->setPosition({400.3f, 350.6f});
    const Image filtered = game.shot();
    // One more frame in which nothing moves, so that the picture counts as still by the time of
    // the next shot. Its pixels are not needed.
    game.shot();
    EXPECT_LE(worstDifference(game.shot(), filtered), 1) << "still, and drawn from its copy";

    picture->setPosition({420.7f, 330.2f});
    const Image moved = game.shot();
    // A large difference proves that the window followed the move and did not go on showing the
    // picture where it was.
    EXPECT_GT(worstDifference(moved, filtered), 100);
    // The copy is made in a frame that lets only one pixel of the window through.
    game.drawEveryFrame();
    game.frame();
    game.frame();
    EXPECT_LE(worstDifference(game.shot(), moved), 1) << "still again where it went";

    // New pixels in the same texture, as a picture that is painted into has.
    std::ranges::fill(stripes.pixels, Rgba{255, 255, 0, 255});
    // The texture object stays the same and the picture has not moved; only the pixels are new.
    // The check comes before and after another shot, so it covers both the first frame after the
    // change and a later one, when the picture is still again.
    texture->initWithData(stripes.pixels.data(), PixelFormat::RGBA8888, 300, 200, {300, 200});
    EXPECT_EQ(windowPixel({420.7f, 330.2f}), (Rgba{255, 255, 0, 255})) << "not the copy of what it was";
    game.shot();
    EXPECT_EQ(windowPixel({420.7f, 330.2f}), (Rgba{255, 255, 0, 255}));

    // A canvas shown large, still, and then painted.
    picture->removeFromParent();
    OffscreenCanvas* canvas = layer->add(std::make_shared<OffscreenCanvas>(Size(400, 300)));
    canvas->setPosition({500, 400});
    canvas->paint(*block(kRed, {0, 0, 400, 300}));
    game.shot();
    EXPECT_EQ(windowPixel({500, 400}), kRed);
    // The canvas is 400 by 300 and centred on (500, 400), so its middle, (200, 150), lies under
    // the pixel that is read, inside the green block.
    canvas->paint(*block(kGreen, {150, 100, 100, 100}));
    EXPECT_EQ(windowPixel({500, 400}), kGreen);
}

TEST_F(GraphicsTest, TheWindowIsClearedWhereverWhatIsDrawnLeavesAGap) {
    Node* whole = layer->add(block(kRed, {0, 0, 1024, 768}));
    EXPECT_EQ(windowPixel({512, 740}), kRed);
    whole->removeFromParent();
    // The new block stops at y 700. At 740 the window was red a frame ago, and would still be if
    // the gap were not cleared.
    layer->add(block(kBlue, {0, 0, 1024, 700}));
    EXPECT_EQ(windowPixel({512, 740}), kOpaqueBlack);
    EXPECT_EQ(windowPixel({512, 300}), kBlue);
    layer->removeAllChildren();
    EXPECT_EQ(windowPixel({512, 300}), kOpaqueBlack) << "a frame with nothing in it";
}

TEST_F(GraphicsTest, AFinishedCanvasTakesItsCoverageFromItsPixelsAndHidesWhatItsSolidPartsCover) {
    layer->add(block(kGreen, {0, 0, 1024, 768}));
    OffscreenCanvas* canvas = layer->add(std::make_shared<OffscreenCanvas>(Size(256, 256)));
    canvas->setPosition({128, 128});
    // Two halves added make it solid, and a cut-out clears a hole: drawing alone can know neither.
    for (int half = 0; half < 2; ++half) {
        const auto wash = block({255, 0, 0, 128}, {0, 0, 256, 256});
        wash->setBlend(blend::kAdd);
        // Added twice, an alpha of 128 reaches the limit of 255, so the canvas is solid although
        // neither wash is.
        canvas->paint(*wash);
    }
    const Rect hole{96, 96, 64, 64};
    const auto cutter = block(kOpaqueWhite, hole);
    cutter->setBlend(blend::kCutOut);
    canvas->paint(*cutter);
    renderer().flush();
    // Taken before finish(), while nothing under the canvas is left out. The shot after it must
    // match to the last bit.
    const Image drawn = game.shot();

    const auto green = Texture::fromImage(Image(256, 256, kGreen));
    const auto filling = [](const std::shared_ptr<Texture>& texture) {
        return Quad{placement({0, 0}, 0, {256, 256}), {0, 256}, {256, 0}, {texture}, {}, {0, 0, 256, 256}};
    };
    const std::vector<Quad> quads{filling(green), filling(canvas->texture())};
    const auto greenShows = [&] {
        Rect shown;
        for (const Piece& piece : visiblePieces(quads, 256, 256))
            if (piece.quad == &quads[0]) shown = shown.united(piece.area);
        return std::array{shown.x, shown.y, shown.width, shown.height};
    };
    const Coverage& coverage = canvas->texture()->coverage();
    // Until the pixels are measured the canvas counts as mixed even where it is solid, so the
    // green beneath it has to be drawn in full.
    EXPECT_EQ(coverage.of({0, 0, 32, 32}), Coverage::Mixed);
    EXPECT_EQ(greenShows(), (std::array{0.f, 0.f, 256.f, 256.f}));

    canvas->finish();
    EXPECT_EQ(coverage.of({0, 0, 32, 32}), Coverage::Solid);
    EXPECT_EQ(coverage.of(hole), Coverage::Clear);
    // The hole spans 96 to 160 in both directions; 32 pixels more on each side make it 64 to 192.
    EXPECT_EQ(greenShows(), (std::array{64.f, 64.f, 128.f, 128.f}))
        << "only round the hole, as far as filtering reaches";
    EXPECT_EQ(game.shot().pixels, drawn.pixels);
    EXPECT_EQ(windowPixel({128, 128}), kGreen);
    EXPECT_EQ(windowPixel({20, 20}), kRed);

    // A read-back measures it too, as finishing does, here with a hole nearer one edge than the other.
    const auto lowCutter = block(kOpaqueWhite, {32, 176, 32, 32});
    lowCutter->setBlend(blend::kCutOut);
    canvas->paint(*lowCutter);
    canvas->toImage();
    // `coverage` refers to the texture's own object, which finish() measures anew, so the result
    // of the read-back has to be copied first.
    const Coverage readBack = coverage;
    canvas->finish();
    EXPECT_TRUE(readBack == coverage);
}

TEST_F(GraphicsTest, OpacityReachesAStripsButtonsButNotAPicturesChildren) {
    Picture* parent = layer->add(block(kRed, {0, 0, 100, 100}));
    parent->add(block(kBlue, {0, 0, 50, 50}));
    parent->setOpacity(0);
    const std::string white = writePicture("white.png", Image(50, 50, kOpaqueWhite));
    // The button's parent is the strip, so the opacity is set there and has to reach the button.
    // White at 128 over the black window gives 128 in each colour channel.
    createButton(layer, white, white, nullptr, 300, 300)->parent()->setOpacity(128);
    EXPECT_EQ(windowPixel({25, 25}), kBlue);
    EXPECT_THAT(windowPixel({300, 300}), IsColour({128, 128, 128, 255}));
}

TEST_F(GraphicsTest, OrderIsByZThenByArrivalAndAChangedZArrivesLast) {
    Picture* red = layer->add(block(kRed, {0, 0, 50, 50}), 1);
    Picture* blue = layer->add(block(kBlue, {0, 0, 50, 50}), 2);
    layer->add(block(kGreen, {0, 0, 50, 50}), 2);
    EXPECT_EQ(windowPixel({25, 25}), kGreen);
    // Red joins the others at 2 as the latest arrival, so it covers green although it was added to
    // the layer first.
    red->setZ(2);
    EXPECT_EQ(windowPixel({25, 25}), kRed);
    blue->run(CCZorderGlobal::create(1));
    // An effect does its work as frames pass, so one has to run before the pixel is read.
    game.frame();
    EXPECT_EQ(windowPixel({25, 25}), kBlue);
}

TEST_F(GraphicsTest, ANewFileResizesAPictureAndANewTextureDoesNot) {
    Picture picture(writePicture("small.png", Image(10, 20, kRed)));
    // The texture is 50 by 50, yet the picture keeps the 10 by 20 it took from its file. Setting
    // another file gives it that file's size.
    picture.setTexture(Texture::fromImage(Image(50, 50, kBlue)));
    EXPECT_EQ(picture.size(), Size(10, 20));
    picture.setImage(writePicture("large.png", Image(30, 40, kRed)));
    EXPECT_EQ(picture.size(), Size(30, 40));
}

TEST_F(GraphicsTest, AProgressBarFillsFromTheLeft) {
    ProgressBar* bar = layer->add(std::make_shared<ProgressBar>(Texture::fromImage(Image(200, 20, kRed))));
    bar->setPosition({100, 10});
    bar->run(progressTo(100, 2s));
    // A quarter of the two seconds fills a quarter of the 200 pixels. The bar is centred at 100
    // and so starts at 0, which puts the edge at 50, between the two pixels checked.
    game.wait(0.5s);
    EXPECT_EQ(windowPixel({45, 10}), kRed);
    EXPECT_EQ(windowPixel({55, 10}), kOpaqueBlack);
}

TEST_F(GraphicsTest, CaptionsWrapAndTakeTheirColour) {
    const Caption line("Here comes the bride", {"arial.ttf", 30});
    const Caption wrapped("Here comes the bride", {"arial.ttf", 30, 180});
    // The caption takes the full wrapping width of 180 and not the width of its longest line. Two
    // lines are expected, and the few pixels of tolerance allow for line spacing.
    EXPECT_EQ(wrapped.size().x, 180);
    EXPECT_NEAR(wrapped.size().y, 2 * line.size().y, 3);

    createLabelSystem(layer, "Bride", "Liberation Sans", 300, 300, 80, {255, 0, 0}, 7);
    EXPECT_THAT(game.shot().pixels, testing::Contains(kRed));
}

TEST_F(GraphicsTest, LetteringIsWhiteWithSoftEdges) {
    layer->add(block(kOpaqueBlack, {0, 0, 1024, 768}));
    layer->add(std::make_shared<Caption>("Here comes the bride", TextStyle{"arial.ttf", 40}))->setPosition({512, 384});
    // The text is drawn over solid black, so a soft edge appears as a grey between the two. Equal
    // channels in every pixel rule out coloured fringes.
    const Image shot = game.shot();
    EXPECT_THAT(shot.pixels, testing::Contains(kOpaqueWhite));
    EXPECT_THAT(shot.pixels,
                testing::Contains(testing::Truly([](Rgba pixel) { return pixel.r > 60 && pixel.r < 200; })))
        << "edges blend into what lies below";
    EXPECT_THAT(shot.pixels,
                testing::Each(testing::Truly([](Rgba pixel) { return pixel.r == pixel.g && pixel.g == pixel.b; })));
}

TEST_F(GraphicsTest, LetteringIsTheSameWhicheverSizesCameBefore) {
    const auto pixelsOf = [](const std::string& text, float size, bool bold = false) {
        const Lettering set = fontCache().render(text, {"arial.ttf", size, 300, Alignment::Centre, bold}, 2);
        // Lettering gives a bare pointer, so the pixels are copied out before the next text is
        // rendered. Starting the product with a size_t keeps it from being computed in int.
        return std::vector<Rgba>(set.pixels, set.pixels + std::size_t{1} * set.width * set.height);
    };
    const std::vector<Rgba> first = pixelsOf("Here comes the bride", 30);
    ASSERT_FALSE(first.empty());
    // The renders in between change the size, the weight and the text in turn. The last check
    // repeats the first request, so anything they left behind in the cache's state would show as a
    // difference.
    EXPECT_NE(pixelsOf("Here comes the bride", 45).size(), first.size());
    EXPECT_NE(pixelsOf("Here comes the bride", 30, true), first);
    EXPECT_FALSE(pixelsOf("all dressed in white", 30).empty());
    EXPECT_EQ(pixelsOf("Here comes the bride", 30), first);
}

}  // namespace
}  // namespace zv
