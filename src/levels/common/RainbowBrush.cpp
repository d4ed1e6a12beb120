/*
 * Builds one tint step per table colour and chains them into a loop that goes from the last colour
 * back to the first, 8 s a round.
 */
#include "levels/common/RainbowBrush.hpp"

namespace zv {
namespace {

constexpr Colour kRainbow[] = {{0, 0, 0},   {0, 0, 254},   {0, 254, 0},   {0, 254, 254},
                               {254, 0, 0}, {254, 0, 254}, {254, 254, 0}, {254, 254, 254}};

}  // namespace

Effect rainbowLoop() {
    std::vector<Effect> tints;
    for (const Colour colour : kRainbow) tints.push_back(tintTo(colour, 1s));
    return forever(chain(std::move(tints)));
}

}  // namespace zv
