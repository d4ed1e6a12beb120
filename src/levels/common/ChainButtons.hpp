#pragma once

#include <optional>

#include "levels/common/LevelExit.hpp"

namespace zv {

/// The buttons for the next and the previous level. Every level parks them where no touch can reach.
class ChainButtons {
public:
    /// As a destination: the story screen of the new `whichLevelSelected`.
    static constexpr int kStory = 0;

    struct Button {
        const char* file;
        Point position;
        int z = 0;
        bool mirrored = false;
        /// The level whose first screen it opens, or `kStory`.
        int opens = kStory;
        /// The length of the round fade.
        Seconds transition = 0s;
        /// The button works only while this node is idle; a press keeps the node busy for `guardTime`.
        Node* guard = nullptr;
        Seconds guardTime = 0s;
        /// Whether it swells when pressed. Such a button works only while it is idle itself.
        bool swells = false;
        /// If set, it dips as a home button does, and the layer stops listening.
        std::optional<LevelExit::Press> dips{};
        /// Whether the screen changes only when the dip is over.
        bool waitsForDip = false;
        /// Whether `whichLevelSelected` follows.
        bool changesSelection = true;
    };

    /// A press of the next button adds 1 to `whichLevelSelected`, and one of the previous button takes 1 off.
    Picture* addNext(GameScreen& layer, const Button& button) { return nextButton = add(layer, button, +1); }
    Picture* addPrevious(GameScreen& layer, const Button& button) { return prevButton = add(layer, button, -1); }

    /// Changes level if the point, in the layer's space, is on a button that works. Returns whether it did.
    bool handleTouch(Point point);

    Picture* nextButton = nullptr;
    Picture* prevButton = nullptr;

private:
    struct Built {
        Button button;
        Picture* picture;
        int step;
    };

    Picture* add(GameScreen& layer, const Button& button, int step);
    void press(const Built& pressed);
    static void changeLevel(const Built& pressed);

    GameScreen* screen = nullptr;
    std::vector<Built> buttons;
};

}  // namespace zv
