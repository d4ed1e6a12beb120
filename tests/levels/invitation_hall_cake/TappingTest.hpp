#pragma once

#include "support/Playing.hpp"

namespace zv {

/// For levels whose buttons rest after each tap.
class TappingTest : public GameTest {
protected:
    /// The usual wait outlasts the rest.
    void tap(const std::string& file, Seconds thenWait = 2.1s) {
        tapPicture(game, file);
        game.wait(thenWait);
    }
};

}  // namespace zv
