#pragma once

#include "levels/face_spa/Tool.hpp"

namespace zv::face {

/// Wipes the water drops away, one with each move. It stays on the panel until a shower or the steam offers it.
class Towel : public Tool {
public:
    /// There is one towel to a page.
    static constexpr int kCount = 4;

    Towel(Salon& toolSalon, int panelPage);

    void prompt() override;
    void move() override;
    void release() override { salon.sounds.endRub(towelSoundId); }

private:
    void follow();
    void rub();
    bool isOnFace() const;
    void finish();
    bool followsTreatment() const;

    int page;
    SoundId towelSoundId = 0;
};

}  // namespace zv::face
