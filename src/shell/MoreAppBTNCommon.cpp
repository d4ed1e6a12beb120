#include "shell/MoreAppBTNCommon.hpp"

#include "engine/graphics/PictureCache.hpp"
#include "engine/storage/FileService.hpp"
#include "shell/host/AndroidJNI.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {

bool MoreAppBTNCommon::init() {
    ScenePrologue{.screenName = "Pellomwarde : MoreAppBTNCommon", .dropsPictures = false}.run();
    moreButton = add(std::make_shared<Picture>(), 20);
    moreButton->setPosition(kParked);
    moreButton->setVisible(false);
    listenForTouches();
    logDebug("waiting for the more-apps picture");
    schedule(&MoreAppBTNCommon::update);
    return true;
}

void MoreAppBTNCommon::update() {
    const HostValues host = hostValues();
    if (!host.isMoreAppShowFromService || host.MoreAppPath == refusedPath || !files().exists(host.MoreAppPath)) return;

    moreButton->setImage(host.MoreAppPath);
    if (!moreButton->texture()) {
        // The next screen looks again, in case the file was still being downloaded.
        pictureCache().drop(host.MoreAppPath);
        refusedPath = host.MoreAppPath;
        return;
    }
    moreButton->setVisible(true);
    unschedule(&MoreAppBTNCommon::update);
}

bool MoreAppBTNCommon::onTouchesBegan(const Touch&, const Event&) {
    if (isHit(moreButton)) {
        logDebug("imgMoreAppBTN Touch");
        demoClass::MoreAppBTNOnClickListener(false);
    }
    return true;
}

void MoreAppBTNCommon::onTouchesEnded(const Touch&, const Event&) {
    logDebug("{:f},{:f}", touchPoint.x, touchPoint.y);
}

}  // namespace zv
