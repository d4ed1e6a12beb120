#pragma once

#include <fmt/core.h>

#include "support/Playing.hpp"

// Steps through the shoe designer.
namespace zv::shoe {

// Where the numbers of the regions show.
inline constexpr Point kSoleLabel = squeezed({640, 234});
inline constexpr Point kHeelLabel = squeezed({370, 355});
inline constexpr Point kShapeLabel = squeezed({602, 224});
inline constexpr Point kDesignLabel = squeezed({467, 593});
inline constexpr Point kBodyLabel = squeezed({638, 305});

/// Selects a part, counted from 1, and steps it forward.
inline void stepPart(Driver& game, int part, int steps = 1) {
    tapPicture(game, fmt::format("Shoes_PanelThumb_{}.png", part));
    for (int step = 0; step < steps; ++step) tapPicture(game, "Shoes_Panel_Next.png");
}

inline void goToPainting(Driver& game) {
    tapPicture(game, "setting_next.png");
    waitForScreen(game, "ShoesDesigner2");
}

inline void goToStickers(Driver& game) {
    tapPicture(game, "CommonNext.png");
    waitForScreen(game, "ShoesDesigner3");
}

inline void pageDown(Driver& game) {
    tapPicture(game, "Shoes_Panel_Next.png");
    game.wait(0.5s);
}

/// Rubs to and fro over the whole shoe and beyond it.
inline void paintAllOver(Driver& game) {
    game.down(squeezed({250, 180}));
    for (float y = 180; y < 740; y += 40) {
        for (const Point& corner : {Point(250, y), Point(860, y + 20)}) game.slide(squeezed(corner), 130);
    }
    game.up();
}

}  // namespace zv::shoe
