/*
 * Tests the screen where a ring is dressed, with its two popups: the designer for the diamond, and
 * the pencil opened from within it. Most tests make something in a popup, close it and compare
 * pixels of the window or of a saved picture with the source pictures. A popup hands its picture
 * on when it closes, so checks on the ring come after closePopup and those on a saved file after
 * the save. Places on the diamond are offsets from its centre with y up, and are converted for the
 * designer, the pencil or the ring. The remaining tests cover touches that overlap, come early or
 * fall on two buttons at once.
 */
#include "RingPlaythroughSteps.hpp"
#include "engine/storage/FileService.hpp"
#include "levels/ring_workshop/Phase2_RingDimond.hpp"
#include "levels/ring_workshop/RingChoices.hpp"

namespace zv::ring {
namespace {

// The diamond's centre in each popup, before squeezing.
constexpr Point kDesignerDiamond{521, 336};
constexpr Point kPencilDiamond{512, 417};

/// A place on the diamond, counted from the centre of the designer's pictures, as the pencil popup shows it.
Point inPencil(Point place) {
    // The popup draws the diamond at 0.8 of its size in the designer, so the offset (40, -30)
    // becomes (32, -24) and the point (544, 393).
    return kPencilDiamond + place * 0.8f;
}

Image asset(const std::string& file) {
    return files().load(file, Image::decode);
}

/// The pixel of a picture at an offset from its centre.
Rgba pixelOf(const Image& picture, Point offset) {
    // Rows count downwards while offsets have y up, so y is subtracted: (4, 4) reads four columns
    // right of the middle and four rows above it. The offset must stay within the picture.
    return picture.at(picture.width / 2 + static_cast<int>(offset.x), picture.height / 2 - static_cast<int>(offset.y));
}

class RingDesignTest : public GameTest {
protected:
    void SetUp() override { enter(); }

    // Goes straight to the design screen, with the ring number that the workshop would have left.
    // A test may call it again to begin a second play, and p2_DimondNo is left as it was.
    void enter(int ring = 1) {
        p2_RingNo = ring;
        display().replaceScreen(Phase2_RingDimond::createScene());
        game.wait(0.8s);
    }

    /// The window without the glitter and the facets, which would only tint what the child made.
    Image bareShot() {
        game.wait(3s);
        // Collects just the nodes it hides, so that these and no others are switched on again
        // after the shot.
        std::vector<Node*> hidden;
        for (const Shown& shown : game.list()) {
            if (shown.name.ends_with("middle-diamond-up-part.png") || shown.name.ends_with("star effect.png"))
                hidden.emplace_back(shown.node)->setVisible(false);
        }
        Image shot = game.shot();
        for (Node* node : hidden) node->setVisible(true);
        return shot;
    }

    /// Where a place on the diamond shows on the ring, judged by the outline of the facet picture there.
    Point onRing(Point place) {
        // p2_DimondNo must be the shape that the ring now shows, or at(0) finds nothing.
        const Shown facets = game.findAll(numbered("p2_Ring_%dmiddle-diamond-up-part.png", p2_DimondNo)).at(0);
        const Rect outline = inkOf(asset(facets.name)),
                   model = inkOf(asset(numbered("p2_Dimond__%dmiddle-diamond-up-part.png", p2_DimondNo)));
        // The ring shows the diamond at half size, and the window squeezes widths to 0.8. A step
        // of (10, 10) on the diamond is therefore (4, 5) here. Measuring from the centre of each
        // outline allows for pictures with different margins.
        return facets.box.centre() + (outline.centre() + (place - model.centre()) / 2.f) * Point(0.8f, 1);
    }

