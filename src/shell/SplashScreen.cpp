#include "shell/SplashScreen.hpp"

#include "engine/storage/SettingsStore.hpp"
#include "shell/MainScreen.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {

bool SplashScreen::init() {
    demoClass::QevPromotion_HideMoreButton();
    createBackground(this, "Splash.png");
    scheduleOnce(&SplashScreen::RunMyScene, 1s);
    return true;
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
