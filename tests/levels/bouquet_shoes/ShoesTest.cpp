/*
 * Tests the shoe level by driving the running game through its three steps and then judging
 * pixels, stored settings, sounds and nodes. startPainting and startDecorating load level 8 anew
 * and walk to the step under test, so a second call begins a fresh shoe. Positions come in two
 * kinds: points on the unsqueezed shoe, which need squeezed() before they touch the window, and
 * the label constants, which are window points already. placed() draws single parts as a reference
 * to hold the saved shoe against.
 */
#include "ShoesPlaying.hpp"
#include "engine/input/InputDispatcher.hpp"
#include "engine/scene/OffscreenCanvas.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "levels/bouquet_shoes/ShoeLayout.hpp"
#include "levels/bouquet_shoes/ShoesDesigner2.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace {

using namespace shoe;
using testing::ElementsAre;

constexpr int kVariants = 6;
constexpr Rgba kRed{255, 35, 74, 255};
constexpr Rgba kBlue{28, 3, 255, 255};
/// On the body where the paper has no shading, and in the air above the toe.
constexpr Point kOnBody{580, 372};
constexpr Point kOffShoe{740, 560};
constexpr Rect kShoeArea{260, 190, 590, 550};

// Reads the settings, not the screen, in the order sole, heel, shape, design. A 0 stands for a
// part that is not worn, so the shoe a level starts with reads 1, 1, 0, 1.
std::vector<int> storedParts() {
    std::vector<int> variants;
    for (const Part part : kVariableParts) variants.push_back(settings().getInt(settingOf(part)));
    return variants;
}

/// A part's picture alone, where the game places it.
Image placed(Part part, const std::string& file) {
    Picture picture(file);
    picture.setPosition(kPlacements[part].position);
    // The canvas has the window's size, so one point on the unsqueezed shoe addresses the same
    // spot in this image, in another part's image and in the saved picture.
    OffscreenCanvas canvas(windowSize());
    canvas.paint(picture);
    return canvas.toImage();
}

/// Counts the pixels of the shoe's area, given by their centres, for which the test holds.
int countPixels(const std::function<bool(Point)>& holds) {
    // With an area of 590 by 550 the test runs 324,500 times, from 260.5, 190.5 upwards. Take any
    // shot before calling, not inside the test.
    int count = 0;
    for (float y = kShoeArea.y; y < kShoeArea.top(); ++y) {
        for (float x = kShoeArea.x; x < kShoeArea.right(); ++x) count += holds({x + 0.5f, y + 0.5f});
    }
    return count;
}

class ShoesTest : public GameTest {
protected:
    void startPainting() {
        game.level(8);
        goToPainting(game);
    }
    void startDecorating() {
        startPainting();
        goToStickers(game);
    }
    // Expects a point on the unsqueezed shoe and takes a new shot on each call, so loops over many
    // points take one shot themselves and read it with pixelAt.
    Rgba shownAt(Point point) { return pixelAt(game.shot(), squeezed(point)); }

    // The layer keeps ownership. Fetch the pointers again after a level is loaded anew.
    std::vector<CCSpriteFloodFill*> painters() const {
        std::vector<CCSpriteFloodFill*> found;
        for (const auto& child : game.layer<ShoesDesigner2>()->children()) {
            if (auto* painter = dynamic_cast<CCSpriteFloodFill*>(child.get())) found.push_back(painter);
        }
        return found;
    }

    std::vector<int> stickersOffered() const {
        std::vector<int> numbers;
        for (const Shown& shown : game.list()) {
            // The underscore after Sticker keeps out the StickerUsed pictures, which lie on the
            // shoe. std::stoi stops at the dot, so the rest "12.png" gives 12.
            const std::string prefix = "Shoes_View3_Sticker_";
            if (shown.name.starts_with(prefix)) numbers.push_back(std::stoi(shown.name.substr(prefix.size())));
        }
        return numbers;
    }
    std::string labels() const {
        std::string digits;
        for (const Shown& shown : game.list()) digits += shown.isCaption ? shown.name : "";
        return digits;
    }
};

TEST_F(ShoesTest, PlaysToTheEnd) {
    enterLevel(game, 8);
    playShoes(game);
}