    /// The box round what a picture shows, about its centre and with y up.
    static Rect inkOf(const Image& picture) {
        Rect ink;
        for (int row = 0; row < picture.height; ++row) {
            for (int x = 0; x < picture.width; ++x) {
                // Pixels that are less than half opaque don't count, so a soft edge doesn't widen
                // the box. The row is turned over to put y up: in a picture 100 high, row 0 covers
                // y from 49 to 50.
                if (picture.at(x, row).a > 127)
                    ink = ink.united({x - picture.width / 2.f, picture.height / 2.f - row - 1, 1, 1});
            }
        }
        return ink;
    }
};

/// Whether the picture shows something on all, and on any, of the pixels within reach of one.
std::pair<bool, bool> inkAround(const Image& picture, int x, int row, int reach) {
    int inked = 0;
    for (int column = x - reach; column <= x + reach; ++column) {
        // Places beyond the left, right and upper edges count as blank. The lower edge is not
        // checked, so the caller must keep row + reach below the height.
        for (int line = row - reach; line <= row + reach; ++line)
            inked += column >= 0 && column < picture.width && line >= 0 && picture.at(column, line).a > 0;
    }
    return {inked == (2 * reach + 1) * (2 * reach + 1), inked > 0};
}

TEST_F(RingDesignTest, EveryShapeShowsItsColourExactlyInsideItsFacets) {
    constexpr int kRowsBehindTheBand = 26;
    // What the window shows before there is a diamond, to compare with wherever no colour may
    // appear.
    const Image emptyBox = bareShot();
    for (int shape = 1; shape <= 10; ++shape) {
        SCOPED_TRACE(shape);
        openDesigner(game);
        design(game, 1, shape);
        design(game, 2, shape);
        closePopup(game);

        const Image shot = bareShot();
        const Shown facets = game.findAll(numbered("p2_Ring_%dmiddle-diamond-up-part.png", shape)).at(0);
        const Image ink = asset(facets.name);
        // Each pixel falls in one of three zones. With ink on all 81 pixels within 4 of it, it
        // must have the chosen colour. With none within 1, it must look as it did without a
        // diamond. Those between lie on the edge and are not judged.
        int inside = 0, wrong = 0;
        for (int row = 0; row < ink.height - kRowsBehindTheBand; ++row) {
            for (int x = 0; x < ink.width; ++x) {
                // The middle of the pixel as a window point, with x squeezed and the row turned
                // over. Row 0 of a picture 200 high lies 199.5 above the box's origin.
                const Point point = facets.box.origin() + Point(0.8f * (x + 0.5f), ink.height - row - 0.5f);
                // The facets' own outline, which is opaque, lies on the edge of the colour.
                if (inkAround(ink, x, row, 4).first) {
                    ++inside;
                    wrong += !isNear(pixelAt(shot, point), premultiplied(kRingColours[shape - 1], 255), 8);
                } else if (!inkAround(ink, x, row, 1).second) {
                    wrong += !isNear(pixelAt(shot, point), pixelAt(emptyBox, point), 8);
                }
            }
        }
        // Without this, a picture with hardly any ink would pass with nothing judged.
        EXPECT_GT(inside, 14000);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RingDesignTest, PatternStickerAndPaintShowOnTheRingWhereTheyWereMadeForEveryShape) {
    // Offsets from the diamond's centre, used alike to place things in the popups and to look for
    // them on the ring.
    constexpr Point kSticker{-70, 40}, kLineStart{40, -30}, kLineEnd{40, 70};
    constexpr Rgba kPaint{240, 4, 0, 255}, kBody{51, 51, 200, 255};
    const Image star = asset("p2_Dimond__sticker_01 (2).png"), dots = asset("p2_Dimond__pattern-2.png");

    openDesigner(game);
    design(game, 4, 2);
    stick(game, 2, kDesignerDiamond + kSticker);
    openPencil(game);
    press(game, "p2_Paint_BrushPanel_3.png");
    paint(game, {inPencil(kLineStart), inPencil(kLineEnd)});
    closePopup(game);

    // The pattern, sticker and line are made once, before the loop, and must survive each change
    // of shape.
    for (int shape = 1; shape <= 10; ++shape) {
        SCOPED_TRACE(shape);
        design(game, 1, shape);
        closePopup(game);
        const Image shot = bareShot();
        const Point centre = onRing({0, 0});
        // Half size and squeezed to 0.8 across, as in onRing. The sticker at (-70, 40) is looked
        // for 28 left of the centre and 20 above it.
        const auto shown = [&](Point place) { return pixelAt(shot, centre + place * Point(0.4f, 0.5f)); };

        EXPECT_THAT(shown(kSticker), IsColour(pixelOf(star, {0, 0}), 12));
        // The line is 30 wide, and must not have slipped by a third of that.
        for (const Point& place :
             {kLineStart + Point(-9, 0), kLineEnd + Point(9, 0), kLineStart + Point(0, -9), kLineEnd + Point(0, 9)})
            EXPECT_THAT(shown(place), IsColour(kPaint, 12));

        int onDots = 0;
        // This patch keeps clear of both the sticker and the painted line, so only the pattern and
        // the body colour can show.
        for (int x = -60; x <= 10; x += 2) {
            for (int y = -60; y <= -10; y += 2) {
                // The pattern picture lies 5 right of and 12 above the diamond's centre. Its cover
                // is read at four corners around the place: all strong means well inside a dot,
                // all zero means plain body, and anything between is a dot's edge and is skipped.
                const auto cover = [&](Point by) { return pixelOf(dots, Point(x - 5, y - 12) + by).a; };
                const auto [least, most] =
                    std::minmax({cover({4, 4}), cover({-4, 4}), cover({4, -4}), cover({-4, -4})});
                onDots += least > 200;
                if (least > 200) {
                    EXPECT_GT(shown({x, y}).r, 200);
                }
                if (most == 0) {
                    EXPECT_THAT(shown({x, y}), IsColour(kBody, 30));
                }
            }
        }
        // Makes sure that some dots were really judged.
        EXPECT_GT(onDots, 10);
        openDesigner(game);
    }
}

TEST_F(RingDesignTest, ASecondPlayStartsFromShapeOne) {
    openDesigner(game);
    design(game, 1, 7);
    enter(3);
    openDesigner(game);
    openPencil(game);
    // One in the designer and one in the pencil popup. Shape 7 from the first play must be left in
    // neither.
    EXPECT_EQ(game.findAll("p2_Dimond__1middle-diamond-up-part.png").size(), 2u);
    closePopup(game);
    closePopup(game);
    EXPECT_TRUE(game.shows("p2_Ring_1middle-diamond-up-part.png"));
}

TEST_F(RingDesignTest, TheClosedPencilPopupIsNeverTakenForTheFirstSticker) {
    openDesigner(game);
    openPencil(game);
    closePopup(game);
    stick(game, 2, kDesignerDiamond);
    // If the closed popup counted among the stickers, this drag could carry it off, and it would
    // reopen away from its height of 428. The next drag shows that the real sticker still answers.
    game.drag({512, 384}, {300, 600});
    game.drag(squeezed(kDesignerDiamond), squeezed(kDesignerDiamond + Point(80, 40)));

    openPencil(game);
    EXPECT_THAT(centreOf(game, "p2_Pencile_popup.png").y, testing::FloatNear(428, 0.5f));
    closePopup(game);
    closePopup(game);
    EXPECT_THAT(pixelAt(savedPicture("DParentViewIMG.png"), kDesignerDiamond + Point(80, 40)),
                IsColour(pixelOf(asset("p2_Dimond__sticker_01 (2).png"), {0, 0}), 12));
}

TEST_F(RingDesignTest, AStickerDraggedOffTheDiamondIsSavedButShowsNowhere) {
    constexpr Point kAside{20, 100};
    openDesigner(game);
    // This colour and besideBox are taken before the sticker exists, each on the screen where it
    // is compared later.
    const Rgba inDesigner = pixelAt(game.shot(), squeezed(kAside - Point(25, 0)));
    closePopup(game);
    const Rgba besideBox = pixelAt(bareShot(), onRing(kAside - kDesignerDiamond));

    openDesigner(game);
    stick(game, 1, kAside);
    EXPECT_EQ(pixelAt(game.shot(), squeezed(kAside - Point(25, 0))), inDesigner);
    closePopup(game);
    // The saved picture covers the whole designer, so the sticker is in it although neither screen
    // shows it.
    EXPECT_EQ(pixelAt(savedPicture("DParentViewIMG.png"), kAside).a, 255);
    EXPECT_EQ(pixelAt(bareShot(), onRing(kAside - kDesignerDiamond)), besideBox);
}

TEST_F(RingDesignTest, AStickerLeftOnAButtonDoesNotTakeItsTaps) {
    constexpr Point kCheckButton{-7.71, 650};
    openDesigner(game);
    stick(game, 1, kCheckButton);
    // The sticker now covers the check button, yet the press must close the designer, which the
    // save proves.
    press(game, kTick, 1s);
    EXPECT_EQ(game.count("saved DParentViewIMG.png"), 1);
}

TEST_F(RingDesignTest, APictureThatCannotBeSavedIsStillHandedOver) {
    const std::array saved{"DimondViewIMG.png", "PencileViewIMG.png", "DParentViewIMG.png"};
    // The value only labels failures. Saving is blocked at the end of the first round, so the
    // second runs with each save failing and must still show the same pictures.
    for (const bool blocked : {false, true}) {
        openDesigner(game);
        openPencil(game);
        EXPECT_TRUE(game.shows(saved[0])) << blocked;
        closePopup(game);
        EXPECT_TRUE(game.shows(saved[1])) << blocked;
        closePopup(game);
        EXPECT_TRUE(game.shows(saved[2])) << blocked;
        for (const char* name : saved) blockSaving(name);
    }
    for (const char* name : saved) expectError(name);
}

TEST_F(RingDesignTest, OnlyTheNewestFingerOnTheOpenPopupPaintsAndOnlyInsideTheArea) {
    input().setMultiTouch(true);
    openDesigner(game);
    // This finger opens the popup and stays down. It began before the popup was open, so its slide
    // across the painting area must leave no mark.
    game.down(centreOf(game, "p2_Dimond__button05.png"));
    game.wait(1.1s);
    game.slide(squeezed({512, 400}));
    game.down(squeezed({512, 500}), 1);
    game.move(squeezed({600, 400}));
    // Runs out past the left edge of the area, which lies between x 345 and 370: the line must
    // show at 370 and have ended by 345.
    game.slide(squeezed({100, 500}), 20, 1);
    game.up(1);
    game.up();
    closePopup(game);

    const Image painting = savedPicture("PencileViewIMG.png");
    EXPECT_EQ(pixelAt(painting, {370, 500}).a, 255);
    // (556, 450) is halfway between the second finger's start and the first finger's last point.
    // Paint there would mean that the two had been joined into one line.
    for (const Point& point : {Point(345, 500), Point(512, 400), Point(556, 450), Point(600, 400)})
        EXPECT_EQ(pixelAt(painting, point).a, 0);
}

TEST_F(RingDesignTest, TheDesignerOpensFullyEvenWhileItIsStillClosing) {
    openDesigner(game);
    press(game, kTick, 0.5s);
    // Half a second into the closing, for which closePopup allows a full one. The point is that of
    // the button that opens the designer.
    game.tap(squeezed({-82, 484}));
    game.wait(1.1s);
    ASSERT_TRUE(game.shows("p2_RingZoom_Bg.png"));
    leaveByHome(game);
}

TEST_F(RingDesignTest, ATapOnBothHomeButtonsWhileTheDesignerClosesLeavesOnlyOnce) {
    openDesigner(game);
    tapPicture(game, kTick);
    // The save marks the start of the closing, when both home buttons can be reached.
    ASSERT_TRUE(game.waitUntil([&] { return game.count("saved DParentViewIMG.png") > 0; }));
    game.tap(squeezed({135, 690}));
    waitForScreen(game, "LevelScreen");
    EXPECT_EQ(game.count("host showInterstitialAd"), 1);
}

TEST_F(RingDesignTest, ThePencilsButtonsHaveAClickOfTheirOwn) {
    openDesigner(game);
    openPencil(game);
    for (const char* button : {"p2_Paint_BrushPanel_2.png", kNextPage, kTick}) press(game, button);
    // Opening the designer and the pencil must not add to this count, so their buttons have to
    // sound different.
    EXPECT_EQ(game.count("sound Tap Button.mp3"), 3);
}

TEST_F(RingDesignTest, EachPanelKeepsItsPageAndItsArrowsStopAtTheEnds) {
    // More presses than there are pages to turn. At the end the arrow goes grey, with opacity 150,
    // and further presses do nothing.
    for (int tap = 0; tap < 3; ++tap) press(game, kNextPage);
    EXPECT_EQ(game.findAll(kNextPage).at(0).opacity, 150);
    press(game, "p2_Ring_button-03.png");
    EXPECT_FALSE(game.shows("p2_Ring_color-01 (11).png"));
    EXPECT_EQ(game.findAll(kPreviousPage).at(0).opacity, 150);
    press(game, kNextPage);
    press(game, "p2_Ring_dimond_Mid_10.png");
    EXPECT_TRUE(game.shows("p2_Ring_dimond_Mid_Use_10.png"));

    press(game, "p2_Ring_button-01.png");
    // Pressed without turning pages, so it is found only if the first panel kept its page while
    // another was open. Item numbers start at 1 and the colours at 0.
    press(game, "p2_Ring_color-01 (11).png");
    EXPECT_EQ(game.findAll("p2_Ring_01ring-back-part.png").at(0).node->colour(), kRingColours[10]);
}

TEST_F(RingDesignTest, WhereTheCheckButtonReachesOverTheFirstTabTheNearerIsMeant) {
    // On the tab's frame, nearer to its centre than to the check button's.
    const Point corner = squeezed({-42, 612});
    struct Screen {
        const char* otherTab;
        const char* firstTab;
        const char* firstPanelItem;
    };
    const Screen screens[] = {{"p2_Ring_button-03.png", "p2_Ring_button-01.png", "p2_Ring_color-01 (1).png"},
                              {"p2_Dimond__button02.png", "p2_Dimond__button01.png", "p2_Dimond_panel_1.png"}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.firstTab);
        // The first round is played on the ring's own screen, the second in the designer on top of
        // it.
        if (&screen != screens) openDesigner(game);
        press(game, screen.otherTab);
        // The last match is the topmost, which matters once the designer's buttons lie over the
        // ring's.
        ASSERT_TRUE(game.findAll(kTick).back().box.contains(corner));
        ASSERT_TRUE(game.findAll(screen.firstTab).back().box.contains(corner));
        game.tap(corner);
        game.wait(0.8s);
        EXPECT_TRUE(game.shows(screen.firstPanelItem));
    }
    EXPECT_TRUE(game.shows("p2_RingZoom_Bg.png"));
    // Clearly on the check button this time. The first tap closes the designer, and the same point
    // then ends the level.
    game.tap(squeezed({-7.71, 640}));
    game.wait(1s);
    EXPECT_EQ(game.count("saved DParentViewIMG.png"), 1);
    game.tap(squeezed({-7.71, 640}));
    game.wait(0.1s);
    EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), 1);
}

