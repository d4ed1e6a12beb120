#pragma once

#include "support/Playing.hpp"

/// The moves that the bouquet's tests share. Points are in the squeezed layer's space.
namespace zv::bouquet {

enum Step { kPaper = 1, kAccessories, kFlowers, kGerms, kBow };
enum PaintTab { kBrushes = 1, kTints, kStickers, kReset };

/// Taps a step's button and waits until its popup or panel takes touches.
void openStep(Driver& game, Step step);
/// Taps Done and waits until the popup or panel has gone.
void finishStep(Driver& game);
/// Taps a picture and waits until what it sets moving has settled.
void pick(Driver& game, const std::string& file, Seconds settling = 0.5s);

/// Taps a tab of the paper painter and waits out its voice.
void openPaintTab(Driver& game, PaintTab tab);
/// Draws a line through the points with one finger.
void trace(Driver& game, const std::vector<Point>& points);
/// Makes one of the five swipes, counted from 0, that tie a bow.
void swipeRibbon(Driver& game, int swipe);

}  // namespace zv::bouquet