TEST_F(ShoesTest, TheShapeAndTheSoleAndHeelExcludeEachOther) {
    game.level(8);
    EXPECT_THAT(storedParts(), ElementsAre(1, 1, 0, 1));
    // The heel goes from 1 to 3. The shape's step then takes sole and heel off, which stores 0 for
    // both, and moves the shape from its own 1 to 2, although 0 was stored for it until now.
    stepPart(game, 2, 2);
    stepPart(game, 3);
    stepPart(game, 4);
    EXPECT_THAT(storedParts(), ElementsAre(0, 0, 2, 2));
    EXPECT_TRUE(game.shows("Shoes_Part_3_2.png"));
    EXPECT_FALSE(game.shows("Shoes_Part_1_1.png") || game.shows("Shoes_Part_2_3.png"));

    // Stepping the sole brings the heel back too, at the 3 it had before. The sole goes on from
    // its earlier 1 to 2, and the shape falls to 0. This is also the fourth part to be stepped,
    // which makes the phase sound due; the next step must not repeat it.
    stepPart(game, 1);
    EXPECT_THAT(storedParts(), ElementsAre(2, 3, 0, 2));
    EXPECT_TRUE(game.shows("Shoes_Part_2_3.png") && !game.shows("Shoes_Part_3_2.png"));
    stepPart(game, 1);
    EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), 1);

    game.level(8);
    EXPECT_THAT(storedParts(), ElementsAre(1, 1, 0, 1));
}

TEST_F(ShoesTest, ArrowsStopAtTheFirstAndLastVariant) {
    game.level(8);
    for (const Part part : kVariableParts) {
        // Seven steps from variant 1 reach 6 after five, and the other two must change nothing.
        // The way back is also seven taps, so the lower end gets the same two taps too many. An
        // opacity of 150 marks the arrow that leads no further.
        stepPart(game, part + 1, kVariants + 1);
        EXPECT_EQ(storedParts()[part], kVariants);
        EXPECT_EQ(game.findAll("Shoes_Panel_Next.png").at(0).opacity, 150);
        for (int step = 0; step <= kVariants; ++step) tapPicture(game, "Shoes_Panel_Back.png");
        EXPECT_EQ(storedParts()[part], 1);
        EXPECT_EQ(game.findAll("Shoes_Panel_Next.png").at(0).opacity, 255);
    }
}

TEST_F(ShoesTest, EveryVariantJoinsTheBodyAndLiesUnderItsNumber) {
    game.level(8);
    const Image body = placed(kBody, "Shoes_Main.png");
    // Where the numbers lie on the unsqueezed shoe, indexed by part. A number over a transparent
    // spot of some variant would label nothing, so each blank picture must have some alpha there.
    const Point numbers[] = {{640, 234}, {370, 355}, {602, 224}, {467, 593}};
    for (const Part part : kVariableParts) {
        for (int variant = 1; variant <= kVariants; ++variant) {
            SCOPED_TRACE(fmt::format("part {}, variant {}", part + 1, variant));
            const Image chosen = placed(part, fmt::format("Shoes_Part_{}_{}.png", part + 1, variant));
            const Image blank = placed(part, fmt::format("Shoes_View2_{}_{}.png", part + 1, variant));
            const auto isSolid = [](const Image& image, Point point) { return pixelAt(image, point).a == 255; };

            // More than 1000 pixels solid in both pictures mean that the part overlaps the body
            // and leaves no gap beside it.
            EXPECT_GT(countPixels([&](Point at) { return isSolid(chosen, at) && isSolid(body, at); }), 1000);
            EXPECT_GT(pixelAt(blank, numbers[part]).a, 0);
            // What shows of the part in step 1 is there in step 2, and nothing else is.
            EXPECT_EQ(countPixels([&](Point at) {
                          // Counts a pixel as wrong in two cases: the blank has it (alpha above
                          // 40) but the chosen part does not, or the chosen part is solid there,
                          // no body lies under it, and the blank lacks it. Pixels over the body
                          // are exempt from the second case, since the blank may leave them out.
                          if (pixelAt(blank, at).a > 40) return pixelAt(chosen, at).a == 0;
                          return isSolid(chosen, at) && pixelAt(body, at).a == 0;
                      }),
                      0);
            if (part != kDesign) {
                // The area starts at y 190, so this looks at its 15 lowest rows and expects more
                // than 20 solid pixels where the shoe meets the ground. The design is left out, as
                // it does not reach down there.
                EXPECT_GT(countPixels([&](Point at) { return at.y < 205 && isSolid(chosen, at); }), 20) << "it stands";
            }
        }
    }
}

