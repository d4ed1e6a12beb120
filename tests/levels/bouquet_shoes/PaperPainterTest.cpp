/*
 * Checks the paper painter by reading pixels from screenshots and positions from sticker nodes.
 * Each test enters the level and opens the painter first, then paints, tints or places stickers at
 * points in the layer's space, which are squeezed before they reach the screen. Colours are
 * compared with a tolerance wherever the paper's pattern or folds can shift them. The tests follow
 * the paper from the painter to the saved picture and the bouquet, and cover which touches may
 * paint, how stickers are held and what a reset clears.
 */
#include "BouquetPlaying.hpp"

namespace zv::bouquet {
namespace {

constexpr Rgba kPlainPaper{255, 255, 255, 255};
constexpr Rgba kPinkBrush{255, 84, 160, 255};
constexpr Rgba kGreenBrush{74, 207, 67, 255};
constexpr Rgba kBlueTint{54, 54, 250, 255};
/// Allows for the paper's faint pattern.
constexpr int kPatternDepth = 20;

constexpr const char* kStar = "PaintPopup_SIdePanel_3_3.png";
constexpr Point kPaperCentre{605, 477};
constexpr Point kNewSticker{563, 382};

class PaperPainterTest : public GameTest {
protected:
    void SetUp() override {
        game.level(7);
        openStep(game, kPaper);
    }

    Rgba shownAt(Point point) { return pixelAt(game.shot(), squeezed(point)); }

