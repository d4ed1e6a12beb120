#pragma once

#include "levels/face_spa/Tool.hpp"

namespace zv::face {

/// Steams her face. The drops come 4 s after its last move over the face, whatever the finger does meanwhile.
class Steamer : public Tool {
public:
    explicit Steamer(Salon& toolSalon);

    void prompt() override { say("Wow! Steam, feels amazing.mp3", 2.84s); }
    void move() override;
    void release() override { offerTowel(salon.drops.isLastVisible()); }
    void stow() override;

private:
    void steam();
    bool isOverFace() const;
    void displaySteamDrops();
    void offerTowel(bool usable) { salon.panel.setUsable(ToolTag::SteamTowel, usable); }

    ParticleEmitter* steamPuff;
};

}  // namespace zv::face