TEST_F(ShoesTest, PaintFillsTheChosenRegionAndNothingElse) {
    struct Blank {
        Part part;
        const char* file;
    };
    const Blank body{kBody, "Shoes_View2_MainShoes.png"}, sole{kSole, "Shoes_View2_1_1.png"},
        heel{kHeel, "Shoes_View2_2_1.png"}, shape{kShape, "Shoes_View2_3_2.png"},
        design{kDesign, "Shoes_View2_4_1.png"};
    // The saved picture stacks the regions in this order, so each shows where none after it lies.
    const struct {
        Blank region;
        Point label;
        std::vector<Blank> above;
    } regions[] = {
        {body, kBodyLabel, {sole, heel, design}}, {sole, kSoleLabel, {heel, design}}, {heel, kHeelLabel, {design}},
        {shape, kShapeLabel, {design}},           {design, kDesignLabel, {}},
    };
    for (const auto& [region, label, above] : regions) {
        SCOPED_TRACE(region.file);
        // Runs the whole way to step three, because the picture is written on the way there. Both
        // runs differ only in the painting, so any pixel that differs between them comes from the
        // paint.
        const auto saveShoe = [&](bool painted) {
            game.level(8);
            // One step from the shape's variant 1 gives variant 2, which is why the shape's blank
            // above is Shoes_View2_3_2.png while the others end in 1.
            if (region.part == kShape) stepPart(game, 3);
            goToPainting(game);
            if (painted) {
                game.tap(label);
                tapPicture(game, "Shoes_View2_Panel_Color_3.png");
                paintAllOver(game);
            }
            goToStickers(game);
            return savedPicture(kSnapshot);
        };
        const Image unpainted = saveShoe(false);
        const Image painted = saveShoe(true);

        const Image inside = placed(region.part, region.file);
        std::vector<Image> over;
        for (const Blank& blank : above) over.push_back(placed(blank.part, blank.file));
        const auto isCovered = [&](Point at) {
            return std::ranges::any_of(over, [&](const Image& image) { return pixelAt(image, at).a > 0; });
        };
        // Outside the region, where its alpha is below 127, not a single pixel may change. Alphas
        // from 127 to 254 belong to neither check, since the soft edge mixes paint with what lies
        // beneath.
        EXPECT_EQ(countPixels([&](Point at) {
                      return pixelAt(inside, at).a < 127 && pixelAt(painted, at) != pixelAt(unpainted, at);
                  }),
                  0);
        // Inside, only fully solid pixels that no later region covers must be blue. The wide
        // tolerance of 70 leaves room for the shading that shows through the paint.
        EXPECT_EQ(countPixels([&](Point at) {
                      const bool showing = pixelAt(inside, at).a == 255 && !isCovered(at);
                      return showing && !isNear(pixelAt(painted, at), kBlue, 70);
                  }),
                  0);
    }
}

/// The two kinds of shoe: on a sole and a heel, or on a shape.
struct Shoe {
    bool onShape;
    std::string numbers;
    // The order of the shown labels matters: it must match the order in which the game lists the
    // dots, which are compared index by index.
    std::vector<Point> shown, hidden;
};

const Shoe kShoes[] = {
    {false, "1234", {kSoleLabel, kHeelLabel, kDesignLabel, kBodyLabel}, {kShapeLabel}},
    {true, "123", {kShapeLabel, kDesignLabel, kBodyLabel}, {kSoleLabel, kHeelLabel}},
};

TEST_F(ShoesTest, OnlyTheNumbersOfShownRegionsAnswerAndOnlyOnTheirDots) {
    for (const Shoe& shoe : kShoes) {
        SCOPED_TRACE(shoe.numbers);
        game.level(8);
        if (shoe.onShape) stepPart(game, 3);
        goToPainting(game);
        EXPECT_EQ(labels(), shoe.numbers);
        // A hidden region's number would lie on a part that shows; the brush stays with the body.
        for (const Point& number : shoe.hidden) game.tap(number);
        // No colour was chosen, so the brush still has its red. Red on the body shows that the
        // taps on hidden numbers did not move the brush to another region.
        paintAllOver(game);
        EXPECT_THAT(shownAt(kOnBody), IsColour(kRed, 6));
    }

    startPainting();
    // An offset of 19, 18 is about 26 from the dot's centre and must paint; 15, 12 below is about
    // 19 and must still choose the heel. A change to the dots' touch radius has to stay between
    // the two.
    game.drag(kHeelLabel + Point(19, 18), squeezed({640, 350}));
    EXPECT_THAT(shownAt({590, 350}), IsColour(kRed, 6)) << "a stroke begun beside a number paints";
    game.tap(kHeelLabel + Point(15, 12));
    tapPicture(game, "Shoes_View2_Panel_Color_3.png");
    paintAllOver(game);
    EXPECT_THAT(shownAt({370, 280}), IsColour(kBlue, 70)) << "the heel took the brush";
}

