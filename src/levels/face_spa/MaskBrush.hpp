#pragma once

#include "levels/face_spa/Tool.hpp"

namespace zv::face {

/// Paints a mask by erasing the snapshot that covers it. The fortieth probe that it meets completes the mask.
class MaskBrush : public Tool {
public:
    /// `maskHits` once a mask is complete.
    static constexpr int kMaskComplete = 43;

    MaskBrush(Salon& toolSalon, MaskColour maskColour);

    void prompt() override;
    void move() override;
    void release() override { sound().stop(maskSoundId); }

private:
    void takeUp();
    void follow();
    void meetProbes();
    void completeMask();
    void stroke();

    MaskColour colour;
    Face::Mask& mask;
    SoundId maskSoundId = 0;
    bool burstShown = false;
    /// Whether the bristles were over the mask at the last move.
    bool isOnMask = false;
};

}  // namespace zv::face
