#include "levels/face_spa/SpareTools.hpp"

#include "levels/face_spa/Face.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv::face {
namespace {

constexpr int kBloodZ = 14, kSpareZ = 200;
constexpr const char* kRing = "Round_Indication.png";
constexpr const char* kProbe = "quimbrell__pimple.png";
constexpr const char* kCucumber = "quimbrell_cucumber.png";
constexpr const char* kPlucker = "quimbrell_plucker.png";

constexpr const char* kParkedPictures[] = {
    kPlucker, kPlucker,  "quimbrell_pimple_remover.png", kProbe,
    kProbe,   kCucumber, "quimbrell_use_towel.png",      "quimbrell_use_shower.png",
};

struct Place {
    Point point;
    const char* file;
};

/// Each has a ring of its own: the slices on her eyes, and two markers at the top edge.
constexpr Place kRinged[] = {
    {{484, 480}, kCucumber}, {{592, 480}, kCucumber}, {{484, 768}, kProbe}, {{592, 768}, kProbe}};

void addHidden(Node* parent, const char* file, Point point, int z = kSpareZ) {
    createSprite(parent, file, point, z)->setVisible(false);
}

}  // namespace

void addSpareTools(Node* layer, Node* faceLayer) {
    for (const char* file : kParkedPictures) addHidden(layer, file, kParked);
    for (const Place& place : kRinged) {
        for (const char* file : {place.file, kRing}) addHidden(layer, file, place.point);
    }
    for (const Point& pimple : Face::pimplePoints) {
        addHidden(faceLayer, "spa_pimple_blood.png", pimple, kBloodZ);
        // One ring for the plucker, and one for the pimple remover.
        for (const char* file : {kRing, kRing}) addHidden(layer, file, pimple);
    }
    AddParticle(layer, kToolBurst.particles, kParked, true, false, kSpareZ);
}

}  // namespace zv::face
