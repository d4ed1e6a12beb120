/*
 * Hides the home popup on every run, but the more button and the cached pictures only when their
 * flags are set.
 */
#include "shell/ScenePrologue.hpp"

#include "engine/graphics/PictureCache.hpp"
#include "shell/host/GoogleAnalytics.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {

void ScenePrologue::run() const {
    GoogleAnalytics::sendScreen(screenName);
    demoClass::QevPromotion_ShowHomeScreenPopup(false);
    if (hidesMoreButton) demoClass::QevPromotion_HideMoreButton();
    if (dropsPictures) pictureCache().dropAll();
}

}  // namespace zv
