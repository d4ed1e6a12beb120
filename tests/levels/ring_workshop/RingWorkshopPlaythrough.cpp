/*
 * Plays the ring workshop from the boxed ring to the finished one, storing named stages and
 * checking results on the way. The order is fixed: each part starts on the screen or panel that
 * the one before it leaves.
 */
#include "RingPlaythroughSteps.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace {

using namespace ring;

void boxAndShapeRing(Driver& game) {
    game.wait(3.3s);
    stage(game, "03-boxing");
    EXPECT_TRUE(game.expect("sound let's design a beautiful ring.mp3"));
    boxRing(game);
    // Tries one shape before settling on another, so the check below also shows that a choice can
    // be changed.
    press(game, "p2_ring_Panel_3.png", 2s);
    stage(game, "03-shapes");
    chooseShape(game, 4);
    EXPECT_TRUE(game.shows("p2_ring_use4.png"));
}

void repairRing(Driver& game) {
    stage(game, "03-tools");
    use(game, RingTools::Cloth, "03-cloth");
    game.wait(2s);
    use(game, RingTools::Hammer, "03-hammer");
    game.wait(3s);
    use(game, RingTools::Welder, "03-welder");
    game.wait(3s);
    // The three tools share out flaws 1 to 11, so none may be left.
    for (int flaw = 1; flaw <= 11; ++flaw) EXPECT_FALSE(game.shows(numbered("p2_injury_%d.png", flaw))) << flaw;

    use(game, RingTools::Setter);
    game.wait(0.8s);
    // The stone wanted is on a further page, and the check button must confirm it before the tools
    // return.
    press(game, "Common_Down.png");
    press(game, "p2_Tool_4_Panel_7.png", 2s);
    EXPECT_TRUE(game.shows("p2_Tool_4_Use_7.png"));
    stage(game, "03-stones");
    press(game, kTick, 1.6s);

    // The spray comes last here, so finishing it brings the glitter and then the design screen.
    use(game, RingTools::Spray, "03-spray");
    EXPECT_TRUE(game.waitUntil([&] { return game.shows("p2_Ring_star effect.png"); }, 3s));
    waitForScreen(game, "Phase2_RingDimond");
    game.wait(0.7s);
}

void designDiamond(Driver& game) {
    openDesigner(game);
    stage(game, "03-designer");
    design(game, 1, 3);
    design(game, 2, 9);
    design(game, 4, 2);
    stick(game, 12, {430, 420});
    stick(game, 3, {612, 420});

    openPencil(game);
    press(game, "p2_Paint_BrushPanel_5.png");
    // An arch over the lower middle of the diamond, given in the popup's own points.
    paint(game, {{452, 420}, {478, 388}, {512, 378}, {546, 388}, {572, 420}});
    stage(game, "03-pencil-layer");
    closePopup(game);
    stage(game, "03-diamond");
    // The second close is the designer's, after which the ring shows the picture made there.
    closePopup(game);
    EXPECT_TRUE(game.shows("DParentViewIMG.png"));
}

void dressRing(Driver& game) {
    stage(game, "03-ring-design");
    press(game, kNextPage);
    press(game, "p2_Ring_color-01 (5).png");
    designDiamond(game);
    press(game, "p2_Ring_button-03.png");
    press(game, "p2_Ring_dimond_Mid_4.png");
    press(game, "p2_Ring_button-04.png");
    // Three of the four tabs are done, which must not be enough. The button may come only with the
    // small stone.
    EXPECT_FALSE(game.shows("Common_Complete.png"));
    press(game, "p2_Ring_dimond_Small_1.png", 2s);
    stage(game, "03-complete");
}

}  // namespace

void playRingWorkshop(Driver& game) {
    boxAndShapeRing(game);
    repairRing(game);
    dressRing(game);

    press(game, "Common_Complete.png");
    waitForScreen(game, "LevelScreen");
    EXPECT_TRUE(game.expect("saved DParentViewIMG.png"));
    EXPECT_TRUE(game.expect("sound PhaseCompleted.mp3"));
    EXPECT_TRUE(game.expect("host showInterstitialAd"));
}

}  // namespace zv