TEST_F(ShoesTest, TheNumbersDotsShowOverThePaintButAreNoPartOfTheShoe) {
    for (const Shoe& shoe : kShoes) {
        SCOPED_TRACE(shoe.numbers);
        game.level(8);
        if (shoe.onShape) stepPart(game, 3);
        goToPainting(game);
        const std::vector<Shown> dots = game.findAll("Shoes_View2_Number.png");
        ASSERT_EQ(dots.size(), shoe.shown.size());
        for (std::size_t index = 0; index < dots.size(); ++index) {
            EXPECT_LT(distance(dots[index].box.centre(), shoe.shown[index]), 0.5f);
        }

        tapPicture(game, "Shoes_View2_Panel_Color_3.png");
        // Each region gets blue under its own number, so a dot or digit left in the picture would
        // show as another colour at exactly that place.
        for (const Point& number : shoe.shown) {
            game.tap(number);
            paintAllOver(game);
        }
        goToStickers(game);
        const Image saved = savedPicture(kSnapshot);
        const Image shown = game.shot();
        for (const Point& number : shoe.shown) {
            // The saved picture is not squeezed, so this undoes the factor of 0.8 about x = 512: a
            // number at window x 592 is looked up at 80 / 0.8 + 512 = 612. The shot below takes
            // the number as it is.
            const Point place((number.x - 512) / 0.8f + 512, number.y);
            EXPECT_THAT(pixelAt(saved, place), IsColour(kBlue, 70)) << place.x << ", " << place.y;
            EXPECT_THAT(pixelAt(shown, number), IsColour(kBlue, 70)) << place.x << ", " << place.y;
        }
    }
}

TEST_F(ShoesTest, AStrokeBegunBesideAHiddenLabelStillPaints) {
    game.level(8);
    stepPart(game, 3);
    goToPainting(game);
    game.drag(kHeelLabel + Point(20, 0), squeezed({640, 350}));
    EXPECT_THAT(shownAt({590, 350}), IsColour(kRed, 6));
}

TEST_F(ShoesTest, EachPainterCoversItsPartAndHoldsPaintOnlyWhilePainting) {
    startPainting();
    std::vector<Rect> parts;
    for (const char* file :
         {"Shoes_View2_MainShoes.png", "Shoes_View2_1_1.png", "Shoes_View2_2_1.png", "Shoes_View2_4_1.png"}) {
        parts.push_back(game.findAll(file).at(0).node->boundingBox());
    }
    const auto hasCanvas = [](const CCSpriteFloodFill* painter) { return painter->canvas != nullptr; };
    // Right after the step opens, one painter has a canvas. Tapping the four labels gives each of
    // the other shown regions its own, and the count grows to 4.
    EXPECT_EQ(std::ranges::count_if(painters(), hasCanvas), 1) << "a painter reads its shape only once it may paint";
    for (const Point& label : {kSoleLabel, kHeelLabel, kDesignLabel, kBodyLabel}) game.tap(label);
    int canvases = 0;
    for (const CCSpriteFloodFill* painter : painters()) {
        if (!painter->canvas) continue;
        ++canvases;
        const Rect area = painter->canvasArea();
        // With both opposite corners inside one part's box, the whole canvas is inside it, so no
        // painter holds a canvas larger than its picture.
        EXPECT_TRUE(std::ranges::any_of(parts, [&](const Rect& part) {
            return part.contains(area.origin()) && part.contains(area.origin() + area.size());
        }));
    }
    EXPECT_EQ(canvases, 4) << "the hidden shape has none";

    paintAllOver(game);
    // The body was painted last and then the heel takes over. If the body kept its paint after the
    // change, two painters would hold some.
    game.tap(kHeelLabel);
    paintAllOver(game);
    EXPECT_EQ(std::ranges::count_if(painters(), &CCSpriteFloodFill::holdsPaint), 1);
}

