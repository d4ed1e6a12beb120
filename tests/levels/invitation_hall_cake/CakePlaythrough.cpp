/*
 * Plays the cake level from its first prompt to its completion, then leaves by the home button.
 * The six tools are used in order: three change the cake at a tap, the next two open sub-panels
 * whose items are dragged into place, and the last sets candles. The completion sound may come
 * only with that last tool.
 */
#include <fmt/core.h>

#include "support/Playing.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace {

// The wait lets the prompt end, so that the next tool can speak its own.
void useTool(Driver& game, int tool, const char* prompt) {
    tapPicture(game, fmt::format("Cake_deco_tool_{}.png", tool));
    EXPECT_TRUE(game.expect(prompt)) << prompt;
    game.wait(3.6s);
}

/// Takes an item from the open sub-panel and drags it to a point of the layer.
void placeItem(Driver& game, const char* kind, int slot, Point target) {
    // Slots count from 0 in the placed picture but from 1 on the sub-panel: slot 4 is tapped as
    // _05 and arrives as _4.
    const std::string item = fmt::format("Cake_deco_{}_{}.png", kind, slot);
    tapPicture(game, fmt::format("Cake_deco_{}_0{}.png", kind, slot + 1));
    game.wait(0.7s);
    // A dragged item rides 50 above the finger, so a target of (375, 370) needs the finger at
    // (375, 320).
    game.drag(centreOf(game, item), squeezed(target - Point(0, 50)));
    EXPECT_LT(distance(centreOf(game, item), squeezed(target)), 1) << item;
}

}  // namespace

void playCake(Driver& game) {
    waitForScreen(game, "Wedding_Cake");
    game.wait(3.6s);
    EXPECT_TRUE(game.expect("lets make a delicious cake"));
    stage(game, "06-plain-cake");
    const int signals = game.count("PhaseCompleted.mp3");

    useTool(game, 0, "Select a beautiful colour");
    useTool(game, 1, "select some nice decorative items");
    useTool(game, 2, "Pick some beautiful flowers");
    for (const char* file : {"Cake_deco_cake_1.png", "Cake_deco_decoration_0.png", "Cake_deco_flower_0.png"})
        EXPECT_TRUE(game.shows(file)) << file;

    useTool(game, 3, "select some toppings");
    placeItem(game, "Object", 0, {375, 370});
    placeItem(game, "Object", 1, {655, 485});
    game.wait(2s);
    stage(game, "06-toppings");
    tapPicture(game, "Cake_deco_Close.png");

    useTool(game, 4, "Select some awesome stickers");
    placeItem(game, "Sticker", 0, {500, 265});
    placeItem(game, "Sticker", 4, {740, 590});
    tapPicture(game, "Wedding_cake_ic_menu_delete.png");
    game.wait(2s);
    stage(game, "06-stickers");
    tapPicture(game, "Wedding_cake_ic_delete.png");
    EXPECT_FALSE(game.shows("Cake_deco_Sticker_4.png"));
    tapPicture(game, "Wedding_cake_ic_menu_delete.png");
    tapPicture(game, "Cake_deco_Close.png");

    // Five of the six tools are done, and the level must not count as complete yet.
    EXPECT_EQ(game.count("PhaseCompleted.mp3"), signals);
    useTool(game, 5, "wow Cake looks nice");
    tapPicture(game, "candle_01.png");
    game.wait(2s);
    EXPECT_TRUE(game.shows("candle_1.png"));
    stage(game, "06-candles");
    EXPECT_EQ(game.count("PhaseCompleted.mp3"), signals + 1);
    leaveByHome(game);
}

}  // namespace zv
