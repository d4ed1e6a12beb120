/*
 * Tests the card editor of level 2 through the game, and the two-finger sticker gesture on its
 * own. SetUp gives the note, which opens the editor, and picks the pink paint, so each test of the
 * fixture starts with a plain card and a brush ready to use. Card points are unsqueezed and pass
 * through squeezed() for raw touches and shots, while paint() takes them as they are. DivisionTrap
 * serves the gesture test, where a wrong division might otherwise leave no trace.
 */
#include <cfenv>

#include "ProposalSteps.hpp"
#include "engine/scene/OffscreenCanvas.hpp"
#include "engine/storage/FileService.hpp"
#include "levels/chat_proposal/CardBrush.hpp"
#include "levels/common/StickerGesture.hpp"

namespace zv::proposal {
namespace {

constexpr const char* kCardFile = "MarryMeCardIMG.png";
constexpr const char* kSticker = "p2_Dimond__sticker_01 (1).png";
constexpr const char* kBack = "Common_DoublePanel_left.png";
constexpr const char* kNext = "Common_DoublePanel_right.png";
constexpr Point kCardCentre{613, 485};
constexpr Rgba kPlain{0, 248, 177, 255};
constexpr Rgba kPink{255, 89, 163, 255};
constexpr Rgba kOrange{255, 179, 64, 255};

class CardEditorTest : public GameTest {
protected:
    void SetUp() override {
        game.level(2);
        game.wait(2.5s);
        give(game, kNote);
        tapInEditor(game, "Paint_BrushPanel_2.png");
    }

    Rgba shownAt(Point point) { return pixelAt(game.shot(), squeezed(point)); }

    /// Adds a sticker and puts it in the middle of the card.
    Node* addSticker() {
        tapTab(game, kStickerTab);
        tapInEditor(game, kSticker);
        // The sticker has the same picture name as its item in the panel. It is found after the
        // item, so back() is the sticker; front() would move the panel's own picture.
        Node* sticker = game.findAll(kSticker).back().node;
        sticker->setPosition(kCardCentre);
        return sticker;
    }