TEST_F(ShoesTest, TouchesFarOutsideTheWindowPaintNothing) {
    startPainting();
    const Image before = game.shot();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The four pairs cover a far x, a far y, both far, and the smallest possible step towards
    // zero. At 1e10 that step is 1024, and from infinity it leads to the largest finite float.
    // Comparing the whole shoe would also catch a line drawn from the far point to the body.
    for (const float far : {1e10f, -1e10f, 1e30f, -1e30f, kInfinity, -kInfinity, std::nanf("")}) {
        SCOPED_TRACE(far);
        // Far out, a float cannot tell points 1000 apart; steps across are short enough to stamp.
        for (const auto& [from, to] : {std::pair{Point(far, 400), Point(far, 450)},
                                       {{400, far}, {450, far}},
                                       {{far, far}, {far, far}},
                                       {{far, 400}, {std::nextafter(far, 0.f), 400}}}) {
            game.down(from);
            game.move(to);
            game.move(squeezed(kOnBody));
            game.move(from);
            game.up();
        }
        // The reverse case: the stroke begins on the shoe, leaves for the far point and returns.
        game.down(squeezed(kOnBody));
        game.move({far, far});
        game.move(squeezed(kOnBody));
        game.up();
    }
    const Image after = game.shot();
    EXPECT_EQ(countPixels([&](Point at) { return pixelAt(after, squeezed(at)) != pixelAt(before, squeezed(at)); }), 0);
    // Ordinary strokes must still work after all this, so a bad coordinate may not linger in the
    // brush.
    paintAllOver(game);
    EXPECT_THAT(shownAt(kOnBody), IsColour(kRed, 6));
}

TEST_F(ShoesTest, WithNoPatternChosenTheColourGoesOnButANewRegionWaits) {
    startPainting();
    EXPECT_EQ(labels(), "1234");
    // The second thumb switches to patterns without choosing one. The body was already being
    // painted in red and goes on so; the heel, chosen afterwards, has nothing to paint with until
    // a pattern is tapped.
    tapPicture(game, "Shoes_View2_Panel_Thumb_2.png");
    paintAllOver(game);
    EXPECT_THAT(shownAt({590, 350}), IsColour(kRed, 6));

    const Point onHeel{370, 280};
    game.tap(kHeelLabel);
    const Rgba blank = shownAt(onHeel);
    paintAllOver(game);
    EXPECT_EQ(shownAt(onHeel), blank);
    tapPicture(game, "Shoes_View2_Pattern_4.png");
    paintAllOver(game);
    EXPECT_THAT(shownAt(onHeel), testing::Not(IsColour(blank, 20)));
}

TEST_F(ShoesTest, StepThreeShowsExactlyTheShoeOfStepTwoOnEveryVisit) {
    for (const int colour : {1, 3}) {
        game.level(8);
        // The number serves as both part and colour picture: 1 steps the sole to variant 4, 3 does
        // so with the shape. The second round also runs with the first round's picture already
        // saved, so showing that older one would fail.
        stepPart(game, colour, 3);
        goToPainting(game);
        tapPicture(game, fmt::format("Shoes_View2_Panel_Color_{}.png", colour));
        paintAllOver(game);
        game.tap(colour == 1 ? kSoleLabel : kShapeLabel);
        tapPicture(game, "Shoes_View2_Panel_Color_4.png");
        paintAllOver(game);
        // The numbers, their dots and the nodes named LShoes belong to step two alone and are
        // hidden, so that the two shots can be compared pixel by pixel.
        for (const Shown& shown : game.list()) {
            const bool isNumber = shown.isCaption || shown.name == "Shoes_View2_Number.png";
            if (isNumber || shown.name.starts_with("LShoes")) shown.node->setVisible(false);
        }
        const Image stepTwo = game.shot();
        goToStickers(game);
        const Image stepThree = game.shot();
        EXPECT_EQ(countPixels([&](Point at) {
                      return !isNear(pixelAt(stepTwo, squeezed(at)), pixelAt(stepThree, squeezed(at)), 12);
                  }),
                  0);
    }
}

