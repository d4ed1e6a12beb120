/*
 * Runs a painting screen on which at most one region of the shoe takes paint at a time. Setup
 * reads the saved variants, builds the regions and numbers the visible ones. A touch is offered in
 * turn to the exit, the next button, the panel and the numbers. A new category, item or region
 * ends in loadBrush, which hands the current choice to the active region's painter. On leaving,
 * the painted regions are saved as kSnapshot, which ShoesDesigner3 shows.
 */
#include "levels/bouquet_shoes/ShoesDesigner2.hpp"

#include <algorithm>

#include "engine/storage/SettingsStore.hpp"
#include "levels/bouquet_shoes/ShoesDesigner3.hpp"
#include "levels/common/PictureSnapshot.hpp"

namespace zv {

using namespace shoe;

namespace {

// Item n of the colours paints with entry n. The table's size is also the item count of both
// categories, so an eleventh colour would need an eleventh pattern.
constexpr std::array<Colour, 10> colourTable{{
    {255, 35, 74},
    {255, 2, 103},
    {28, 3, 255},
    {234, 255, 44},
    {91, 160, 255},
    {255, 227, 42},
    {201, 255, 44},
    {12, 255, 157},
    {255, 108, 17},
    {9, 255, 58},
}};

// Must be the index of the colours in kCategories, as loadBrush tells colours from patterns by it.
constexpr int kColours = 0;
constexpr ShoeCategoryPanel::Categories kCategories{{
    {"Shoes_View2_Panel_Thumb_1.png", "choose a nice color for the shoe.mp3", "Shoes_View2_Panel_Color_%d.png"},
    {"Shoes_View2_Panel_Thumb_2.png", "Select a beautiful design.mp3", "Shoes_View2_Pattern_%d.png"},
}};

/// Where the regions' numbers stand, each on a white dot of its own.
constexpr std::array<Point, 5> kNumberPlaces{{{640, 234}, {370, 355}, {602, 224}, {467, 593}, {638, 305}}};
constexpr const char* kNumberDot = "Shoes_View2_Number.png";

constexpr const char* kPaper = "BlankPaper.png";
/// Paint lands only where a region's picture is more opaque than this.
constexpr float kPaintableAlpha = 0.5f;
constexpr int kLabelZ = 5;
constexpr int kOutlineZ = 10;

}  // namespace

// createLabels reads the visibility that createRegions sets, and loadBrush needs the body's
// painter, which it gives colour 0 at the start.
bool ShoesDesigner2::init() {
    ScenePrologue{.screenName = "Zorvanelle : ShoesDesigner2", .dropsPictures = false}.run();

    Picture* backdrop = createBackground(this, kBackdrop);
    levelExit.build(*this, designPoint(60, 708) - inset(1), kControlsZ, {.press = LevelExit::Press::Slow});
    nextButton = createSprite(this, "CommonNext.png", Point(windowSize().x - 190, 708) + inset(1), kControlsZ);
    createRegions();
    panel.build(this, kCategories, colourTable.size());
    createLabels();
    loadBrush();

    squeeze(backdrop);
    listenForKeys(1s, KeyBack::WithInputSwitch);
    listenForTouches();
    input().setEnabled(true);
    return true;
}

// The body's outline stays visible and steady, since the body is the first active region. The
// other outlines start hidden, and pulse once their region is chosen.
void ShoesDesigner2::createRegions() {
    createRegion(kBody, "Shoes_View2_MainShoes.png", true);
    for (const Part part : kVariableParts) {
        const int variant = settings().getInt(settingOf(part));
        // A part that was left out still gets a picture, though a hidden one, so its variant is
        // raised to kFirstVariant for the file name. Part 2 with variant 3 gives
        // Shoes_View2_3_3.png.
        const std::string file = fmt::format("Shoes_View2_{}_{}.png", part + 1, std::max(variant, kFirstVariant));
        createRegion(part, file, variant != kNoVariant);
        regions[part].outline->setVisible(false);
        regions[part].outline->run(forever(chain(fadeIn(1s), fadeOut(1s))));
    }
}

void ShoesDesigner2::createRegion(Part part, const std::string& file, bool shown) {
    Region& region = regions[part];
    region.picture = addPicture(this, part, file);
    region.picture->setVisible(shown);
    region.outline = createSprite(this, "L" + file, shown ? kPlacements[part].position : kParked, kOutlineZ);

    // A hidden region has nothing to paint.
    if (!shown) return;
    // Over the picture, and painting only where it is opaque enough. Kept from painting until its number is
    // chosen, it reads its region's shape only then.
    region.painter = add(makeLayer<CCSpriteFloodFill>(), kPlacements[part].z);
    region.painter->setPaintingEnabled(false);
    region.painter->clipTo(*region.picture, kPaintableAlpha);
    region.painter->createTexture(Picture(kPaper), kPaper);
}

// The numbers run without gaps, but the places stay tied to the regions. If region 1 is hidden,
// region 2 gets the number 2 at kNumberPlaces[2].
void ShoesDesigner2::createLabels() {
    int number = 1;
    for (std::size_t index = 0; index < regions.size(); ++index) {
        Region& region = regions[index];
        // Only what shows of the shoe is numbered, so no number can take the brush to a region that paints nowhere.
        if (!region.picture->isVisible()) continue;
        region.dot = createSprite(this, kNumberDot, kNumberPlaces[index], kLabelZ);
        const TextStyle style{"bubble_sharp.ttf", 40, 0, Alignment::Centre};
        region.label = add(std::make_shared<Caption>(std::to_string(number++), style), kLabelZ);
        region.label->setPosition(kNumberPlaces[index]);
        region.label->setColour(kBlack);
    }
}

// The painters have listeners of their own, which have seen the touch by now.
bool ShoesDesigner2::onTouchesBegan(const Touch& touch, const Event&) {
    if (levelExit.handleTouch(touchPoint)) return false;
    if (isHit(nextButton)) {
        goToStickers();
        return false;
    }
    if (handleCategories(touch) || panel.handleArrows(touch) || handleItems(touch)) return false;
    handleLabels();
    return true;
}

bool ShoesDesigner2::handleCategories(const Touch& touch) {
    if (!panel.handleCategories(touch, voice)) return false;
    ResetPanel();
    loadBrush();
    return true;
}

bool ShoesDesigner2::handleItems(const Touch& touch) {
    const std::optional<int> item = panel.itemAt(touch);
    if (!item || panel.isMarked(*item)) return false;
    panel.press(*item);
    panel.mark(item);
    selectedItem[panel.category()] = item;
    loadBrush();
    return true;
}

// The old region must stop painting before activeRegion changes, or two painters would take
// strokes. Neither painter is null here, as only a region with a dot can become active after the
// body.
void ShoesDesigner2::handleLabels() {
    for (const Part part : {kSole, kHeel, kShape, kDesign, kBody}) {
        if (!isOnNumber(part)) continue;
        regions[activeRegion].outline->setVisible(false);
        regions[activeRegion].painter->setPaintingEnabled(false);
        activeRegion = part;
        regions[activeRegion].outline->setVisible(true);
        loadBrush();
    }
}

bool ShoesDesigner2::isOnNumber(Part part) const {
    // Only on its dot, so that a stroke can begin right beside it.
    const Picture* dot = regions[part].dot;
    return dot && distance(touchPoint, dot->position()) <= dot->boundingBox().width / 2;
}

void ShoesDesigner2::ResetPanel() {
    panel.mark(selectedItem[panel.category()]);
}

// With no item chosen, the painter is left as it was. A region that already paints keeps its last
// brush, while one just activated under the patterns cannot paint until a pattern is picked or the
// player returns to the colours.
void ShoesDesigner2::loadBrush() {
    const std::optional<int> item = selectedItem[panel.category()];
    if (!item) return;
    CCSpriteFloodFill* painter = regions[activeRegion].painter;
    painter->setPaintingEnabled(true);
    if (panel.category() == kColours) {
        painter->Change_Texture(kPaper, colourTable[*item], false);
    } else {
        // Items count from 0 and files from 1, so item 3 loads pattern 4. The colour chosen in the
        // other category plays no part.
        painter->Change_Texture(getFormatedString("ShoesView2_Pattern_%d.png", *item + 1), colourTable[0], true);
    }
}

void ShoesDesigner2::goToStickers() {
    // Comes before the tap sound, which it would otherwise cut off.
    sound().stopAllEffects();
    TapSound();
    stopListening();
    input().setEnabled(false);

    nextButton->run(chain(scaleTo(0.9f, 0.2s), scaleTo(1.0f, 0.1s), place(kParked)));
    panel.slideOut();
    // Must happen before the next screen is created, because that screen loads the picture during
    // its setup.
    saveShoe();
    run(chain(waitFor(0.1s),
              call([] { display().replaceScreen(TransitionRoundFade::create(0s, ShoesDesigner3::createScene())); })));
}

// Each visible region adds its picture and then its painter, so a shoe of body and sole gives four
// layers. Outlines and numbers are not listed, and stay out of the result.
void ShoesDesigner2::saveShoe() {
    std::vector<Node*> layers;
    for (const Part part : {kBody, kSole, kHeel, kShape, kDesign}) {
        if (regions[part].painter) layers.insert(layers.end(), {regions[part].picture, regions[part].painter});
    }
    PictureSnapshot::save(layers, kSnapshot);
}

}  // namespace zv
