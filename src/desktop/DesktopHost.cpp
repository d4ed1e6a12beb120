/*
 * Recognises host calls by the method's name, granting the video reward at once and raising the
 * flag that ends Player::run on getInstance; each call returns an empty value, and pages open
 * through SDL.
 */
#include "desktop/DesktopHost.hpp"

#include <SDL.h>

#include <string_view>

#include "engine/core/Log.hpp"
#include "shell/host/AndroidJNI.hpp"

namespace zv {

HostValue DesktopHost::call(const HostMethod& method, const std::vector<HostValue>&) {
    const std::string_view name = method.name;
    if (name == "showVideoAd") AndroidJNI::getReward(1);
    if (name == "getInstance") wantsToClose = true;
    return {};
}

void DesktopHost::openPage(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) logError("{}: cannot be opened: {}", address, SDL_GetError());
}

}  // namespace zv
