/*
 * Shows the splash picture while two schedules run side by side. A one-second timer brings in the
 * main screen, and a per-frame step hands the renderer a few kinds of drawing until none are left.
 * The timer does not wait for that step, and `preparedKinds` carries the progress from frame to
 * frame.
 */
#include "shell/SplashScreen.hpp"

#include <algorithm>

#include "engine/graphics/Renderer.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "shell/DrawKinds.hpp"
#include "shell/MainScreen.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {
namespace {

/// Each takes a few milliseconds the first time.
constexpr std::size_t kKindsPerFrame = 4;

}  // namespace

bool SplashScreen::init() {
    demoClass::QevPromotion_HideMoreButton();
    createBackground(this, "Splash.png");
    scheduleOnce(&SplashScreen::RunMyScene, 1s);
    schedule(&SplashScreen::prepareDrawing);
    return true;
}

void SplashScreen::prepareDrawing() {
    const std::span<const DrawKind> kinds = gameDrawKinds();
    // With 10 kinds the frames take 4, 4 and 2; the smaller last count keeps `subspan` in range.
    const std::size_t count = std::min(kKindsPerFrame, kinds.size() - preparedKinds);
    renderer().prepare(kinds.subspan(preparedKinds, count));
    preparedKinds += count;
    if (preparedKinds == kinds.size()) unschedule(&SplashScreen::prepareDrawing);
}

void SplashScreen::RunMyScene() {
    display().replaceScreen(MainScreen::createScene());
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadQevPromotion();
}

void SplashScreen::CheckOBB() {
    if (!settings().getBool("isObbLoaded")) return;
    settings().store("isObbLoaded", false);
    unschedule(&SplashScreen::CheckOBB);
    scheduleOnce(&SplashScreen::RunMyScene, 0.5s);
}

}  // namespace zv
