#pragma once

#include <functional>

namespace zv {

/// The time that `work` takes, with all of its drawing finished and none of what came before, in milliseconds.
double millisecondsOf(const std::function<void()>& work);
/// The time until the drawing asked for so far is finished.
double millisecondsToFinish();
double medianMillisecondsOf(int runs, const std::function<void()>& work);

/// L, the unit of the benchmark: one clear and one blended, textured quad over the whole frame, in bare GL calls.
double measureL();

}  // namespace zv