TEST_F(RingDesignTest, AfterAPopupClosesTheArrowsTurnThePanelThatShows) {
    struct Case {
        bool throughThePencil;
        const char* onTheNextPage;
    };
    for (const Case& popup : {Case{false, "p2_Ring_color-01 (5).png"}, Case{true, "p2_Dimond_panel_6.png"}}) {
        SCOPED_TRACE(popup.onTheNextPage);
        // A fresh screen puts each panel back on its first page for the second round.
        enter();
        openDesigner(game);
        if (popup.throughThePencil) openPencil(game);
        // Closes one popup only: the ring's panel is then in front in the first round, the
        // designer's in the second.
        closePopup(game);
        press(game, kNextPage);
        EXPECT_TRUE(game.shows(popup.onTheNextPage));
    }
}

TEST_F(RingDesignTest, TheCheckButtonEndsTheLevelEarlyAndHomeMeanwhileLeavesOnlyOnce) {
    // Ends after the completion sound but before the level leaves by itself, so that home falls in
    // between.
    press(game, kTick, 5.8s);
    EXPECT_EQ(game.count("sound PhaseCompleted.mp3"), 1);
    EXPECT_EQ(game.screen(), "Phase2_RingDimond");
    leaveByHome(game);
}

}  // namespace
}  // namespace zv::ring
