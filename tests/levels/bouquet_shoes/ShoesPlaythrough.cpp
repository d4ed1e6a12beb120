/*
 * Plays the shoe level from its first screen to leaving it by home, checking the sounds that mark
 * progress on the way. playShoes runs the steps in order, and each helper relies on the screen the
 * one before it left: parts first, then paint, then stickers. The points for the stickers are
 * given on the unsqueezed shoe and go through squeezed().
 */
#include "ShoesPlaying.hpp"
#include "support/Playthroughs.hpp"

namespace zv {

using namespace shoe;

namespace {

void chooseParts(Driver& game) {
    game.wait(1s);
    EXPECT_TRUE(game.expect("sound let's design the shoe for the bride.mp3"));
    stage(game, "08-first-shoe");

    // The shape comes first and the sole replaces it afterwards, so both kinds of shoe appear. The
    // phase sound is due once all four parts have been stepped, hence silence until part 4.
    stepPart(game, 3, 4);
    game.wait(2s);
    stage(game, "08-wedge");
    stepPart(game, 1);
    stepPart(game, 2, 2);
    EXPECT_FALSE(game.expect("sound PhaseCompleted.mp3"));
    stepPart(game, 4);
    EXPECT_TRUE(game.expect("sound PhaseCompleted.mp3"));
    game.wait(1s);
    stage(game, "08-parts-chosen");
}

void paintRegion(Driver& game, Point label, const std::string& swatch) {
    game.tap(label);
    tapPicture(game, swatch);
    paintAllOver(game);
}

void paint(Driver& game) {
    stage(game, "08-blank-shoe");
    paintAllOver(game);
    EXPECT_TRUE(game.expect("sound Nail paint.mp3"));
    pageDown(game);
    paintRegion(game, kDesignLabel, "Shoes_View2_Panel_Color_6.png");
    paintRegion(game, kSoleLabel, "Shoes_View2_Panel_Color_5.png");
    // The thumb comes before the heel because it brings up the patterns, and paintRegion can tap
    // only a swatch that is on screen.
    tapPicture(game, "Shoes_View2_Panel_Thumb_2.png");
    paintRegion(game, kHeelLabel, "Shoes_View2_Pattern_3.png");
    stage(game, "08-painted-shoe");
}

void placeSticker(Driver& game, int number, Point to) {
    tapPicture(game, fmt::format("Shoes_View3_Sticker_{}.png", number));
    const std::string sticker = fmt::format("Shoes_View3_StickerUsed_{}.png", number);
    game.drag(centreOf(game, sticker), to);
    EXPECT_LT(distance(centreOf(game, sticker), to), 1);
    game.wait(0.5s);
}

void decorate(Driver& game) {
    placeSticker(game, 4, squeezed({352, 536}));
    placeSticker(game, 2, squeezed({650, 312}));
    stage(game, "08-stickers");
    EXPECT_FALSE(game.expect("sound PhaseCompleted.mp3"));

    tapPicture(game, "View3_PanelItem_2.png");
    placeSticker(game, 17, squeezed({512, 412}));
    EXPECT_TRUE(game.expect("sound PhaseCompleted.mp3"));
    EXPECT_TRUE(game.expect("sound wow! You have designed unique shoe for the bride.mp3"));
    stage(game, "08-complete");
}

}  // namespace

void playShoes(Driver& game) {
    waitForScreen(game, "ShoesDesigner");
    chooseParts(game);
    goToPainting(game);
    paint(game);
    goToStickers(game);
    decorate(game);
    leaveByHome(game);
}

}  // namespace zv
