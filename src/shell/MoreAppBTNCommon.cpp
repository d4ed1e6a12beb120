#include "shell/MoreAppBTNCommon.hpp"

#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/storage/FileService.hpp"
#include "shell/host/AndroidJNI.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {
namespace {

/// The last file that turned out to be no picture, as it was then. It is read again only once it has changed,
/// as a file still being downloaded does, and not again on every screen.
struct Refusal {
    std::string path;
    FileService::Stamp stamp;
} refused;

}  // namespace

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
    if (!host.isMoreAppShowFromService || !files().exists(host.MoreAppPath)) return;
    if (host.MoreAppPath == refused.path && files().stamp(host.MoreAppPath) == refused.stamp) return;

    moreButton->setImage(host.MoreAppPath);
    const auto& picture = moreButton->texture();
    if (picture) picture->settle();
    if (!picture || !picture->failure().empty()) {
        pictureCache().drop(host.MoreAppPath);
        refused = {host.MoreAppPath, files().stamp(host.MoreAppPath)};
        moreButton->setSize({0, 0});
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
