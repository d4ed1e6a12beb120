#pragma once

#include <string>

namespace zv {

/// What a screen or popup does first: it reports its name and has the host hide its promotions.
struct ScenePrologue {
    std::string screenName;
    bool hidesMoreButton = true;
    bool dropsPictures = true;

    void run() const;
};

}  // namespace zv
