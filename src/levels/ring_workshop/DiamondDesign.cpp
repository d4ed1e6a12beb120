/*
 * Builds the ring's diamond as a stack of sprites, changes its shape, pattern, painting and
 * stickers, and saves the result as pictures. The body, pattern and painting lie lowest, with the
 * facets and stickers above them. Over these, a canvas repaints the surroundings with a hole in
 * the diamond's outline, which hides whatever spills past it. `build` must run first, since the
 * other methods use its sprites, and it leaves the first cut of the canvas to `setMasking` or
 * `setShape`.
 */
#include "levels/ring_workshop/DiamondDesign.hpp"

#include <algorithm>

#include "levels/common/PictureSnapshot.hpp"
#include "levels/ring_workshop/RingChoices.hpp"
#include "levels/ring_workshop/RingShowcase.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

using namespace OpacityState;

// The values run on from 1: facets and stickers share 2, a held sticker gets 3, the clip 4 and the
// front parts 5. A held sticker thus rises above the others but is still trimmed by the clip.
enum Z { kMaskZ = -10, kBodyZ = 1, kFacetZ, kStickerZ = kFacetZ, kHeldZ, kClipZ, kFrontZ };

constexpr Point kDiamondPoint{521, 336};
constexpr Colour kFirstColour{51, 51, 200};
constexpr Rect kStickerArea{350.27f, 204.3f, 349.42f, 239.6f};

/// These two rings have a sprig that reaches in front of the diamond.
bool hasSprig(int ring) {
    return ring == 3 || ring == 4;
}

}  // namespace

// Reads the shared shape number, so `p2_DimondNo` has to be set before the name is asked for.
std::string diamondBodyFile() {
    return getFormatedString("p2_Dimond__%dmiddle-diamond-back-part.png", p2_DimondNo);
}

std::string diamondFacetsFile() {
    return getFormatedString("p2_Dimond__%dmiddle-diamond-up-part.png", p2_DimondNo);
}

void DiamondDesign::build(Node* designer) {
    layer = designer;
    p2_DimondNo = 1;
    buildSurroundings();

    diamondBase = createSprite(layer, diamondBodyFile(), kDiamondPoint, kBodyZ);
    diamondBase->setColour(kFirstColour);
    patternPicture = createSprite(layer, "p2_Dimond__pattern-1.png", {526, 348}, kBodyZ);
    patternPicture->setOpacity(kGone);

    // The painting is as large as the window. This lays the pencil popup's diamond exactly on ours.
    const Point paintingPoint = kDiamondPoint + (windowCentre() - kPencilDiamondPoint) / kPencilDiamondScale;
    paintingPicture = createSprite(layer, "p2_bg-ipad.png", paintingPoint, kBodyZ);
    // The popup shows the diamond enlarged by this scale, so the painting is shrunk by the same
    // factor. At a scale of 2, a stroke 100 from the popup's diamond point would land 50 from
    // ours.
    paintingPicture->setScale(1 / kPencilDiamondScale);
    paintingPicture->setOpacity(kGone);

    diamondTop = createSprite(layer, diamondFacetsFile(), kDiamondPoint, kFacetZ);
    clipCanvas = layer->add(std::make_shared<CutOutMask>(), kClipZ);
    diamondMask = createSprite(layer, diamondBodyFile(), kDiamondPoint, kMaskZ);
    diamondMask->setVisible(false);
}

void DiamondDesign::buildSurroundings() {
    zoomBackdrop = createBackground(layer, "p2_RingZoom_Bg.png");
    surroundings = {zoomBackdrop, createSprite(layer, "p2_Dimond__ring-box-ipad.png", {516, 351}),
                    createSprite(layer, "p2_Dimond__ring.png", {528, 29})};
    // Both front parts lie above the clip and are left out of `surroundings`, so they overlap the
    // diamond instead of being cut away with the rest.
    if (hasSprig(p2_RingNo))
        createSprite(layer, getFormatedString("p2_Dimond__ring_front_%d.png", p2_RingNo), {384, 279.38}, kFrontZ);
    createSprite(layer, "p2_Dimond___middle-diamond-up-part.png", {521, 217}, kFrontZ);
}

