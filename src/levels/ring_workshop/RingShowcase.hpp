#pragma once

#include "levels/common/CutOutMask.hpp"
#include "toolkit/ParticleSetup.hpp"

namespace zv {

/// The file in which the designer hands the finished diamond to the ring.
inline constexpr const char* kRingDesignFile = "DParentViewIMG.png";

/// The ring standing in its open box on the design screen. The designed diamond lies behind the box, and shows
/// through a hole of its own shape.
class RingShowcase {
public:
    void build(Node* layer);

    /// Each of these answers with a burst. Stones count from 1.
    void tintRing(Colour colour);
    void setMiddleDiamond(int number);
    void setSmallDiamond(int number);

    /// Shows the design as it was last saved, in the shape of `p2_DimondNo`.
    void showDesign();

private:
    void buildRing();
    Picture* addUnseen(const std::string& file, Point position, int z);
    void setStone(Picture* stone, const std::string& file, Picture* setting);
    void burstOn(const Picture* stone);
    void setMasking();

    Picture* ringBox = nullptr;
    Picture* ringBoxPicture = nullptr;
    ParticleSetup* boxBurst = nullptr;
    Picture* ringBack = nullptr;
    Picture* middleDiamond = nullptr;
    Picture* middleSetting = nullptr;
    Picture* smallDiamond = nullptr;
    Picture* smallSetting = nullptr;

    Picture* designPicture = nullptr;
    Picture* diamondTop = nullptr;
    Picture* diamondShine = nullptr;
    Picture* diamondMask = nullptr;
    CutOutMask* maskCanvas = nullptr;
};

}  // namespace zv
