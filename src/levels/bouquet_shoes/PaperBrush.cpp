/*
 * Paints a finger's move as a row of dabs, each given its colour just before it is laid down. A
 * plain brush uses one colour for them all; the rainbow walks through a ramp of colours built at
 * compile time. The place in the ramp is kept between moves, so the rainbow carries on where it
 * stopped.
 */
#include "levels/bouquet_shoes/PaperBrush.hpp"

#include <array>

namespace zv {
namespace {

constexpr std::array<Colour, 12> brushColours{{
    {255, 84, 160},
    {255, 87, 87},
    {255, 255, 255},
    {255, 178, 60},
    {229, 224, 3},
    {74, 207, 67},
    {121, 247, 42},
    {126, 221, 139},
    {116, 205, 229},
    {105, 151, 255},
    {152, 121, 255},
    {195, 97, 255},
}};

/// How one channel changes over a run of the ramp.
struct Slope {
    int first;
    int step;

    constexpr std::uint8_t at(int entry) const { return static_cast<std::uint8_t>(first + step * entry); }
};
// Over the 100 entries of a run, kRising goes from 27 to 27 + 2 * 99 = 225 and kFalling from 223
// to 25, so they end exactly on kHigh and kLow. A new slope must stay within 0 to 255, since at()
// narrows to a byte.
constexpr Slope kLow{25, 0}, kHigh{225, 0}, kRising{27, 2}, kFalling{223, -2};

struct Run {
    Slope r, g, b;
};
constexpr int kRunLength = 100;
constexpr std::array<Run, 12> kRuns{{
    {kRising, kLow, kLow},
    {kHigh, kRising, kLow},
    {kHigh, kHigh, kRising},
    {kFalling, kHigh, kHigh},
    {kLow, kFalling, kHigh},
    {kLow, kLow, kFalling},
    {kRising, kRising, kLow},
    {kHigh, {253, -2}, kRising},
    {kFalling, {26, 1}, kHigh},
    {kLow, kFalling, kFalling},
    {kLow, kRising, kRising},
    {kLow, kFalling, kFalling},
}};

/// Black, and then the runs.
constexpr auto rampColours = [] {
    std::array<Colour, 1 + kRuns.size() * kRunLength> ramp{};
    auto next = ramp.begin() + 1;
    for (const auto& [r, g, b] : kRuns) {
        for (int entry = 0; entry < kRunLength; ++entry) *next++ = {r.at(entry), g.at(entry), b.at(entry)};
    }
    return ramp;
}();

/// The rainbow goes on to the next entry every ten dabs, and starts again before the ramp's last run.
constexpr std::size_t kDabsPerEntry = 10;
constexpr int kLastRainbowEntry = 1100;

}  // namespace

PaperBrush::PaperBrush() : dab("drawingBrush.png") {
    dab.setScale(0.4f);
}

void PaperBrush::choose(int item) {
    isRainbow = item == kRainbow;
    if (!isRainbow) brushColour = brushColours[item - 1];
}

void PaperBrush::stroke(BrushCanvas& canvas, Point from, Point to) {
    const std::vector<Point> points = Stroke::endingAt(from, to).dabs;
    for (std::size_t dabsLeft = points.size(); const Point& point : points) {
        dab.setColour(isRainbow ? nextRainbowColour(--dabsLeft) : brushColour);
        canvas.dab(dab, point);
    }
}

Colour PaperBrush::nextRainbowColour(std::size_t dabsLeft) {
    // The count runs down to 0, so a move's last dab advances the ramp however short the move: 25
    // dabs advance it at 20, 10 and 0. Entry 1100 is followed by 1, so the black at entry 0 does
    // not come round again.
    if (dabsLeft % kDabsPerEntry == 0) rampIndex = rampIndex % kLastRainbowEntry + 1;
    return rampColours[rampIndex];
}

}  // namespace zv
