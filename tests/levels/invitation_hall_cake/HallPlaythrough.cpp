/*
 * Plays the hall level by pressing its fifteen buttons in order, five to a page, and checks that
 * each speaks its prompt and shows its pictures. The completion sound must come with the last
 * button and not again when the panel slides away.
 */
#include <fmt/core.h>

#include "support/Playing.hpp"
#include "support/Playthroughs.hpp"

namespace zv {
namespace {

// The number of the variant that the first tap shows is 2 where the hall already starts with
// variant 1, otherwise 1. A variant can consist of several pictures, such as four chairs.
struct Category {
    const char* name;
    const char* prompt;
    int firstVariant;
    std::size_t pictures;
};

constexpr Category kCategories[]{
    {"wall", "choose royal wall", 2, 1},
    {"floor", "select latest design of flooring", 2, 1},
    {"stage", "select the best stage", 2, 1},
    {"curtain", "Choose colourful curtains", 2, 1},
    {"flowerpot", "Pick some beautiful flowers", 2, 1},
    {"walldeco", "select some amazing design", 2, 1},
    {"cake_table", "select fantastic table", 1, 1},
    {"diningTable", "select fantastic table", 1, 2},
    {"chair", "Choose the nice chair", 1, 4},
    {"baloon", "Select some colorful balloons", 2, 1},
    {"cake", "Choose a yummy cake", 1, 1},
    {"candle", "Select a candle", 1, 2},
    {"glass", "Choose a nice shaped glass", 1, 4},
    {"food", "SELECT YOUR FAVOURITE FOOD", 1, 2},
    {"light", "choose some sparking lights", 1, 2},
};

void tapAndWait(Driver& game, const std::string& file) {
    tapPicture(game, file);
    game.wait(2.1s);
}

}  // namespace

void playHall(Driver& game) {
    waitForScreen(game, "Wedding_Hall");
    game.wait(6.1s);
    stage(game, "05-bare-hall");

    const int signals = game.count("PhaseCompleted.mp3");
    int button = 0;
    for (const auto& [name, prompt, firstVariant, pictures] : kCategories) {
        // Here button counts those already pressed, so the page turns after 5 and 10, and button /
        // 5 + 1 names pages 2 and 3.
        if (button == 5 || button == 10) {
            tapAndWait(game, "wh_side_panel_down.png");
            stage(game, fmt::format("05-page-{}", button / 5 + 1));
        }
        EXPECT_EQ(game.count("PhaseCompleted.mp3"), signals) << "before " << name;
        // Raised before use, since the pictures are numbered from 1.
        tapAndWait(game, fmt::format("wh_panel_button_{}.png", ++button));
        EXPECT_TRUE(game.expect(prompt)) << name;
        EXPECT_EQ(game.findAll(fmt::format("wh_used_{}_{}.png", name, firstVariant)).size(), pictures) << name;
    }
    EXPECT_EQ(game.count("PhaseCompleted.mp3"), signals + 1);
    stage(game, "05-complete");

    tapAndWait(game, "wh_side_panel_hide.png");
    game.wait(3s);
    stage(game, "05-panel-out");
    EXPECT_EQ(game.count("PhaseCompleted.mp3"), signals + 1);
    leaveByHome(game);
}

}  // namespace zv
