#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Colour.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/effects/TimedEffect.hpp"

// The words that effects are written in:
//
//     picture->run(chain(waitFor(1s), backOut(moveTo({300, 200}, 0.5s)), call([this] { showHint(); })));

namespace zv {

// Moves and jumps that run together on one node add up, and so does a position set meanwhile.
Effect moveTo(Point position, Seconds duration);
Effect moveBy(Point offset, Seconds duration);
Effect jumpTo(Point position, float height, int jumps, Seconds duration);
Effect jumpBy(Point offset, float height, int jumps, Seconds duration);

Effect scaleTo(float scale, Seconds duration);
Effect scaleTo(Size scale, Seconds duration);
/// Takes the shorter way round.
Effect rotateTo(float degrees, Seconds duration);
Effect rotateBy(float degrees, Seconds duration);
Effect fadeTo(int opacity, Seconds duration);
Effect fadeIn(Seconds duration);
Effect fadeOut(Seconds duration);
Effect tintTo(Colour colour, Seconds duration);
/// For a progress bar.
Effect progressTo(float percent, Seconds duration);
/// For a picture: shows each file in turn, and keeps the last.
Effect swapFrames(std::vector<std::string> frames, Seconds perFrame);

Effect waitFor(Seconds duration);
Effect show();
Effect hide();
Effect place(Point position);
Effect removeSelf();
/// The function may remove the node, stop the chain that calls it or replace the screen.
Effect call(std::function<void()> function);

Effect chain(std::vector<Effect> steps);
Effect together(std::vector<Effect> parts);
/// A round of no duration takes one frame.
Effect repeat(std::uint32_t count, Effect round);
Effect forever(Effect round);
Effect tagged(int tag, Effect effect);

// An easing round a chain shapes the whole chain's progress as one curve.
Effect bounceOut(Effect effect);
Effect backIn(Effect effect);
Effect backOut(Effect effect);
Effect backInOut(Effect effect);
Effect sineOut(Effect effect);

template <class... Rest>
std::vector<Effect> effectList(Rest... effects) {
    std::vector<Effect> list;
    list.reserve(sizeof...(effects));
    (list.push_back(std::move(effects)), ...);
    return list;
}

template <class... Rest>
Effect chain(Effect first, Rest... rest) {
    return chain(effectList(std::move(first), std::move(rest)...));
}

template <class... Rest>
Effect together(Effect first, Rest... rest) {
    return together(effectList(std::move(first), std::move(rest)...));
}

}  // namespace zv
