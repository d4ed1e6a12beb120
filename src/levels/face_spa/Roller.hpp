#pragma once

#include "levels/face_spa/Tool.hpp"

namespace zv::face {

/// Rubs away the dark circles under her eyes. It goes back to the panel after each of the two.
class Roller : public Tool {
public:
    explicit Roller(Salon& toolSalon);

    void prompt() override;
    void move() override;
    void release() override { hideRings(); }
    void stow() override;

private:
    void follow();
    /// Returns whether this move finished the circle.
    bool roll(const Face::DarkCircle& circle);
    void finish(const Face::DarkCircle& circle);
    void hideRings();

    ParticleEmitter* toolBurst;
    int circlesDone = 0;
};

}  // namespace zv::face
