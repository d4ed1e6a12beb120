#pragma once

#include "engine/scene/Screen.hpp"

namespace zv {

/// One picture for one second, then the main screen. Meanwhile the renderer prepares all that the game draws.
class SplashScreen : public ScreenLayer {
public:
    static ScreenPtr createScene() { return makeScreen<SplashScreen>(); }
    bool init() override;

    /// A poll for a host that fetches the assets after the start: it goes on once they are there.
    void CheckOBB();

private:
    void RunMyScene();
    /// A few kinds of drawing each frame, so that no frame of the splash holds.
    void prepareDrawing();

    std::size_t preparedKinds = 0;
};

}  // namespace zv
