#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/scene/DisplayHost.hpp"
#include "shell/GameApplication.hpp"
#include "shell/host/Host.hpp"

namespace zv {

/// A directory of its own, removed with its content at the end.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return location; }

private:
    std::string location;
};

/// A picture or a caption that shows in the window.
struct Shown {
    bool isCaption;
    Rect box;
    int opacity;
    /// A caption's text, or a picture's file name without its directory ("-" if it has none).
    std::string name;
    Node* node;
};

/// Plays the real game off-screen in a 1280 x 768 frame, with a simulated clock, no sound device and a
/// host that only records. Points are where things show in the 1024 x 768 design window, after any squeeze.
class Driver : private Host {
public:
    static constexpr int kFrameWidth = 1280;
    static constexpr int kFrameHeight = 768;

    struct Options {
        std::uint32_t seed = 1;
        /// Empty for the build's assets, and for a fresh temporary directory.
        std::string assets{};
        std::string data{};
        /// Told every line of the trace as it happens.
        std::function<void(const std::string&)> onTrace{};
        /// Told the real time that each frame took, together with its input event.
        std::function<void(Seconds)> onStep{};
    };

    Driver() : Driver(Options{}) {}
    explicit Driver(Options options);
    ~Driver() override;

    /// Makes the process's one graphics context, if there is none yet.
    static void prepareGraphics();
    static std::string defaultAssets();

    // --- Time. The window is drawn only on request. ---

    /// Has every frame from now on draw the window as the game does, but clipped to one pixel, so that each kind
    /// of drawing that play meets is noted (`Renderer::unpreparedKinds`) for little more than the frame's cost.
    void drawEveryFrame() { drawsEveryFrame = true; }
    void frame();
    void wait(Seconds time);
    /// Runs frames until the condition holds; false if it still does not after `limit`.
    bool waitUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    // --- Input: each is one event, then one frame. ---

    void down(Point point, int finger = 0);
    void move(Point point, int finger = 0);
    void up(int finger = 0);
    void cancel(int finger = 0);
    /// Moves fingers 0 and 1 in one event.
    void pinch(Point first, Point second);
    void back();

    void tap(Point point);
    /// Moves a finger that is down to a point, at most `stride` units a frame.
    void slide(Point to, float stride = 20, int finger = 0);
    /// `down`, `slide`, `up`.
    void drag(Point from, Point to, float stride = 20);

    void background() { engine->enterBackground(); }
    void foreground() { engine->enterForeground(); }
    /// Opens a level as its story screen would, and runs until it takes touches.
    void level(int number);

    // --- Looking ---

    /// Bottom to top.
    std::vector<Shown> list() const;
    /// The pictures of a file that show, bottom to top.
    std::vector<Shown> findAll(const std::string& file) const;
    bool shows(const std::string& file) const { return !findAll(file).empty(); }
    /// The class of the running screen; empty during a transition.
    std::string screen() const;
    /// The running screen's layer; null if it is of another class.
    template <class Layer>
    Layer* layer() const {
        return dynamic_cast<Layer*>(display().runningScreen()->layer());
    }

    /// Draws the window and waits until that has finished.
    void draw();
    /// Draws the window and reads it back.
    Image shot();

    // --- The trace: lines of "SECONDS KIND DETAIL" ---

    const std::vector<std::string>& trace() const { return lines; }
    /// Whether a line since the last one matched contains the text.
    bool expect(const std::string& text);
    /// How many lines of the whole trace contain the text.
    int count(const std::string& text) const;
    std::vector<std::string> errors() const;
    /// The files that loop on the effect channel now.
    std::vector<std::string> loopingSounds() const;
    /// Whether an effect of this file has started, and has neither been stopped nor run out.
    bool isPlaying(const std::string& file) const;

private:
    class Recorder;

    struct Playing {
        std::string file;
        bool loops;
        Seconds end;
    };

    HostValue call(const HostMethod& method, const std::vector<HostValue>& arguments) override;
    void openPage(const std::string& address) override;
    /// An input event, if any, and then a frame.
    void step(const std::function<void()>& event);
    void note(const std::string& kind, const std::string& detail);
    Seconds now() const { return kFrameTime * frames; }

    std::function<void(const std::string&)> onTrace;
    std::function<void(Seconds)> onStep;
    std::vector<std::string> lines;
    std::size_t matched = 0;
    long frames = 0;
    bool drawsEveryFrame = false;
    std::map<int, Point> fingers;
    std::map<SoundId, Playing> playing;

    std::optional<TemporaryDirectory> temporaryData;
    GameApplication application;
    std::unique_ptr<Engine> engine;
};

}  // namespace zv
