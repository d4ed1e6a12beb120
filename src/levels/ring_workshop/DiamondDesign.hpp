#pragma once

#include <vector>

#include "levels/common/CutOutMask.hpp"

namespace zv {

/// The files in which the designer hands the diamond to the pencil popup, and gets the painting back.
inline constexpr const char* kDiamondViewFile = "DimondViewIMG.png";
inline constexpr const char* kPencilViewFile = "PencileViewIMG.png";

/// Where the diamond's pictures stand in the pencil popup, and at what scale.
inline constexpr Point kPencilDiamondPoint{512, 417};
inline constexpr float kPencilDiamondScale = 0.8f;

/// The white body and the facets of the shape `p2_DimondNo`, at the designer's size.
std::string diamondBodyFile();
std::string diamondFacetsFile();

/// The diamond in the designer, seen close up on its ring: a tinted body, a pattern, a painting, the facets and
/// the stickers. A copy of the surroundings with a hole lies over them, so they show only inside the outline.
class DiamondDesign {
public:
    /// Starts from shape 1.
    void build(Node* designer);

    /// Shapes, patterns and stickers count from 1.
    void setShape(int number);
    void setColour(Colour colour) { diamondBase->setColour(colour); }
    void setPattern(int number);
    void addSticker(int number);
    /// Shows the painting as the pencil popup last saved it.
    void showPainting();

    /// Takes the newest sticker under the point in hand, if there is one and the point is on the diamond.
    bool pickUpSticker(Point point);
    void dragSticker(Point point);
    void dropSticker();

    void setMasking();
    /// Saves the body and the pattern for the pencil popup.
    void TakePhoto();
    /// Saves everything but the facets for the ring, unclipped.
    void TakePhotoForParent();

    Point position() const { return diamondBase->position(); }

    Picture* zoomBackdrop = nullptr;

private:
    void buildSurroundings();
    void hideStrayStickers();

    Node* layer = nullptr;
    std::vector<Node*> surroundings;
    Picture* diamondBase = nullptr;
    Picture* patternPicture = nullptr;
    Picture* paintingPicture = nullptr;
    Picture* diamondTop = nullptr;
    Picture* diamondMask = nullptr;
    CutOutMask* clipCanvas = nullptr;
    /// Oldest first.
    std::vector<Picture*> stickers;
    Picture* heldSticker = nullptr;
};

}  // namespace zv
