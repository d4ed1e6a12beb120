/*
 * Carries out the workshop's actions as touches followed by waits, so that tests and playthroughs
 * can chain them without timing of their own. Tools are picked up from the panel, aimed so that
 * their working end meets the target, and let go. The popup steps page to an item, tap it and
 * close with the check button.
 */
#include "RingPlaythroughSteps.hpp"

#include "toolkit/Builders.hpp"

namespace zv::ring {
namespace {

/// From the finger to the part of each tool's picture that does the work. The spray's is its mist.
constexpr Point kWorkingEnds[] = {{0, 66}, {-27, 120}, {58, 149}, {0, 30}, {40, 210}};

struct Flaws {
    int first, last;
};
// Indexed by tool: the cloth, the hammer, the welder. The other tools have no flaws, so they must
// not be looked up here.
constexpr Flaws kFlaws[] = {{1, 4}, {5, 7}, {8, 11}};

std::string flaw(int number) {
    return numbered("p2_injury_%d.png", number);
}

// One touch serves all four stains. Each stroke swings 12 across, so that it counts as a move, and
// stops once the stain is gone, at the latest after 44.
void rubStains(Driver& game, const std::string& atWork) {
    pickUp(game, RingTools::Cloth);
    for (int number = 1; number <= 4; ++number) {
        for (int stroke = 0; stroke < 44 && game.shows(flaw(number)); ++stroke) {
            aim(game, RingTools::Cloth, centreOf(game, flaw(number)) + Point(stroke % 2 ? 6 : -6, 0));
            if (number == 2 && stroke == 20 && !atWork.empty()) stage(game, atWork);
        }
    }
    game.up();
}

void mendFlaws(Driver& game, RingTools::Tool tool, const std::string& atWork) {
    const auto [first, last] = kFlaws[tool];
    for (int number = first; number <= last; ++number) {
        // These tools go back after each flaw, so each needs a new touch. The wait between flaws
        // is left out after the last, for the caller to see what follows.
        pickUp(game, tool);
        aim(game, tool, centreOf(game, flaw(number)));
        game.up();
        game.wait(0.8s);
        if (number == first && !atWork.empty()) stage(game, atWork);
        if (number < last) game.wait(tool == RingTools::Hammer ? 1.4s : 2.4s);
    }
}

}  // namespace

std::string numbered(const std::string& format, int number) {
    return getFormatedString(format, number);
}

void press(Driver& game, const std::string& file, Seconds pause) {
    tapPicture(game, file);
    game.wait(pause);
}

void boxRing(Driver& game) {
    game.wait(3s);
    game.drag(centreOf(game, "p2_ring_Tool_Panel_1.png"), squeezed({540, 440}));
    game.wait(2.8s);
}

void chooseShape(Driver& game, int number) {
    if (number > 4) press(game, "Common_Down.png");
    press(game, numbered("p2_ring_Panel_%d.png", number));
    press(game, kTick, 3.3s);
}

void pickUp(Driver& game, RingTools::Tool tool) {
    game.down(centreOf(game, numbered("p2_Panel_%d.png", tool + 1)));
    game.wait(0.3s);
}

void aim(Driver& game, RingTools::Tool tool, Point target) {
    // Solves for the finger, since that is what moves. With an end at (-27, 120), reaching (500,
    // 400) takes the finger to (521.6, 280).
    game.move(target - kWorkingEnds[tool] * Point(0.8f, 1));
}

void use(Driver& game, RingTools::Tool tool, const std::string& atWork) {
    if (tool == RingTools::Cloth) return rubStains(game, atWork);
    if (tool == RingTools::Hammer || tool == RingTools::Welder) return mendFlaws(game, tool, atWork);
    pickUp(game, tool);
    aim(game, tool, squeezed(tool == RingTools::Setter ? Point(540, 275) : Point(540, 520)));
    game.up();
    game.wait(0.8s);
    if (!atWork.empty()) stage(game, atWork);
}

void openDesigner(Driver& game) {
    press(game, "p2_Ring_button-02.png", 1.1s);
}

void design(Driver& game, int tab, int item) {
    static constexpr const char* kItems[] = {"p2_Dimond_panel_%d.png", "p2_Ring_color-01 (%d).png",
                                             "p2_Dimond__sticker_01 (%d).png", "p2_Dimond_Pattern_%d.png"};
    press(game, numbered("p2_Dimond__button0%d.png", tab));
    // The panel may have been left on a later page. Two presses reach the start of up to three
    // pages and do nothing once there. Item 12 then needs (12 - 1) / 5 = 2 turns forward.
    for (int page = 0; page < 2; ++page) press(game, kPreviousPage, 0.6s);
    for (int page = 0; page < (item - 1) / 5; ++page) press(game, kNextPage, 0.6s);
    press(game, numbered(kItems[tab - 1], item));
}

void stick(Driver& game, int sticker, Point place) {
    design(game, 3, sticker);
    // The panel's copy is drawn last, and the newest sticker just before it.
    const auto copies = game.findAll(numbered("p2_Dimond__sticker_01 (%d).png", sticker));
    game.drag(copies.at(copies.size() - 2).box.centre(), squeezed(place));
}

void openPencil(Driver& game) {
    press(game, "p2_Dimond__button05.png", 1.1s);
}

void paint(Driver& game, const std::vector<Point>& line) {
    game.down(squeezed(line.front()));
    for (const Point& point : line) game.slide(squeezed(point), 6);
    game.up();
}

void closePopup(Driver& game) {
    press(game, kTick, 1s);
}

}  // namespace zv::ring
