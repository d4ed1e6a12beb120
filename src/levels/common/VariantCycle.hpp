#pragma once

namespace zv {

/// Counts through a part's numbered pictures: 1, 2, ... `count`, 1 again.
struct VariantCycle {
    int count = 0;
    /// The number that shows; 0 before the first choice.
    int current = 0;

    int advance() { return current = current % count + 1; }
};

}  // namespace zv
