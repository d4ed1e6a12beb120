#pragma once

#include <array>

#include "levels/common/HiddenPoints.hpp"
#include "levels/common/RevealSurface.hpp"

namespace zv::face {

enum MaskColour { kBlue, kPink, kOrange };

/// The room and the bride, with everything that lies on her face.
class Face {
public:
    struct Mask {
        /// Its opacity is its state: gone, live while it is painted, marked when complete, less while it is rinsed.
        Picture* cream;
        /// The dirt that its shower takes away.
        Picture* dirt;
        /// Its brush has met a probe since its towel last moved.
        bool brushed = false;
        /// It has been completed, so completing it again earns no praise.
        bool completed = false;
    };

    struct DarkCircle {
        Picture* eyeDirt;
        /// Hidden: where the roller has to be.
        Picture* eyeDust;
        Picture* eyeDirtRing;
    };

    static constexpr int kFaceZ = 13;
    static constexpr std::array<Point, 7> pimplePoints{
        {{497, 561}, {576, 551}, {542, 496}, {460, 414}, {507, 354}, {606, 434}, {592, 375}}};

    explicit Face(Node* layer);

    /// Covers the masks with a fresh snapshot of the bare face, for a brush to erase.
    void reset();
    /// A fresh snapshot with every probe armed and none counted.
    void restartPainting();

    /// She does not blink while her eyes are shut.
    void shutEyes() { setEyesShut(true); }
    void openEyes() { setEyesShut(false); }

    Picture* background;
    Node* faceLayer;
    Picture* hairTowel = nullptr;
    /// Invisible: where a towel is heard to rub.
    Picture* faceArea = nullptr;
    std::array<Mask, 3> masks{};
    DarkCircle leftCircle{}, rightCircle{};

    RevealSurface* maskCanvas = nullptr;
    HiddenPoints hiddenProbes;
    /// The probes met since painting last restarted, whatever the colour.
    int maskHits = 0;

private:
    void addSkin();
    void addMasks(Node* layer);
    void addEyes(Node* layer);
    void setEyesShut(bool shut);

    Picture* eyesOpen = nullptr;
    Picture* eyesClosed = nullptr;
};

}  // namespace zv::face
