/*
 * Runs the paper painter: tabs choose between brushes, tints and stickers, and a fourth tab starts
 * the paper again. Strokes and stickers both sit in paperClip, whose stencil is the paper itself,
 * so its outline bounds them. A press is offered to the stickers first, then to Done, the tabs,
 * the items and the page arrows; a move goes to a held sticker or, on the brush tab, to the brush.
 * Done closes the popup, draws the paper and the clip into one picture, saves it and gives it to
 * the hub.
 */
#include "levels/bouquet_shoes/FlowerBouquet_PaintView.hpp"

#include <array>

#include "engine/scene/StencilClip.hpp"
#include "levels/bouquet_shoes/BouquetCues.hpp"
#include "levels/bouquet_shoes/FlowerBouquet.hpp"
#include "levels/common/PictureSnapshot.hpp"
#include "shell/host/demoClass.hpp"

namespace zv {
namespace {

// The first three values are also the panel numbers, in the order createBottomPanel adds them.
// kResetTab has no panel, so handleTabTouch must not select it. All four index the voices and the
// tab places.
enum Tab { kBrushTab, kTintTab, kStickerTab, kResetTab, kTabCount };

struct TabVoice {
    const char* file;
    /// No tab takes a tap for this long.
    Seconds busyTime;
};
constexpr std::array<TabVoice, kTabCount> kTabVoices{{
    {"it's painting time.mp3", 1.69s},
    {"Select your favourite color.mp3", 2.14s},
    {"Select a nice sticker.mp3", 1.93s},
    {"let's do it again.mp3", 1.69s},
}};
constexpr std::array<Point, kTabCount> kTabPlaces{{{212, 621}, {212, 491}, {212, 361}, {212, 231}}};

constexpr BouquetTabs::Arrow kBackArrow{"Shoes_Panel_Back.png", {317, 189}};
constexpr BouquetTabs::Arrow kNextArrow{"Shoes_Panel_Next.png", {882, 189}};
constexpr const char* kStickerFiles = "PaintPopup_SIdePanel_3_%d.png";

// Seven fit on a page, so the eighth place starts the second page at the left again. Place 0 is
// the rainbow and places 1 to 12 are the plain colours, as PaperBrush::choose expects.
constexpr std::array<Point, 13> kBrushPlaces{{
    {403, 134},
    {467, 135},
    {534, 136},
    {600, 136},
    {666, 136},
    {732, 136},
    {798, 136},
    {403, 134},
    {469, 135},
    {535, 136},
    {601, 136},
    {667, 136},
    {733, 136},
}};
constexpr std::array<Colour, 10> paperTints{{
    {224, 102, 22},
    {54, 54, 250},
    {218, 15, 6},
    {220, 45, 250},
    {100, 175, 204},
    {87, 152, 36},
    {132, 42, 250},
    {255, 255, 60},
    {220, 25, 100},
    {57, 102, 57},
}};

/// The snapshot is this much larger than the paper, and the paper moves by half its size and the shift to get there.
constexpr Size kSnapshotMargin{30, 30};
constexpr Point kSnapshotShift{45, 80};

}  // namespace

bool FlowerBouquet_PaintView::init() {
    demoClass::setMultiTouchOn(true);
    buildOverlay("FlowerBouquet_PaintView");
    createSprite(this, "PainyPopup_PopupBack.png", {519, 423});
    paper = createSprite(this, "PaintPopup_Paper.png", {605, 477});
    doneButton = createSprite(this, "SettingDone.png", {904, 704});
    createLeftPanel();
    createBottomPanel();
    paperClip = add(std::make_shared<StencilClip>(paper->shared_from_this(), 0.2f));
    drawingCanvas = paperClip->add(std::make_shared<BrushCanvas>());

    const auto lifted = [this](const Event& event) { onTouchesEnded(event); };
    listen(MultiTouchListener{[this](const Event& event) { onTouchesBegan(event); },
                              [this](const Event& event) { onTouchesMoved(event); }, lifted, lifted});
    return true;
}

void FlowerBouquet_PaintView::createLeftPanel() {
    tabs.createTabs(this, "PaintPopup_PanelItem_1_%d.png", "PaintPopup_PanelItem_2_%d.png", kTabPlaces);
}

void FlowerBouquet_PaintView::createBottomPanel() {
    const BouquetTabs::Panel panels[]{
        {"PaintPopup_SIdePanel_1_%d.png", {kBrushPlaces.begin(), kBrushPlaces.end()}, 7, {0.5f, 0}},
        {"PaintPopup_SIdePanel_2_%d.png", pagedRow({409, 192}, 131, 4, paperTints.size()), 4},
        {kStickerFiles, pagedRow({400, 189}, 100, 5, 15), 5},
    };
    for (const BouquetTabs::Panel& panel : panels) tabs.addPanel(this, panel, kBackArrow, kNextArrow);
    tabs.markItem(PaperBrush::kRainbow, OpacityState::kLive);
}

void FlowerBouquet_PaintView::onTouchesBegan(const Event& event) {
    if (isClosed()) return;
    touchPoint = toLayerSpace(event.touches.front());
    fingers.land(event, [this](const Touch& finger) {
        const Point point = toLayerSpace(finger);
        return tabs.covers(point) || doneButton->contains(point);
    });
    // A grabbed sticker takes the whole press, so the press cannot also reach a button or panel.
    if (tabs.current() == kStickerTab && stickers.grab(touchPoint)) return;
    if (isHit(doneButton)) return handOver();
    handleTabTouch();
    handleItemTouch();
    tabs.pages().handleArrowTouch(touchPoint);
    if (event.touches.size() == 2) stickers.suspendGestures();
}

void FlowerBouquet_PaintView::onTouchesMoved(const Event& event) {
    if (isClosed()) return;
    const Touch& first = event.touches.front();
    touchPoint = toLayerSpace(first);
    // A held sticker takes the move even if another tab has been chosen meanwhile, so the brush
    // does not paint during a drag.
    if (stickers.isHolding()) return stickers.follow(event);
    if (tabs.current() == kStickerTab) stickers.movePending(touchPoint);
    if (tabs.current() != kBrushTab) return;
    if (const Touch* painter = fingers.painter(event, false))
        brush.stroke(*drawingCanvas, toLocal(painter->previous), toLayerSpace(*painter));
}

// The hold ends on any tab, but the grab is finished only on the sticker tab. If a second finger
// picks the brush tab during a drag, the release leaves the sticker pending, and a later release
// on the sticker tab finishes it.
void FlowerBouquet_PaintView::onTouchesEnded(const Event& event) {
    fingers.lift(event);
    stickers.letGo();
    if (tabs.current() == kStickerTab) stickers.finishGrab();
}

void FlowerBouquet_PaintView::handleTabTouch() {
    const std::optional<int> tab = tabs.tabAt(touchPoint);
    // The backdrop serves as the lock: it is held busy for the tab's busyTime, and tab taps do
    // nothing until then. Items, arrows and Done are not held up.
    if (!tab || !BusyNode::isIdle(backdrop)) return;
    bouquet::press(tabs.tab(*tab));
    if (*tab == kResetTab) {
        reset();
    } else {
        tabs.select(*tab);
    }
    sound().play(kTabVoices[*tab].file);
    BusyNode::hold(backdrop, kTabVoices[*tab].busyTime);
}

void FlowerBouquet_PaintView::handleItemTouch() {
    const std::optional<int> index = tabs.pages().itemAt(touchPoint);
    if (!index || !OpacityState::isLive(tabs.pages().item(*index))) return;
    bouquet::press(tabs.pages().item(*index));
    // Stickers are not marked as chosen, so the same one can be added again.
    if (tabs.current() == kStickerTab) return AddSticker(getFormatedString(kStickerFiles, *index + 1));

    tabs.markItem(*index, OpacityState::kMarked);
    if (tabs.current() == kBrushTab) brush.choose(*index);
    if (tabs.current() == kTintTab) paper->setColour(paperTints[*index]);
}

void FlowerBouquet_PaintView::AddSticker(const std::string& file) {
    stickers.add(paperClip, file);
}

// The brush keeps its chosen colour, and the current tab stays open.
void FlowerBouquet_PaintView::reset() {
    stickers.removeAll();
    drawingCanvas->clear();
    paper->setColour(kWhite);
    // The paper is plain again, so no tint shows as chosen, and each can be chosen again.
    tabs.unmarkItems(kTintTab);
}

void FlowerBouquet_PaintView::handOver() {
    close(0s);
    OffscreenCanvas canvas(paper->size() + kSnapshotMargin);
    drawPaperInto(canvas);
    PictureSnapshot::save(canvas, "FlowerBottom.png");
    if (hub()) hub()->DrawingCallBack(canvas.texture());
}

// The two are moved one at a time because the paper is also the clip's stencil, which moves with the clip.
void FlowerBouquet_PaintView::drawPaperInto(OffscreenCanvas& canvas) {
    for (Node* layer : std::array<Node*, 2>{paper, paperClip}) {
        const Point home = layer->position();
        // The paper is drawn first so that the strokes and stickers land on top of it. It is back
        // home before the clip moves, or the outline would be shifted twice.
        layer->setPosition(home - paper->size() / 2.f - kSnapshotShift);
        canvas.paint(*layer);
        layer->setPosition(home);
    }
}

}  // namespace zv
