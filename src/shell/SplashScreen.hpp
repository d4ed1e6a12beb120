#pragma once

#include "engine/scene/Screen.hpp"

namespace zv {

/// One picture for one second, then the main screen.
class SplashScreen : public ScreenLayer {
public:
    static ScreenPtr createScene() { return makeScreen<SplashScreen>(); }
    bool init() override;

    /// A poll for a host that fetches the assets after the start: it goes on once they are there.
    void CheckOBB();

private:
    void RunMyScene();
};

}  // namespace zv
