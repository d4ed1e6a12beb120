#pragma once

#include "levels/ring_workshop/RingTools.hpp"
#include "support/Playing.hpp"

// The things a child does in the ring workshop. Each waits until the game takes the next touch.

namespace zv::ring {

inline constexpr const char* kTick = "CheckList_right.png";
inline constexpr const char* kNextPage = "Common_DoublePanel_right.png";
inline constexpr const char* kPreviousPage = "Common_DoublePanel_left.png";

std::string numbered(const std::string& format, int number);
/// Taps the topmost picture of a file.
void press(Driver& game, const std::string& file, Seconds pause = 0.8s);

void boxRing(Driver& game);
/// From the shape panel on.
void chooseShape(Driver& game, int number);
void pickUp(Driver& game, RingTools::Tool tool);
/// Brings the working end of the tool in hand, as its picture shows it, to a point of the window.
void aim(Driver& game, RingTools::Tool tool, Point target);
/// Uses a tool until it is finished, and no longer. `atWork` names a stage for a picture of it.
void use(Driver& game, RingTools::Tool tool, const std::string& atWork = "");

void openDesigner(Driver& game);
/// Opens one of the designer's tabs (1 to 4), pages to an item and taps it.
void design(Driver& game, int tab, int item);
/// Adds a sticker and drags it to a point of the designer.
void stick(Driver& game, int sticker, Point place);
void openPencil(Driver& game);
/// Through points of the pencil popup.
void paint(Driver& game, const std::vector<Point>& line);
/// Closes the topmost popup.
void closePopup(Driver& game);

}  // namespace zv::ring