void DiamondDesign::setShape(int number) {
    p2_DimondNo = number;
    diamondBase->setImage(diamondBodyFile());
    diamondTop->setImage(diamondFacetsFile());
    diamondMask->setImage(diamondBodyFile());
    // Comes last, once the mask has its new image. An earlier cut would leave the hole in the old
    // shape.
    setMasking();
}

void DiamondDesign::setPattern(int number) {
    patternPicture->setImage(getFormatedString("p2_Dimond__pattern-%d.png", number));
    patternPicture->setOpacity(kLive);
}

void DiamondDesign::showPainting() {
    PictureSnapshot::show(*paintingPicture, kPencilViewFile);
    paintingPicture->setOpacity(kLive);
}

void DiamondDesign::setMasking() {
    clipCanvas->cut(surroundings, *diamondMask);
}

// --- Stickers ---

void DiamondDesign::addSticker(int number) {
    const Point point{randomBetween(kStickerArea.x, kStickerArea.right()),
                      randomBetween(kStickerArea.y, kStickerArea.top())};
    stickers.push_back(
        createSprite(layer, getFormatedString("p2_Dimond__sticker_01 (%d).png", number), point, kStickerZ));
}

bool DiamondDesign::pickUpSticker(Point point) {
    // A sticker shows only on the diamond. Elsewhere it may lie unseen on a button, which must keep its taps.
    if (!diamondBase->contains(point)) return false;
    // Searched from the newest back, so where stickers overlap the one added last is taken.
    const auto found =
        std::find_if(stickers.rbegin(), stickers.rend(), [&](Picture* sticker) { return sticker->contains(point); });
    if (found == stickers.rend()) return false;
    // Returns a sticker that is still held to the common level before the pointer to it is
    // overwritten.
    dropSticker();
    heldSticker = *found;
    heldSticker->setZ(kHeldZ);
    return true;
}

void DiamondDesign::dragSticker(Point point) {
    if (!heldSticker) return;
    heldSticker->setPosition(point);
    hideStrayStickers();
}

void DiamondDesign::dropSticker() {
    if (heldSticker) heldSticker->setZ(kStickerZ);
    heldSticker = nullptr;
}

/// The squeezed designer is wider than its clip, which cannot hide a sticker near the left or right edge.
void DiamondDesign::hideStrayStickers() {
    // Sets visibility both ways, so a sticker dragged back over the diamond's box shows again.
    for (Picture* sticker : stickers)
        sticker->setVisible(sticker->boundingBox().intersects(diamondBase->boundingBox()));
}

// --- Snapshots. One that fails is logged, and whoever reads it shows nothing. ---

void DiamondDesign::TakePhoto() {
    OffscreenCanvas canvas(diamondBase->size());
    for (Picture* picture : {diamondBase, patternPicture}) {
        const Point home = picture->position();
        // Centring a picture at half its size puts its corner on the canvas origin: one of 200 by
        // 160 goes to (100, 80). It returns to its place after painting.
        picture->setPosition(picture->size() / 2.f);
        canvas.paint(*picture);
        picture->setPosition(home);
    }
    PictureSnapshot::save(canvas, kDiamondViewFile);
}

void DiamondDesign::TakePhotoForParent() {
    std::vector<Node*> design{diamondBase, patternPicture, paintingPicture};
    // Every sticker is made visible for the picture, strays included, so `hideStrayStickers` has
    // to run again after the save.
    for (Picture* sticker : stickers) design.emplace_back(sticker)->setVisible(true);
    PictureSnapshot::save(design, kRingDesignFile);
    hideStrayStickers();
}

}  // namespace zv
