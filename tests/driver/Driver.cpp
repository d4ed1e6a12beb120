/*
 * Runs the game on a simulated clock and writes what it does into a trace. Each input goes through
 * `step`: the event, then one frame by which the display advances, so time passes only as frames
 * run. Host calls, errors, saved pictures, screen changes and sounds come back through the hooks
 * set in the constructor and end in `note`, whose lines `expect`, `count` and `errors` search. The
 * hooks are shared by the process, so a second driver alive at the same time would take them over.
 */
#include "driver/Driver.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <glm/common.hpp>

#include "engine/graphics/OffscreenContext.hpp"
#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/scene/OffscreenCanvas.hpp"
#include "engine/storage/FileService.hpp"
#include "levels/Levels.hpp"
#include "shell/Globals.hpp"
#include "shell/host/AndroidJNI.hpp"
#include "shell/host/demoClass.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

// The result runs from bottom to top: children with a negative z, then the node, then the other
// children, which relies on `children()` being in order of z. A hidden node takes its whole
// subtree with it; one that is merely transparent or outside the window is left out alone.
void collectShown(Node& node, const Transform& parentSpace, std::vector<Shown>& shown) {
    if (!node.isVisible()) return;
    const Transform space = parentSpace * node.toParentTransform();
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) collectShown(**child, space, shown);

    const Rect box = transformed(space, Rect::between({0, 0}, node.size()));
    if (node.displayedOpacity() > 0 && box.overlap(Rect::between({0, 0}, windowSize())).hasArea()) {
        if (const auto* caption = dynamic_cast<Caption*>(&node)) {
            shown.push_back({true, box, node.displayedOpacity(), caption->text(), &node});
        } else if (const auto* picture = dynamic_cast<Picture*>(&node)) {
            const std::string file = std::filesystem::path(picture->file()).filename();
            shown.push_back({false, box, node.displayedOpacity(), file.empty() ? "-" : file, &node});
        }
    }
    for (; child != children.end(); ++child) collectShown(**child, space, shown);
}

// `level` switches input off before it waits on this, so it turns true only once input has been
// enabled again, the transition is over and some node listens.
bool takesTouches() {
    bool listening = false;
    display().runningScreen()->forEachInDrawingOrder([&](Node& node) {
        const Node::Listeners& its = node.listeners();
        listening |= (its.touch && its.touch->enabled) || (its.multiTouch && its.multiTouch->enabled);
    });
    return listening && input().isEnabled() && !display().isChangingScreen();
}

bool contains(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

}  // namespace

TemporaryDirectory::TemporaryDirectory() : location(std::filesystem::temp_directory_path() / "zorvanelle-XXXXXX") {
    // `mkdtemp` writes over the six X's in place, so `location` holds the real path from here on.
    if (!mkdtemp(location.data())) throw std::runtime_error("cannot make a temporary directory");
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code reports a file that cannot be removed without throwing; an
    // exception leaving a destructor would end the process.
    std::filesystem::remove_all(location, ignored);
}

// Takes the place of the sound device. Nothing tells it that an effect has played out, so it works
// out the end from the clip's length: 1.5 s begun at 2.00 ends at 3.50. Loops stay in `playing`
// until they are stopped.
class Driver::Recorder final : public SoundOutput {
public:
    explicit Recorder(Driver& owner) : driver(owner) {}

    void startEffect(SoundId id, const SoundClip& clip, bool loop) override {
        driver.note("sound", clip.name);
        // Entries that have run out are swept only when another effect starts, so `isPlaying` has
        // to compare the end time itself.
        std::erase_if(driver.playing,
                      [this](const auto& entry) { return !entry.second.loops && entry.second.end < driver.now(); });
        driver.playing[id] = {clip.name, loop, driver.now() + clip.duration};
    }
    void startMusic(const SoundClip& clip) override { driver.note("music", clip.name); }
    void stopEffect(SoundId id) override { driver.playing.erase(id); }
    void stopAllEffects() override { driver.playing.clear(); }

private:
    Driver& driver;
};

Driver::Driver(Options options)
    : onTrace(std::move(options.onTrace)), onStep(std::move(options.onStep)), application(allLevels()) {
    prepareGraphics();
    if (options.assets.empty()) options.assets = defaultAssets();
    if (options.data.empty()) options.data = temporaryData.emplace().path();

    // These globals outlive a driver, so each game starts by resetting them.
    whichLevelSelected = nextPrevCount = 0;
    isPlayBackgroundMusic = isPlayVocal = true;
    forgetHostValues();
    // The hooks are in place before the engine exists, so what it logs or asks while starting is
    // in the trace too.
    setHost(this);
    setLogSink([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) note("error", line);
    });
    observeSavedPictures([this](const std::string& name) { note("saved", name); });

    engine =
        std::make_unique<Engine>(Engine::Setup{kFrameWidth, kFrameHeight, options.assets, options.data,
                                               std::make_unique<Recorder>(*this), seededRandomSource(options.seed)});
    display().onScreenRuns = [this](const Screen& running) { note("screen", running.name()); };
    engine->launch(application);
}

Driver::~Driver() {
    // The engine goes first, while the hooks still point at a live driver; then they are cleared,
    // because they hold `this`.
    engine.reset();
    observeSavedPictures(nullptr);
    setLogSink(nullptr);
    setHost(nullptr);
}

void Driver::prepareGraphics() {
    static const OffscreenContext context(kFrameWidth, kFrameHeight, GameApplication({}).graphicsAttributes());
}