    // Needs the sticker tab to be open. The panel shows the same picture, so the new star is known
    // by its exact starting position. An earlier star must have been dragged away from there
    // first, or it could be returned instead.
    const Node* addStar() {
        game.tap(squeezed({600, 189}));
        game.wait(0.5s);
        for (const Shown& star : game.findAll(kStar)) {
            if (star.node->position() == kNewSticker) return star.node;
        }
        throw std::runtime_error("no new sticker shows");
    }
};

TEST_F(PaperPainterTest, TheBouquetWearsThePaperAsItWasPainted) {
    pick(game, "PaintPopup_SIdePanel_1_2.png");
    trace(game, {{300, 580}, {630, 580}});
    pick(game, "PaintPopup_SIdePanel_1_7.png");
    trace(game, {{660, 350}, {660, 450}});
    openPaintTab(game, kTints);
    pick(game, "PaintPopup_SIdePanel_2_2.png");
    openPaintTab(game, kStickers);
    addStar();
    // Taken before closing, as the reference for both the saved picture and the bouquet. The tint
    // was chosen after the strokes, so the checks below also show that it colours the paper and
    // leaves the strokes alone.
    const Image painted = game.shot();
    EXPECT_THAT(shownAt({610, 580}), IsColour(kPinkBrush));
    EXPECT_THAT(shownAt({660, 400}), IsColour(kGreenBrush));
    EXPECT_THAT(shownAt({660, 580}), IsColour(kBlueTint, kPatternDepth));
    finishStep(game);

    const Image saved = savedPicture("FlowerBottom.png");
    const auto savedAt = [&](Point point) {
        // The paper's centre is the middle of the saved picture, whose rows run downwards while y
        // grows upwards. The point (610, 586) is offset by (5, 109), so it is read 5 columns right
        // of the middle and 109 rows above it.
        const Point offset = point - kPaperCentre;
        return saved.at(saved.width / 2 + static_cast<int>(offset.x), saved.height / 2 - static_cast<int>(offset.y));
    };
    EXPECT_EQ(savedAt({325, 580}).a, 0) << "a stroke shows beside the paper";

    // Pairs of points lie on either side of a stroke's edge. The folds shade the bouquet a little.
    const Image worn = game.shot();
    for (const Point& point : std::vector<Point>{{610, 586},
                                                 {610, 594},
                                                 {610, 574},
                                                 {610, 566},
                                                 {636, 580},
                                                 {644, 580},
                                                 {654, 400},
                                                 {646, 400},
                                                 {666, 400},
                                                 {674, 400},
                                                 kNewSticker}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        const Rgba colour = pixelAt(painted, squeezed(point));
        EXPECT_THAT(savedAt(point), IsColour(colour, kPatternDepth));
        // The bouquet wears the paper at 0.9 of its size around (527, 200), so (610, 586) is
        // looked up at (531.5, 298.1).
        EXPECT_THAT(pixelAt(worn, squeezed(Point(527, 200) + 0.9f * (point - kPaperCentre))), IsColour(colour, 40));
    }
}

TEST_F(PaperPainterTest, TheRainbowStepsEveryTenDabsAndAStillFingerLaysOneDab) {
    const auto isRampEntry = [](int red, int green) { return IsColour(Rgba(red, green, 25, 255), 1); };
    game.down({400, 500});
    game.move({400, 500});
    EXPECT_THAT(pixelAt(game.shot(), {400, 500}), isRampEntry(27, 25));
    game.move({400, 525.5f});
    EXPECT_THAT(pixelAt(game.shot(), {400, 525}), isRampEntry(33, 25));
    // The finger rests on one spot, yet these 1246 moves must keep the rainbow stepping: red goes
    // from 33 to 225 and green from 25 to 125.
    for (int entry = 5; entry <= 1100 + 150; ++entry) game.move({400, 525.5f});
    EXPECT_THAT(pixelAt(game.shot(), {400, 525}), isRampEntry(225, 125));
}

TEST_F(PaperPainterTest, AFingerThatLandsOnATabAnArrowOrAnItemNeverPaints) {
    const Point across[] = {{400, 560}, {600, 560}, {800, 420}};
    const auto paperShows = [&] {
        std::vector<Rgba> pixels;
        const Image shot = game.shot();
        for (const Point& point : across) pixels.push_back(pixelAt(shot, squeezed(point)));
        return pixels;
    };
    const std::vector<Rgba> plainPaper = paperShows();

    for (const char* control : {"PaintPopup_PanelItem_1_1.png", "PaintPopup_PanelItem_2_4.png",
                                "PaintPopup_SIdePanel_1_2.png", "Shoes_Panel_Next.png"}) {
        SCOPED_TRACE(control);
        const Point on = centreOf(game, control);
        game.down(on);
        for (const Point& point : across) game.slide(squeezed(point));
        game.up();
        // Gives a tab's voice time to end, so that the next control is not ignored for that
        // reason.
        game.wait(2s);
        EXPECT_TRUE(paperShows() == plainPaper);
    }

    // From the board beside the paper it paints.
    trace(game, {{300, 560}, across[0], across[1], across[2]});
    // Shows that paint on these points would have been noticed, without which the equal pixels
    // above would prove little.
    EXPECT_THAT(paperShows(), testing::Each(testing::Not(IsColour(kPlainPaper, kPatternDepth))));
}

TEST_F(PaperPainterTest, AClosedPainterTakesNoStrokesAndReopensAsItWasLeft) {
    pick(game, "PaintPopup_SIdePanel_1_2.png");
    trace(game, {{400, 600}, {500, 600}});
    finishStep(game);
    // Crosses the place where the paper was while the hub is showing. The paper must still be
    // plain there after reopening.
    trace(game, {{300, 384}, {512, 384}, {800, 384}});
    openStep(game, kPaper);
    EXPECT_THAT(shownAt({450, 600}), IsColour(kPinkBrush));
    EXPECT_THAT(shownAt({512, 384}), IsColour(kPlainPaper, kPatternDepth));
}

TEST_F(PaperPainterTest, AStickerIsDraggedWithinThePaperAndPinchedWithinBounds) {
    openPaintTab(game, kStickers);
    const Node* star = addStar();
    trace(game, {kNewSticker, {1100, 760}});
    // The finger goes on to (1100, 760), but the sticker stops 251 to the right of the paper's
    // centre and 174 above it.
    EXPECT_EQ(star->position(), Point(856, 651));

    const Point held = squeezed(star->position() - Point(20, 20));
    game.down(held, 0);
    game.down(held, 1);
    game.pinch(held, held + Point(100, 0));
    EXPECT_EQ(star->scale().x, 1) << "two fingers on one point have no span to compare with";
    EXPECT_NEAR(star->rotation(), 90, 0.01);
    // From a span of 100 to one of 120 the scale becomes 1.2. The next span of 200 would take it
    // to 2, but it has to stay at 1.2, the upper bound.
    game.pinch(held, held + Point(120, 0));
    game.pinch(held, held + Point(200, 0));
    EXPECT_NEAR(star->scale().x, 1.2, 0.001);

    // Once one finger of a pinch is cancelled, the other must not go on to drag the sticker.
    game.cancel(1);
    game.slide({500, 500});
    EXPECT_EQ(star->position(), Point(856, 651));
}

TEST_F(PaperPainterTest, TheStickerReleasedLastIsGrabbedFirst) {
    openPaintTab(game, kStickers);
    const Node* first = addStar();
    trace(game, {kNewSticker, {563, 550}});
    const Node* second = addStar();
    // Brings the first star back on top of the second, so both lie under the next touch. The
    // second was added later, but the first was released last and has to be the one that moves.
    trace(game, {{563, 550}, kNewSticker});
    trace(game, {kNewSticker, {563, 600}});
    EXPECT_NEAR(first->position().y, 600, 0.1);
    EXPECT_EQ(second->position(), kNewSticker);
}

TEST_F(PaperPainterTest, ResetClearsThePaperEvenOfAStickerInHand) {
    trace(game, {{400, 600}, {500, 600}});
    openPaintTab(game, kTints);
    pick(game, "PaintPopup_SIdePanel_2_2.png");
    openPaintTab(game, kStickers);
    addStar();
    // Finger 1 holds the sticker while another finger taps the reset tab. Its later slide and
    // release must not bring the sticker back, so the only star left is the panel's own.
    game.down(squeezed(kNewSticker), 1);
    openPaintTab(game, kReset);
    game.slide({600, 500}, 20, 1);
    game.up(1);
    EXPECT_EQ(game.findAll(kStar).size(), 1u);
    EXPECT_THAT(shownAt({450, 600}), IsColour(kPlainPaper, kPatternDepth));
}

TEST_F(PaperPainterTest, AfterAResetTheLastTintCanBeChosenAgain) {
    constexpr const char* kBlue = "PaintPopup_SIdePanel_2_2.png";
    openPaintTab(game, kTints);
    pick(game, kBlue);
    openPaintTab(game, kReset);
    EXPECT_THAT(shownAt({500, 400}), IsColour(kPlainPaper, kPatternDepth));
    // The reset leaves the tint tab open but must forget which tint was chosen, or this tap could
    // pass for a repeat and change nothing.
    pick(game, kBlue);
    EXPECT_THAT(shownAt({500, 400}), IsColour(kBlueTint, kPatternDepth));
}

TEST_F(PaperPainterTest, TabsWaitForTheirVoice) {
    pick(game, "PaintPopup_PanelItem_2_2.png", 2s);
    // Comes 2 s after the last tab, while its voice still plays, and is ignored. The same tab
    // works after the further half second that this pick waits.
    pick(game, "PaintPopup_PanelItem_2_3.png");
    EXPECT_FALSE(game.shows(kStar));
    openPaintTab(game, kStickers);
    EXPECT_TRUE(game.shows(kStar));
}

TEST_F(PaperPainterTest, ThePaperReachesTheBouquetEvenIfItCannotBeSaved) {
    // Has to come before the painter is closed, since closing is what saves the paper.
    blockSaving("FlowerBottom.png");
    expectError("FlowerBottom.png");
    openPaintTab(game, kTints);
    pick(game, "PaintPopup_SIdePanel_2_2.png");
    finishStep(game);
    EXPECT_THAT(shownAt({560, 130}), IsColour(kBlueTint, 40));
}

}  // namespace
}  // namespace zv::bouquet
