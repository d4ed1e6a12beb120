#pragma once

#include "support/Playing.hpp"

// The touches that level 2 is played with. Each waits until the game takes touches again.

namespace zv::proposal {

enum Tool { kNote, kCake, kFlower, kRingBox, kKiss };
enum Tab { kBrushTab, kColourTab, kStickerTab, kPatternTab, kDeleteTab };

/// Where a tool rests, and where a finger that carries it has brought it to the bride.
Point slotOf(Tool tool);
Point goalOf(Tool tool);
/// Carries a tool to the bride, and waits for its popup or for the end of its step.
void give(Driver& game, Tool tool);

/// Taps a picture of the card editor.
void tapInEditor(Driver& game, const std::string& file);
void tapTab(Driver& game, Tab tab);
/// Drags a finger through points of the editor's space.
void paint(Driver& game, const std::vector<Point>& points);
void finishCard(Driver& game);

/// Flowers, boxes and pieces count from 1.
void chooseFlower(Driver& game, int flower);
void chooseRingBox(Driver& game, int box);
std::string panelPiece(int flower, int piece);
void placePiece(Driver& game, int flower, int piece);

}  // namespace zv::proposal