std::string Driver::defaultAssets() {
    return ZORVANELLE_ASSET_DIR;
}

void Driver::frame() {
    step([] {});
}

void Driver::step(const std::function<void()>& event) {
    // Saves are written beside the frames. Ending them here keeps the trace the same from run to run, and
    // out of the time that the frame takes.
    files().finishWrites();
    const auto start = std::chrono::steady_clock::now();
    // What the event notes carries the time before this frame, and what `advance` notes the time
    // after it, since the count goes up in between.
    event();
    ++frames;
    display().advance(kFrameTime);
    if (drawsEveryFrame) {
        // What is drawn on request is drawn whole again, so the pixels outside the clip do not matter.
        renderer().flush();
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        display().draw();
        glDisable(GL_SCISSOR_TEST);
    }
    if (onStep) onStep(std::chrono::steady_clock::now() - start);
}

void Driver::wait(Seconds time) {
    for (long left = std::lround(time / kFrameTime); left > 0; --left) frame();
}

bool Driver::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more when the limit is reached.
    for (const Seconds end = now() + limit; !condition(); frame()) {
        if (now() >= end) return false;
    }
    return true;
}

void Driver::down(Point point, int finger) {
    step([&] { input().fingerDown(finger, fingers[finger] = point); });
}

void Driver::move(Point point, int finger) {
    step([&] { input().fingersMoved({{finger, fingers[finger] = point}}); });
}

void Driver::up(int finger) {
    step([&] { input().fingerUp(finger); });
}

void Driver::cancel(int finger) {
    step([&] { input().fingerCancelled(finger); });
}

void Driver::pinch(Point first, Point second) {
    step([&] { input().fingersMoved({{0, fingers[0] = first}, {1, fingers[1] = second}}); });
}

void Driver::back() {
    step([&] { input().keyReleased(kBackKey); });
}

void Driver::tap(Point point) {
    down(point);
    up();
}

void Driver::slide(Point to, float stride, int finger) {
    const Point from = fingers[finger];
    // From (0, 0) to (50, 0) at a stride of 20 the quotient 2.5 becomes 3 steps of about 16.7
    // each. A slide to where the finger already is still sends one move.
    const int steps = std::max(1, static_cast<int>(std::ceil(distance(from, to) / stride)));
    for (int step = 1; step <= steps; ++step)
        move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)), finger);
}

void Driver::drag(Point from, Point to, float stride) {
    down(from);
    slide(to, stride);
    up();
}

void Driver::level(int number) {
    // Whatever the present screen was about to do must not come after this.
    display().runningScreen()->forEachInDrawingOrder([](Node& node) { node.pause(); });

    whichLevelSelected = number;
    pictureCache().dropAll();
    input().setEnabled(false);
    sound().stopAllEffects();
    demoClass::QevPromotion_HideMoreButton();
    ScreenPtr first = createLevel(number);
    if (!first) throw std::invalid_argument("there is no such level");
    display().replaceScreen(TransitionRoundFade::create(0s, std::move(first)));
    waitUntil(takesTouches);
}

std::vector<Shown> Driver::list() const {
    std::vector<Shown> shown;
    collectShown(*display().runningScreen(), Transform(1), shown);
    return shown;
}

std::vector<Shown> Driver::findAll(const std::string& file) const {
    std::vector<Shown> found = list();
    std::erase_if(found, [&](const Shown& shown) { return shown.isCaption || shown.name != file; });
    return found;
}

std::string Driver::screen() const {
    return display().isChangingScreen() ? "" : display().runningScreen()->name();
}

void Driver::draw() {
    display().draw();
    glFinish();
}

Image Driver::shot() {
    display().draw();
    return display().readFrame();
}

bool Driver::expect(const std::string& text) {
    // The search begins after the last match, so expectations must come in trace order, and lines
    // passed over cannot be matched later. A failed search leaves `matched` alone.
    for (std::size_t index = matched; index < lines.size(); ++index) {
        if (!contains(lines[index], text)) continue;
        matched = index + 1;
        return true;
    }
    return false;
}

int Driver::count(const std::string& text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return contains(line, text); }));
}

std::vector<std::string> Driver::errors() const {
    std::vector<std::string> found;
    // In "12.34 error text" the first space is at index 5, and the seven characters from there
    // must be " error ", so the word inside a message does not count.
    std::ranges::copy_if(lines, std::back_inserter(found),
                         [](const std::string& line) { return line.compare(line.find(' '), 7, " error ") == 0; });
    return found;
}

std::vector<std::string> Driver::loopingSounds() const {
    std::vector<std::string> files;
    for (const auto& [id, effect] : playing) {
        if (effect.loops) files.push_back(effect.file);
    }
    return files;
}

bool Driver::isPlaying(const std::string& file) const {
    return std::ranges::any_of(playing, [&](const auto& entry) {
        return entry.second.file == file && (entry.second.loops || entry.second.end > now());
    });
}

HostValue Driver::call(const HostMethod& method, const std::vector<HostValue>&) {
    note("host", method.name);
    return {};
}

void Driver::openPage(const std::string& address) {
    note("host", "openPage " + address);
}

void Driver::note(const std::string& kind, const std::string& detail) {
    // The time is the simulated one, not the real one: at half a second, "sound" and "a.mp3" give
    // "0.50 sound a.mp3".
    lines.push_back(fmt::format("{:.2f} {} {}", now().count(), kind, detail));
    if (onTrace) onTrace(lines.back());
}

}  // namespace zv