    int canvasCount() {
        int count = 0;
        game.layer<Node>()->forEachInDrawingOrder(
            [&](Node& node) { count += dynamic_cast<OffscreenCanvas*>(&node) != nullptr; });
        return count;
    }
};

TEST_F(CardEditorTest, TheSavedCardIsTheChildsUprightAndCutToItsOutline) {
    // The pink stroke runs off the card to the left and the orange one off its lower edge, and the
    // sticker sits at the right. All three would show up as alpha outside the outline if the cut
    // failed.
    paint(game, {{470, 500}, {500, 500}, {300, 500}});
    tapInEditor(game, "Paint_BrushPanel_5.png");
    paint(game, {{700, 400}, {700, 200}});
    addSticker()->setPosition({850, 480});
    finishCard(game);

    const Image card = savedPicture(kCardFile);
    ASSERT_EQ(Size(card.width, card.height), Size(1024, 768));
    // The card's centre lies at 377, 613 in the file, so the pink at 480, 500 is read at 244, 628.
    // A mirrored card would have it at 2 * 613 - 480 = 746, which is why that point must be plain.
    const auto savedAt = [&](Point point) { return pixelAt(card, point - kCardCentre + Point(377, 613)); };
    EXPECT_THAT(savedAt({480, 500}), IsColour(kPink));
    EXPECT_THAT(savedAt({700, 390}), IsColour(kOrange));
    EXPECT_THAT(savedAt({746, 500}), IsColour(kPlain)) << "where a mirror would put the pink";
    EXPECT_THAT(savedAt({526, 390}), IsColour(kPlain)) << "and the orange";
    EXPECT_THAT(savedAt({838, 484}), testing::Not(IsColour(kPlain, 30))) << "the sticker";

    // Its alpha is the outline's, pixel for pixel: nothing is cropped, and nothing sticks out.
    const Image outline = files().load("P3_Card_Brush.png", Image::decode);
    const int left = 377 - outline.width / 2;
    // Image rows count from the top and points from the bottom, so the centre height of 613
    // becomes row 768 - 613 = 155.
    const int top = 768 - 613 - outline.height / 2;
    ASSERT_GE(top, 0);
    int wrong = 0;
    for (int row = 0; row < card.height; ++row) {
        for (int x = 0; x < card.width; ++x) {
            const bool inBox = x >= left && x < left + outline.width && row >= top && row < top + outline.height;
            // Outside the outline's box the alpha should be 0, and inside it the outline's own.
            // Differences up to 75 pass, which allows for soft edges.
            wrong += std::abs(card.at(x, row).a - (inBox ? outline.at(x - left, row - top).a : 0)) > 75;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(CardEditorTest, TheProposalShowsTheLatestCardAndRewardsOnlyTheFirst) {
    constexpr Point kInHerHand{308, 484};
    finishCard(game);
    game.wait(3s);
    EXPECT_THAT(shownAt(kInHerHand), IsColour(kPlain));

    give(game, kNote);
    tapTab(game, kColourTab);
    tapInEditor(game, "p2_Ring_color-01 (2).png");
    finishCard(game);
    EXPECT_THAT(shownAt(kInHerHand), IsColour({51, 51, 255, 255}));
    // Two cards finished in one level give 2 of these sounds. In the next test, one card in each
    // of two levels gives 4, so it is the first card of a level that counts.
    EXPECT_EQ(game.count("sound ToolCompletion.mp3"), 2);
}

TEST_F(CardEditorTest, ACardThatCannotBeSavedStillReachesHerHandAndNoOlderOneShows) {
    constexpr Point kInHerHand{308, 484};
    // This first, plain card reaches the disk before saving is blocked. The second is blue, so the
    // colour tells which card is in her hand and which is in the file.
    finishCard(game);
    game.level(2);
    game.wait(2.5s);
    blockSaving(kCardFile);
    give(game, kNote);
    tapTab(game, kColourTab);
    tapInEditor(game, "p2_Ring_color-01 (2).png");
    finishCard(game);
    EXPECT_THAT(shownAt(kInHerHand), IsColour({51, 51, 255, 255}));

    // The card is written twice: cut out, and then in its place.
    expectError(kCardFile);
    expectError(kCardFile);
    EXPECT_THAT(pixelAt(savedPicture(kCardFile), {746 - kCardCentre.x + 377, 500 - kCardCentre.y + 613}),
                IsColour(kPlain))
        << "the older card stays on disk";
    EXPECT_EQ(game.count("sound ToolCompletion.mp3"), 4);
}

TEST_F(CardEditorTest, AClosedEditorIgnoresTouchesAndLeavesNothingBehind) {
    const std::size_t childrenWhileOpen = game.layer<Node>()->children().size();
    EXPECT_EQ(canvasCount(), 2);
    // The second tap comes while the editor is closing and must not save the card again, and the
    // stroke after it must not paint. The canvases are gone within 0.3 s; the remaining node
    // follows within the next second.
    tapPicture(game, "CheckList_right.png");
    tapPicture(game, "CheckList_right.png");
    paint(game, {{500, 450}, {560, 450}});
    game.wait(0.3s);
    EXPECT_EQ(game.count("saved FullIMage.png"), 1);
    EXPECT_EQ(game.count("sound color paint.mp3"), 0);
    EXPECT_EQ(canvasCount(), 0);
    game.wait(1s);
    EXPECT_EQ(game.layer<Node>()->children().size(), childrenWhileOpen - 1);
}

TEST_F(CardEditorTest, PaintShowsOnlyInsideTheOutline) {
    const Rgba frame = shownAt({600, 312});
    // The stroke passes over 600, 312 on its way down, so the frame there would turn pink if the
    // paint were not cut to the outline.
    paint(game, {{600, 450}, {600, 250}});
    EXPECT_THAT(shownAt({600, 400}), IsColour(kPink));
    EXPECT_THAT(shownAt({600, 312}), IsColour(frame));
}

TEST_F(CardEditorTest, StrokesOfDifferentTouchesAreNeverJoined) {
    paint(game, {{470, 500}, {500, 500}});
    // The press on the pot moves by 3, which is still a tap and picks orange. Were it joined to
    // the pink stroke that ended at 500, 500, the line would cross 656, 410.
    game.down(centreOf(game, "Paint_BrushPanel_5.png"));
    game.move(centreOf(game, "Paint_BrushPanel_5.png") + Point(3, 0));
    game.up();
    EXPECT_THAT(shownAt({656, 410}), IsColour(kPlain)) << "between the stroke and the paint pot";

    // Both fingers move in turn, so a brush with one shared last point would draw from x 470 to
    // 750 and colour the spot at 610.
    game.down(squeezed({470, 450}));
    game.down(squeezed({750, 450}), 1);
    game.move(squeezed({470, 420}));
    game.move(squeezed({750, 420}), 1);
    EXPECT_THAT(shownAt({470, 435}), IsColour(kOrange));
    EXPECT_THAT(shownAt({750, 435}), IsColour(kOrange));
    EXPECT_THAT(shownAt({610, 428}), IsColour(kPlain)) << "between the fingers";
}

TEST_F(CardEditorTest, AFingerThatLandsOnATabAnArrowOrAnItemNeverPaints) {
    // Samples every fourth point in both directions. Two samples can be compared directly, because
    // the points come in the same order each time.
    const auto cardArea = [&] {
        const Image shot = game.shot();
        std::vector<Rgba> pixels;
        for (float y = kCardPaintArea.y; y < kCardPaintArea.top(); y += 4) {
            for (float x = kCardPaintArea.x; x < kCardPaintArea.right(); x += 4)
                pixels.push_back(pixelAt(shot, squeezed({x, y})));
        }
        return pixels;
    };
    const std::vector<Rgba> plainCard = cardArea();

    // A little way along the control, and then over the card. Each press is also a tap, so the brush stays.
    const std::string controls[] = {"P3_button1_1.png", "P3_button5_0.png", "Paint_BrushPanel_3.png", kNext,
                                    "Common_DoublePanel_propose.png"};
    for (const std::string& control : controls) {
        SCOPED_TRACE(control);
        const Point on = centreOf(game, control);
        game.down(on);
        game.slide(on + Point(6, 4), 2);
        game.slide(squeezed({600, 480}));
        game.up();
        game.wait(0.6s);
        EXPECT_EQ(game.count("sound color paint.mp3"), 0);
        EXPECT_TRUE(cardArea() == plainCard);
    }

    // From the frame beside the card it paints, along the card's edge at first.
    paint(game, {{340, 470}, {480, 470}});
    // The count goes from 0 to 1 with a real stroke, which shows that the zeros in the loop above
    // mean no paint and not a sound that is missing.
    EXPECT_EQ(game.count("sound color paint.mp3"), 1);
    EXPECT_FALSE(cardArea() == plainCard);
}

TEST_F(CardEditorTest, TheBrushTabStepsTheSizeOnlyWhileItsItemsShow) {
    tapTab(game, kColourTab);
    // With the colour tab open a stroke leaves the card plain. The first tap on the brush tab then
    // just brings its items back, still with the first brush.
    paint(game, {{500, 450}, {700, 450}});
    EXPECT_THAT(shownAt({600, 450}), IsColour(kPlain));
    tapTab(game, kBrushTab);
    EXPECT_TRUE(game.shows("paint_mainPanel_Brush_1.png"));

    // Thin, then thick.
    for (const Rgba besideTheLine : {kPlain, kPink}) {
        // Now that the items show, each tap steps the size. The point at 464 is 14 above the line:
        // the first size does not reach it, the second does. The order of the colours matters,
        // since the second stroke is laid over the first.
        tapTab(game, kBrushTab);
        paint(game, {{500, 450}, {700, 450}});
        EXPECT_THAT(shownAt({600, 450}), IsColour(kPink));
        EXPECT_THAT(shownAt({600, 464}), IsColour(besideTheLine));
    }
}

TEST_F(CardEditorTest, DeleteClearsTheCardEvenUnderAHeldStickerAndLeavesTheArrowsWorking) {
    paint(game, {{470, 450}, {520, 450}});
    tapTab(game, kColourTab);
    tapInEditor(game, "p2_Ring_color-01 (3).png");
    tapTab(game, kPatternTab);
    tapInEditor(game, "P3_pattern3.png");
    addSticker();
    // Finger 1 holds the sticker while the other finger holds the delete button for 0.6 s. The
    // move afterwards belongs to a touch whose sticker is gone, and must not bring it back or
    // disturb the panel.
    game.down(squeezed(kCardCentre), 1);
    game.down(centreOf(game, "P3_button5_0.png"));
    game.wait(0.6s);
    game.move({400, 400}, 1);
    game.up(1);
    game.up();

    EXPECT_THAT(shownAt({500, 450}), IsColour(kPlain));
    EXPECT_THAT(shownAt(kCardCentre), IsColour(kPlain));
    EXPECT_FALSE(game.shows("P3_patternUse3.png"));
    // The next page begins with sticker 6, so the name of sticker 1 can be found neither in the
    // panel nor on the card.
    tapInEditor(game, kNext);
    EXPECT_FALSE(game.shows(kSticker));
    EXPECT_TRUE(game.shows("p2_Dimond__sticker_01 (6).png"));
}

TEST_F(CardEditorTest, TheItemsOfATurnedPageTakeATapAtOnce) {
    constexpr const char* kSixth = "p2_Dimond__sticker_01 (6).png";
    tapTab(game, kStickerTab);
    tapPicture(game, kNext);
    // The wait is short on purpose: the tap has to count this soon after the page was turned.
    game.wait(0.1s);
    tapPicture(game, kSixth);
    game.wait(0.1s);
    EXPECT_EQ(game.findAll(kSixth).size(), 2u) << "the item and its sticker";
}

TEST_F(CardEditorTest, EachTabKeepsItsPage) {
    tapTab(game, kStickerTab);
    // Two taps reach the third and last page, and the third changes nothing. That is why a single
    // tap back, after the visit to the brush tab, shows sticker 6 of the second page.
    for (int tap = 0; tap < 3; ++tap) tapInEditor(game, kNext);
    tapTab(game, kBrushTab);
    EXPECT_TRUE(game.shows("Paint_BrushPanel_1.png"));
    tapTab(game, kStickerTab);
    EXPECT_TRUE(game.shows("p2_Dimond__sticker_01 (15).png"));
    tapInEditor(game, kBack);
    EXPECT_TRUE(game.shows("p2_Dimond__sticker_01 (6).png"));
}

TEST_F(CardEditorTest, FingersDragTurnAndResizeASticker) {
    const Node* sticker = addSticker();
    const Point at = squeezed(kCardCentre);
    game.down(at);
    game.down(at + Point(100, 0), 1);
    // The distance between the fingers grows from 100 to 120, hence a scale of 1.2.
    game.pinch(at, at + Point(120, 0));
    EXPECT_FLOAT_EQ(sticker->rotation(), 90);
    EXPECT_NEAR(sticker->scale().x, 1.2, 0.001);

    // Too large, then both fingers on one point, then apart from there.
    for (const float span : {200.f, 0.f, 50.f}) {
        // From 120 to 200 the scale would become 1.2 * 200 / 120 = 2, from 200 to 0 it would be 0,
        // and from 0 to 50 there is no ratio at all. Each time the old 1.2 stays; the scale is not
        // cut to its limit.
        game.pinch(at, at + Point(span, 0));
        EXPECT_NEAR(sticker->scale().x, 1.2, 0.001) << span;
    }
    game.up(1);
    game.up();
    // A drag, unlike the scale, is cut to the limit: the finger ends far to the lower right, and
    // the sticker stops in the corner of the area it may move in.
    game.drag(at, {1000, 20});
    EXPECT_EQ(sticker->position(), Point(856, 319));
}

/// Turns a division by zero, or one of zero by zero, into a crash for as long as it lives.
class DivisionTrap {
public:
    DivisionTrap() {
        // Flags left by earlier arithmetic are cleared first, so that the trap answers for what
        // happens during its life.
        std::feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(kTrapped);
    }
    // A copy would switch the trap off when it died, while the first one was still meant to be on.
    DivisionTrap(const DivisionTrap&) = delete;
    DivisionTrap& operator=(const DivisionTrap&) = delete;
    ~DivisionTrap() {
        fedisableexcept(kTrapped);
        std::feclearexcept(FE_ALL_EXCEPT);
    }

private:
    // Zero by zero raises FE_INVALID, any other finite number by zero FE_DIVBYZERO. Without the
    // trap they quietly give NaN or infinity, and a later range check could hide them.
    static constexpr int kTrapped = FE_DIVBYZERO | FE_INVALID;
};

TEST(CardStickerGestureTest, FingersOnOnePointLeaveTheScaleAsItIs) {
    constexpr StickerGesture kGesture{.area = kCardPaintArea, .minScale = 0.5f, .maxScale = 1.5f};
    constexpr Point kAt{600, 450};
    const Touch still{0, kAt, kAt};
    Node sticker;
    sticker.setScale(1.2f);

    // The second finger comes onto the first, rests there, and leaves it.
    const Point aside = kAt + Point(60, 0);
    // Declared after the sticker, so it is gone before the sticker is destroyed, and set after the
    // scale: little more than the gesture itself runs under it.
    DivisionTrap trap;
    // The distances go from 60 to 0, from 0 to 0 and from 0 to 60. Dividing the new one by the old
    // would give 0, NaN and infinity.
    for (const auto& [from, to] : {std::pair{aside, kAt}, {kAt, kAt}, {kAt, aside}}) {
        kGesture.apply(sticker, Event{{still, Touch{1, to, from}}});
        EXPECT_FLOAT_EQ(sticker.scale().x, 1.2f) << from.x << " to " << to.x;
    }
}

}  // namespace
}  // namespace zv::proposal
