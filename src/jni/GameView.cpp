// Loading the library, and the native methods of the host's class GameView, through which it runs the game.
// The host makes all of these calls on one thread. Points are in the frame's pixels, y down.

#include <algorithm>
#include <optional>
#include <random>

#include "engine/Engine.hpp"
#include "engine/audio/DeviceOutput.hpp"
#include "engine/graphics/OffscreenContext.hpp"
#include "engine/input/InputDispatcher.hpp"
#include "engine/scene/DisplayHost.hpp"
#include "jni/Java.hpp"
#include "jni/JavaHost.hpp"
#include "levels/Levels.hpp"
#include "shell/GameApplication.hpp"

using namespace zv;
using namespace zv::java;

namespace {

// The order of these four matters at exit: they are destroyed from the last to the first, so the
// engine goes before the context, the application and the host.
std::optional<JavaHost> host;
std::optional<GameApplication> application;
/// For a host that has no graphics context of its own.
std::optional<OffscreenContext> ownContext;
std::optional<Engine> engine;

// The engine is destroyed while the offscreen context still exists; the other order would run its
// destructor without one. With no game running, both resets do nothing.
void stopGame() {
    engine.reset();
    ownContext.reset();
}

// A second start replaces the running game. An own context is made only when none is current, and
// before the engine, which is built while it exists.
bool startGame(int width, int height, const std::string& assets, const std::string& data) {
    stopGame();
    if (!OffscreenContext::anyIsCurrent()) ownContext.emplace(width, height, application->graphicsAttributes());
    engine.emplace(
        Engine::Setup{width, height, assets, data, openSoundDevice(), seededRandomSource(std::random_device()())});
    return engine->launch(*application);
}

// Calls that come before start or after stop find no engine and do nothing, so the bodies may use
// it unchecked.
template <class Body>
void whileRunning(Body body) {
    if (engine) guarded(body);
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    guarded([&] {
        logDebug("Zorvanelle is loaded");
        // A running game goes before the host and the application that the next lines replace.
        // setHost receives the address of the object inside the optional, so it holds until the
        // next emplace.
        stopGame();
        setHost(&host.emplace(machine));
        application.emplace(allLevels());
    });
    return JNI_VERSION_1_6;
}

ZV_NATIVE(jboolean, GameView, start)(JNIEnv* env, jclass, jint width, jint height, jstring assets, jstring data) {
    // It stays false if the start throws, so the host learns of the failure from the result.
    bool started = false;
    guarded([&] { started = startGame(width, height, toString(env, assets), toString(env, data)); });
    return started;
}

ZV_NATIVE(void, GameView, stop)(JNIEnv*, jclass) {
    guarded(stopGame);
}

ZV_NATIVE(void, GameView, drawFrame)(JNIEnv*, jclass) {
    whileRunning([] { engine->runFrame(); });
}

ZV_NATIVE(void, GameView, touchDown)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    whileRunning([&] { input().fingerDown(id, display().toDesignSpace({x, y})); });
}

ZV_NATIVE(void, GameView, touchesMoved)
(JNIEnv* env, jclass, jintArray idArray, jfloatArray xArray, jfloatArray yArray) {
    whileRunning([&] {
        const std::vector<int> ids = toInts(env, idArray);
        const std::vector<float> xs = toFloats(env, xArray);
        const std::vector<float> ys = toFloats(env, yArray);
        // The shortest array decides: three ids with two xs and two ys give two moves, and no
        // index runs past an end.
        std::vector<InputDispatcher::FingerMove> moves(std::min({ids.size(), xs.size(), ys.size()}));
        for (std::size_t index = 0; index < moves.size(); ++index)
            moves[index] = {ids[index], display().toDesignSpace({xs[index], ys[index]})};
        input().fingersMoved(moves);
    });
}

ZV_NATIVE(void, GameView, touchUp)(JNIEnv*, jclass, jint id) {
    whileRunning([&] { input().fingerUp(id); });
}

ZV_NATIVE(void, GameView, touchCancelled)(JNIEnv*, jclass, jint id) {
    whileRunning([&] { input().fingerCancelled(id); });
}

ZV_NATIVE(void, GameView, backKey)(JNIEnv*, jclass) {
    // The host reports one event for the key, and it is passed on as a release with no press
    // before it.
    whileRunning([] { input().keyReleased(kBackKey); });
}

ZV_NATIVE(void, GameView, enterBackground)(JNIEnv*, jclass) {
    whileRunning([] { engine->enterBackground(); });
}

ZV_NATIVE(void, GameView, enterForeground)(JNIEnv*, jclass) {
    whileRunning([] { engine->enterForeground(); });
}
