/*
 * Lets the player decorate the saved shoe, with the panel supplying stickers and the sticker
 * editor moving them. Setup loads the picture from step 2 and makes a clipping node from it, which
 * becomes the parent area for the editor. A touch that no button, arrow or category takes may add
 * a sticker, and then picks one up or works the tools. Each category used is recorded, and the
 * check for completion waits until a finger lifts.
 */
#include "levels/bouquet_shoes/ShoesDesigner3.hpp"

#include "engine/scene/StencilClip.hpp"
#include "levels/bouquet_shoes/ShoeLayout.hpp"
#include "levels/common/LevelCompleteSignal.hpp"
#include "levels/common/PictureSnapshot.hpp"

namespace zv {

using namespace shoe;

namespace {

constexpr int kStickersPerCategory = 15;
/// Sticker 15 is in both.
constexpr ShoeCategoryPanel::Categories kCategories{{
    {"View3_PanelItem_1.png", "Select a nice sticker.mp3", "Shoes_View3_Sticker_%d.png", 1},
    {"View3_PanelItem_2.png", "Choose your favorite one.mp3", "Shoes_View3_Sticker_%d.png", 15},
}};

// Spans x from 285 to 822 and y from 224 to 675, so the place of new stickers, (563, 382), lies
// inside it.
constexpr Rect kDragArea{285, 224, 537, 451};
constexpr StickerEditor::Setup kStickerEditor{.firstStickerTag = 10000,
                                              .newStickerPlace = {563, 382},
                                              .panelRotation = 90,
                                              .panelStart = {550, -231},
                                              .panelShown = {550, 181},
                                              .panelHidden = {550, -300}};

}  // namespace

bool ShoesDesigner3::init() {
    ScenePrologue{"Zorvanelle : ShoesDesigner3"}.run();

    Picture* backdrop = createBackground(this, kBackdrop);
    // Comes before the sticker editor is set up, which needs this node.
    Node* stickerArea = createShoe();
    levelExit.build(*this, designPoint(60, 708) - inset(1), kControlsZ, {.press = LevelExit::Press::Slow});
    chainButtons.addNext(*this, {.file = "setting_next.png",
                                 .position = Point(windowSize().x - 160, 71900) + inset(0.8f),
                                 .z = kControlsZ,
                                 .guard = backdrop,
                                 .guardTime = 1.5s});
    panel.build(this, kCategories, kStickersPerCategory);
    stickers.CreateZoomINOUTPanel(this, stickerArea, kStickerEditor);

    squeeze(backdrop);
    listenForKeys(1s, KeyBack::WithInputSwitch);
    listenForTouches();
    input().setEnabled(true);
    return true;
}

Node* ShoesDesigner3::createShoe() {
    auto paintedShoe = std::make_shared<Picture>();
    // If the shoe could not be saved there is none, and nothing clips the stickers.
    if (PictureSnapshot::show(*paintedShoe, kSnapshot)) {
        add(paintedShoe)->setPosition(windowCentre());
    } else {
        paintedShoe = nullptr;
    }
    return add(std::make_shared<StencilClip>(paintedShoe, 0.2f));
}

bool ShoesDesigner3::onTouchesBegan(const Touch& touch, const Event&) {
    if (levelExit.handleTouch(touchPoint) || chainButtons.handleTouch(touchPoint)) return false;
    if (panel.handleArrows(touch) || panel.handleCategories(touch, voice)) return false;
    // Does not end the handling: the same touch still goes on to the stickers and, if it picks
    // none, to the tools.
    handleItems(touch);
    if (!stickers.pick(touchPoint, touch.id)) stickers.useTools(touchPoint);
    return true;
}

// A move outside the area is ignored but does not let go, so the sticker waits at its last place
// inside and follows again when the finger returns.
void ShoesDesigner3::onTouchesMoved(const Touch& touch, const Event&) {
    if (kDragArea.contains(touchPoint)) stickers.drag(touchPoint, touch.id);
}

void ShoesDesigner3::onTouchesEnded(const Touch&, const Event&) {
    stickers.release();
    completeIfBothCategoriesUsed();
}

void ShoesDesigner3::handleItems(const Touch& touch) {
    const std::optional<int> item = panel.itemAt(touch);
    if (!item) return;
    panel.press(*item);
    categoryUsed[panel.category()] = true;
    // Items count from 0, so item 0 of the second category gives 15 + 0, sticker 15, and its item
    // 14 gives sticker 29.
    stickers.AddSticker(
        getFormatedString("Shoes_View3_StickerUsed_%d.png", kCategories[panel.category()].firstNumber + *item));
}

// completionShown keeps the celebration to one showing, although this runs after later touches
// too. The category flags are never cleared, so a sticker counts even if it does not stay on the
// shoe.
void ShoesDesigner3::completeIfBothCategoriesUsed() {
    if (completionShown || !categoryUsed[0] || !categoryUsed[1]) return;
    completionShown = true;
    addLevelCompletedParticle(this, windowCentre());
    voice.say("wow! You have designed unique shoe for the bride.mp3");
    LevelCompleteSignal::pulseHome(levelExit.homeButton, 1.05f, 0.5s);
}

}  // namespace zv
