#pragma once

#include "engine/graphics/Image.hpp"
#include "engine/scene/Screen.hpp"

namespace zv {

class RenderTarget;

/// Runs one screen at a time and shows the design window stretched to the frame on each axis.
class DisplayHost {
public:
    DisplayHost(int frameWidth, int frameHeight);
    DisplayHost(const DisplayHost&) = delete;
    DisplayHost& operator=(const DisplayHost&) = delete;
    ~DisplayHost();

    void resizeFrame(int width, int height);
    Size frameSize() const;
    void setDesignSize(Size size) { design = size; }
    /// The design size; the frame's size until one is set.
    Size windowSize() const { return design.x > 0 ? design : frameSize(); }
    /// From the frame's pixels (y down) to the design space (y up).
    Point toDesignSpace(Point view) const;

    /// How often the platform should run a frame.
    Seconds frameInterval = kFrameTime;

    void runFirstScreen(ScreenPtr screen) { run(std::move(screen)); }
    /// Runs `screen`, which may be a transition, from the end of this frame on. The last request of a
    /// frame wins, and one made during a transition cuts that transition short.
    void replaceScreen(ScreenPtr screen);
    /// A transition while one runs; null before the first screen.
    Screen* runningScreen() const { return running.get(); }
    /// Whether a replacement has been asked for or a transition runs.
    bool isChangingScreen() const;

    /// Called whenever a running screen is asked to give way, and again when a transition hands over.
    std::function<void(Screen& outgoing, Screen& incoming)> onReplacement;
    /// Called when a screen that is no transition becomes the running one.
    std::function<void(Screen&)> onScreenRuns;

    /// Runs one frame, unless the loop is paused.
    void advance(Seconds step);
    void draw();
    /// What `draw` last drew.
    Image readFrame();

    /// Keeps a removed node alive for the handlers that are still at work in it.
    void keepUntilFrameEnds(std::shared_ptr<Node> node) { removed.push_back(std::move(node)); }
    /// Lets go of every screen.
    void shutDown();

    // These are safe from any thread, whether or not there is a display host.
    static void pause();
    static void resume();
    static bool hasRunningScreen();

private:
    void presentNextScreen();
    void run(ScreenPtr screen);

    std::shared_ptr<RenderTarget> window;
    Size design{0, 0};
    ScreenPtr running;
    ScreenPtr next;
    std::vector<std::shared_ptr<Node>> removed;
};

DisplayHost& display();

inline Size windowSize() {
    return display().windowSize();
}
inline Point windowCentre() {
    return windowSize() / 2.f;
}

}  // namespace zv
