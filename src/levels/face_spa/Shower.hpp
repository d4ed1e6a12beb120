#pragma once

#include "levels/face_spa/Tool.hpp"

namespace zv::face {

/// Rinses a mask off and leaves water drops. It washes in two ways, which add up: with every move over her
/// head, and on every frame in which the finger is to her right, where the water falls on her face.
class Shower : public Tool {
public:
    Shower(Salon& toolSalon, MaskColour maskColour);

    void prompt() override;
    void move() override;
    void release() override;
    void stow() override;

private:
    void follow();
    bool isOverHead() const;
    void washByMove();
    void checkShower();

    void maskWashedByMove();
    void maskWashedByCheck();
    void dirtWashedByCheck();
    /// What both ways of washing a mask off have in common.
    void takeMaskOff(const WaterDrops::Trickle& trickle);
    bool earnsPraise() const;
    void displayDrops() { salon.drops.start(WaterDrops::kFleeting); }
    void offerTowel() { salon.panel.setUsable(kMaskTools[colour].towel, true); }

    MaskColour colour;
    Face::Mask& mask;
    bool burstShown = false;
};

}  // namespace zv::face