TEST_F(ShoesTest, AShoeThatCannotBeSavedStillReachesTheNextStep) {
    startDecorating();
    const Image saved = game.shot();
    // Saving is blocked only after a first visit has written the picture and given the shot to
    // compare with.
    blockSaving(kSnapshot);
    expectError(kSnapshot);
    startDecorating();
    EXPECT_TRUE(game.shows(kSnapshot));
    EXPECT_EQ(pixelAt(game.shot(), squeezed(kOnBody)), pixelAt(saved, squeezed(kOnBody)));
}

TEST_F(ShoesTest, StickersShowOnlyOnTheShoeAndStayInTheDragArea) {
    startDecorating();
    const Rgba wall = shownAt(kOffShoe);
    const Rgba satin = shownAt(kOnBody);
    tapPicture(game, "Shoes_View3_Sticker_1.png");
    EXPECT_NE(shownAt(kOnBody), satin);

    // The sticker's centre goes to the finger, first to a point in the air above the toe, where
    // the wall must show unchanged. The next point is outside the drag area, and that move is
    // dropped, not cut to the border: the sticker stays at the previous point.
    game.down(squeezed(kOnBody));
    game.move(squeezed(kOffShoe));
    game.move(squeezed({830, 560}));
    game.up();
    EXPECT_LT(distance(centreOf(game, "Shoes_View3_StickerUsed_1.png"), squeezed(kOffShoe)), 1);
    EXPECT_EQ(shownAt(kOffShoe), wall);
}

TEST_F(ShoesTest, ALockedStickerIsNotPickedAndTheLevelCompletesOnce) {
    startDecorating();
    tapPicture(game, "Shoes_View3_Sticker_1.png");
    game.wait(0.4s);
    tapPicture(game, "ZoomInOut_8.png");
    tapPicture(game, "Shoes_View3_Sticker_2.png");
    tapPicture(game, "ZoomInOut_6.png");
    EXPECT_FALSE(game.shows("Shoes_View3_StickerUsed_2.png"));

    // The drag starts on the body near the sticker, which would follow the finger if it could be
    // picked. It must stay at 563, 382, and its panel must stay closed.
    game.drag(squeezed(kOnBody), squeezed(kOffShoe));
    game.wait(0.4s);
    EXPECT_LT(distance(centreOf(game, "Shoes_View3_StickerUsed_1.png"), squeezed({563, 382})), 1);
    EXPECT_FALSE(game.shows("ZoomInOut_Panel.png"));

    tapPicture(game, "View3_PanelItem_2.png");
    // Number 15 is offered in both categories. Two taps give two stickers of the second one, yet
    // the phase sound comes once.
    for (int sticker = 0; sticker < 2; ++sticker) tapPicture(game, "Shoes_View3_Sticker_15.png");
    EXPECT_EQ(game.findAll("Shoes_View3_StickerUsed_15.png").size(), 2u);
    EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), 1);
}

TEST_F(ShoesTest, ACategoryStartsOnItsFirstPageEvenInTheMiddleOfATurn) {
    startDecorating();
    // Fifteen stickers at four a page make four pages, so three turns reach 13 to 15 and the
    // fourth must change nothing.
    for (int page = 0; page < 4; ++page) pageDown(game);
    EXPECT_THAT(stickersOffered(), ElementsAre(13, 14, 15));

    // The category is tapped right after the turn begins. Stickers of the old page that were still
    // listed would make the list longer than four.
    tapPicture(game, "Shoes_Panel_Back.png");
    tapPicture(game, "View3_PanelItem_2.png");
    game.wait(0.5s);
    EXPECT_THAT(stickersOffered(), ElementsAre(15, 16, 17, 18));
    for (int page = 0; page < 4; ++page) pageDown(game);
    EXPECT_THAT(stickersOffered(), ElementsAre(27, 28, 29));

    tapPicture(game, "View3_PanelItem_1.png");
    EXPECT_FALSE(game.isPlaying("Choose your favorite one.mp3"));
    EXPECT_TRUE(game.isPlaying("Select a nice sticker.mp3"));
}

TEST_F(ShoesTest, HomeLeavesInTheMiddleOfAStrokeAndSavesNothing) {
    startPainting();
    // Finger 1 is still down on the stroke when home is used, so the level is left without that
    // touch having ended.
    input().setMultiTouch(true);
    game.down(squeezed(kOnBody), 1);
    game.move(squeezed(kOffShoe), 1);
    leaveByHome(game);
    EXPECT_EQ(game.count("saved"), 0);
}

}  // namespace
}  // namespace zv
