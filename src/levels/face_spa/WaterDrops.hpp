#pragma once

#include <vector>

#include "engine/scene/Picture.hpp"

namespace zv::face {

/// The drops that trickle down her face after a shower or the steam, until a towel wipes them.
class WaterDrops {
public:
    static constexpr int kCount = 17;

    /// How the drops trickle. Each falls, vanishes, rests for its index times a pause, and starts again from its home.
    struct Trickle {
        /// How long after the even drops the odd ones first show.
        Seconds oddDelay;
        Seconds evenPause, oddPause;
        /// A resting drop is hidden, and cannot be wiped; otherwise it is only faded out.
        bool hidesToRest;
    };

    static constexpr Trickle kSlow{1s, 0.2s, 0.2s, false};
    static constexpr Trickle kStaggered{0.3s, 0.1s, 0.15s, false};
    static constexpr Trickle kAllAtOnce{0s, 0.1s, 0.15s, false};
    static constexpr Trickle kFleeting{0s, 0.1s, 0.15s, true};

    explicit WaterDrops(Node* layer);

    /// Does nothing while the drops are showing already.
    void start(const Trickle& trickle);
    void clear();
    /// Wipes the first visible drop that the box meets, if any.
    void wipeOne(const Rect& box);

    bool areShowing() const { return dropsShowing; }
    bool isLastVisible() const { return drops.back()->isVisible(); }

    /// Counted from the last start.
    int dropsWiped = 0;

private:
    std::vector<Picture*> drops;
    bool dropsShowing = false;
};

}  // namespace zv::face
