#include "levels/face_spa/Steamer.hpp"

#include <utility>

namespace zv::face {
namespace {

constexpr int kSteamZ = 300;
constexpr Point kGrip{0, 100};
constexpr Point kFunnel{0, 110};
/// The steamer has to meet a square that reaches up and to the right from the middle of the face.
constexpr Size kTarget{100, 100};
constexpr float kLowestFingerY = 300;

}  // namespace

Steamer::Steamer(Salon& toolSalon)
    : Tool(toolSalon, ToolTag::Steamer, "quimbrell_use_steamer.png", {249, 502}),
      steamPuff(AddParticle(salon.layer, "Steam.plist", kParked, false, false, kSteamZ)) {}

void Steamer::move() {
    carry();
    salon.drops.clear();
    offerTowel(isBelowWindow());
    isBelowWindow() ? letGo() : steam();
}

void Steamer::stow() {
    Tool::stow();
    steamPuff->setPosition(kParked);
    salon.sounds.steamSoundId.stop();
    salon.sounds.rubSoundBusy = false;
}

void Steamer::steam() {
    inHand->setPosition(salon.touchPoint + kGrip);
    steamPuff->setPosition(salon.touchPoint + kFunnel);
    face.shutEyes();
    // Another tool's timer may clear the flag under the loop; `say` then ends that loop before it starts the next.
    if (!std::exchange(salon.sounds.rubSoundBusy, true)) salon.sounds.steamSoundId.say("steam machine.mp3", true);
    if (isOverFace()) salon.layer->scheduleOnce("displaySteamDrops", 4s, [this] { displaySteamDrops(); });
}

bool Steamer::isOverFace() const {
    const Point middle = face.masks[kBlue].cream->boundingBox().centre();
    return salon.touchPoint.y >= kLowestFingerY &&
           inHand->boundingBox().intersects(Rect::between(middle, middle + kTarget));
}

void Steamer::displaySteamDrops() {
    sound().stopAllEffects();
    letGo();
    if (!salon.isDone(tag)) celebrate({"AW MY FACE IS GLOWING .mp3"});
    offerTowel(true);
    salon.drops.start(WaterDrops::kFleeting);
}

}  // namespace zv::face
