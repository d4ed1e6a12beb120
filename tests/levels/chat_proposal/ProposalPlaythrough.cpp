/*
 * Plays level 2 from the note to the kiss and supplies the touches that its tests share. Each
 * helper turns a point of the editor's or the level's space into a window point, touches it and
 * then waits out the animation, so the helpers can be called back to back. The playthrough gives
 * card, cake, flower, ring box and kiss in that order, and expects the acceptance only after the
 * kiss.
 */
#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "ProposalSteps.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace proposal {

// The enum value is the index, so the entries must keep the order of Tool: kFlower is 2 and rests
// at height 410.
Point slotOf(Tool tool) {
    return squeezed({-65, std::array{611, 505, 410, 300, 199}[tool]});
}

Point goalOf(Tool tool) {
    return squeezed(std::array<Point, 5>{{{372, 425}, {559, 670}, {758, 376}, {404, 549}, {565, 564}}}[tool]);
}

void give(Driver& game, Tool tool) {
    game.drag(slotOf(tool), goalOf(tool));
    game.wait(3s);
}

void tapInEditor(Driver& game, const std::string& file) {
    tapPicture(game, file);
    game.wait(0.6s);
}

void tapTab(Driver& game, Tab tab) {
    game.tap(squeezed({211, std::array{632, 528, 422, 321, 213}[tab]}));
    game.wait(0.6s);
}

// The points must not be empty, because the finger goes down on the first of them. It is lifted
// after the last, so one call draws one stroke.
void paint(Driver& game, const std::vector<Point>& points) {
    game.down(squeezed(points.front()));
    for (const Point& point : points) game.slide(squeezed(point), 8);
    game.up();
}

void finishCard(Driver& game) {
    tapPicture(game, "CheckList_right.png");
    game.wait(1.2s);
}

void chooseFlower(Driver& game, int flower) {
    tapPicture(game, fmt::format("P10_SelectedFlower{}.png", flower));
    game.wait(3.2s);
}

void chooseRingBox(Driver& game, int box) {
    tapPicture(game, fmt::format("P10_SelectedRing{}.png", box));
    game.wait(1.8s);
}

std::string panelPiece(int flower, int piece) {
    return fmt::format("P10_FlowerPanelPart{}_{}.png", flower, piece);
}

// As a child would: the piece, which rides above the finger, is brought over the middle of its pale shape.
void placePiece(Driver& game, int flower, int piece) {
    // Petals are numbered before leaves. Piece 5 of flower 3 is thus leaf 5 - 3 = 2, while piece 5
    // of flower 4 is leaf 1.
    const int petals = flower == 4 ? 4 : 3;
    const std::string shape = piece <= petals ? fmt::format("P10_FullFlower{}_0.png", flower)
                                              : fmt::format("P10_LeafPart{}.png", piece - petals);
    // The finger stops 60 below the middle of the shape, which makes up for the piece riding above
    // it.
    game.drag(centreOf(game, panelPiece(flower, piece)), centreOf(game, shape) - Point(0, 60));
    EXPECT_FALSE(game.shows(panelPiece(flower, piece))) << "piece " << piece << " of flower " << flower;
    game.wait(0.3s);
}

namespace {

// Forty steps of a twentieth of pi make one full turn, so the 41st point falls on the first and
// closes the heart. At step 0 the height is 13 - 5 - 2 - 1 = 5, or 22.5 above the centre once
// scaled; at step 20 it is -17, or 76.5 below.
std::vector<Point> heartOutline(Point centre) {
    std::vector<Point> points;
    for (int step = 0; step <= 40; ++step) {
        const float turn = static_cast<float>(step) * std::numbers::pi_v<float> / 20;
        const float height = 13 * std::cos(turn) - 5 * std::cos(2 * turn) - 2 * std::cos(3 * turn) - std::cos(4 * turn);
        points.push_back(centre + 4.5f * Point(16 * std::pow(std::sin(turn), 3), height));
    }
    return points;
}

void makeCard(Driver& game) {
    give(game, kNote);
    stage(game, "02-card-editor");
    tapInEditor(game, "Paint_BrushPanel_2.png");
    paint(game, heartOutline({613, 460}));
    tapTab(game, kColourTab);
    tapInEditor(game, "p2_Ring_color-01 (5).png");
    stage(game, "02-card-colours");
    tapTab(game, kPatternTab);
    tapInEditor(game, "P3_pattern1.png");
    stage(game, "02-card-patterns");

    tapTab(game, kStickerTab);
    tapInEditor(game, "Common_DoublePanel_right.png");
    for (const auto& [file, place] : {std::pair{"p2_Dimond__sticker_01 (7).png", Point(480, 460)},
                                      {"p2_Dimond__sticker_01 (9).png", Point(750, 460)}}) {
        tapInEditor(game, file);
        // A dragged sticker moves by the finger's way in the window, which the squeeze then shortens.
        const Point from = centreOf(game, file);
        // Only the width is divided: a sticker that must go 80 across needs 80 / 0.8 = 100 of
        // finger travel.
        game.drag(from, from + (squeezed(place) - from) / Point(0.8f, 1));
    }
    stage(game, "02-card-stickers");
    finishCard(game);
    EXPECT_TRUE(game.shows("MarryMeCardIMG.png"));
    stage(game, "02-card-given");
}

void makeFlower(Driver& game) {
    give(game, kFlower);
    stage(game, "02-flower-choice");
    chooseFlower(game, 3);
    stage(game, "02-flower-apart");
    for (int piece = 1; piece <= 5; ++piece) {
        placePiece(game, 3, piece);
        if (piece == 4) stage(game, "02-flower-making");
    }
    game.wait(1.2s);
}

// Splits the 3 s that give() waits into 0.7 and 2.3, so that the picture is taken in the middle of
// the reaction and the next step still starts just as late.
void giveAndWatch(Driver& game, Tool tool, const std::string& name) {
    game.drag(slotOf(tool), goalOf(tool));
    game.wait(0.7s);
    stage(game, name);
    game.wait(2.3s);
}

}  // namespace
}  // namespace proposal

void playProposal(Driver& game) {
    using namespace proposal;
    const std::string accepted = "sound wow! She accepted his proposal";
    // Counted before playing, because the same game may have played the level already and the
    // count runs on.
    const int acceptedBefore = game.count(accepted);
    game.wait(2.5s);
    stage(game, "02-proposal");

    makeCard(game);
    giveAndWatch(game, kCake, "02-cake");
    makeFlower(game);
    give(game, kRingBox);
    stage(game, "02-ring-choice");
    chooseRingBox(game, 3);
    EXPECT_TRUE(game.shows("P10_PTool4_3.png"));
    EXPECT_EQ(game.count(accepted), acceptedBefore);

    giveAndWatch(game, kKiss, "02-kiss");
    EXPECT_EQ(game.count(accepted), acceptedBefore + 1);
    game.wait(0.5s);
    stage(game, "02-complete");
    leaveByHome(game);
}

}  // namespace zv
