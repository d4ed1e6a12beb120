/*
 * Builds the tool pages from the kButtons table and turns them with two arrows. A press on a tool
 * passes its tag to handlers.chosen; a press on an arrow goes through turnPage, which reports the
 * page being left, changes pageIndex and lets showPage place the pages. Opacity doubles as state:
 * it decides whether a towel or an arrow counts as live.
 */
#include "levels/face_spa/ToolPanel.hpp"

#include "toolkit/Toolkit.hpp"

namespace zv::face {
namespace {

using enum ToolTag;

constexpr int kBoardZ = 20, kPageZ = 100, kArrowZ = 200, kStripZ = 4;
constexpr int kFirstPageTag = 1001;
constexpr int kLastPage = 3;
constexpr int kDimArrow = 100;
constexpr float kInset = 1.1f;
constexpr Point kOffScreen{10000, 0};

struct ToolButton {
    int page;
    const char* file;
    ToolTag tag;
    Point position;
    float inset = kInset;
};

constexpr const char* kTowel = "quimbrell_pannel_towel.png";
constexpr const char* kShower = "quimbrell_pannel_shower.png";

/// Buttons of one tag share a strip.
constexpr ToolButton kButtons[] = {
    {0, "quimbrell_pannel_blue_mask.png", BlueBrush, {63, 571}},
    {0, "quimbrell_pannel_blue_brush.png", BlueBrush, {38, 591}},
    {0, kTowel, BlueTowel, {81, 391}},
    {0, kShower, BlueShower, {72, 245}},
    {1, "quimbrell_pannel_pink_mask.png", PinkBrush, {80, 594}},
    {1, "quimbrell_pannel_pink_brush.png", PinkBrush, {41, 598}},
    {1, kTowel, PinkTowel, {81, 391}},
    {1, kShower, PinkShower, {72, 245}},
    {2, "quimbrell_pannel_orange_mask.png", OrangeBrush, {67, 583}},
    {2, "quimbrell_pannel_orange_brush.png", OrangeBrush, {34, 587}},
    {2, kTowel, OrangeTowel, {81, 391}},
    {2, kShower, OrangeShower, {72, 245}},
    {3, "quimbrell_pannel_roller.png", Roller, {82, 567}, 1},
    {3, "quimbrell_pannel_steamer.png", Steamer, {74, 436}},
    {3, kTowel, SteamTowel, {81, 209}},
    // No finger reaches these: they stand far above the window, or on a page past the last.
    {3, "quimbrell_plucker.png", Plucker, {72, 40000}},
    {3, "quimbrell_pimple_remover.png", PimpleRemover, {72, 50000}},
    {4, "quimbrell_cucumber.png", Cucumber, {72, 571}},
    {4, kTowel, SpareTowel, {81, 391}},
    {4, kShower, SpareShower, {72, 245}},
};

}  // namespace

// The order matters: the buttons need the pages to exist, and showPage uses both arrow pointers,
// which are unset until addArrow returns.
ToolPanel::ToolPanel(Node* layer, Node* busyNode, Handlers panelHandlers)
    : busy(busyNode), handlers(std::move(panelHandlers)) {
    createSprite(layer, "quimbrell_i-pad-panel.png", designPoint(83, 423) - inset(kInset), kBoardZ);
    int tag = kFirstPageTag;
    for (Node*& page : panelPages) {
        page = layer->add(makeLayer<ScreenLayer>(), kPageZ);
        page->setTag(tag++);
    }
    addToolButtons();
    nextArrow = addArrow(layer, "next_dummy.png", 154, &ToolPanel::Next_Menu);
    prevArrow = addArrow(layer, "prev_dummy.png", 714, &ToolPanel::Prev_Menu);
    showPage();
}

void ToolPanel::addToolButtons() {
    for (const ToolButton& entry : kButtons) {
        // Indexing the map adds a null entry for a new tag, so the first row of a tag creates its
        // strip and later rows join it. The two BlueBrush rows thus give one strip with two
        // buttons.
        CCBeganMenu2*& strip = strips[entry.tag];
        if (!strip) {
            strip = panelPages[entry.page]->add(CCBeganMenu2::create(), kStripZ);
            strip->setPosition({0, 0});
        }
        const auto choose = [this](ImageButton& sender) { handlers.chosen(static_cast<ToolTag>(sender.tag())); };
        ImageButton* button = strip->add(std::make_shared<ImageButton>(entry.file, entry.file, choose));
        button->setTag(static_cast<int>(entry.tag));
        button->setPosition(entry.position - inset(entry.inset));
    }
    for (const ToolTag towel : {BlueTowel, PinkTowel, OrangeTowel, SpareTowel, SteamTowel}) setUsable(towel, false);
}

ImageButton* ToolPanel::addArrow(Node* layer, const char* file, float y, void (ToolPanel::*turn)()) {
    const auto arrow = std::make_shared<ImageButton>(file, file, [this, turn](ImageButton&) { (this->*turn)(); });
    layer->add(CCBeganMenu2::create(arrow), kArrowZ)->setPosition(designPoint(66, y) - inset(kInset));
    return arrow.get();
}

// A brush's strip holds two buttons, and the last one added is the brush, so its row in kButtons
// has to follow the mask's. A tag without a row makes at throw.
Node* ToolPanel::item(ToolTag tag) const {
    Node* strip = strips.at(tag);
    return strip->children().size() > 1 ? strip->children().back().get() : strip;
}

bool ToolPanel::isUsable(ToolTag tag) const {
    return OpacityState::isLive(strips.at(tag));
}

void ToolPanel::setUsable(ToolTag tag, bool usable) {
    strips.at(tag)->setOpacity(usable ? OpacityState::kLive : OpacityState::kNotYetUsable);
}

void ToolPanel::turnPage(const ImageButton* arrow, int step) {
    if (!BusyNode::isIdle(busy)) return;
    // The hold comes before the test of the arrow, so pressing a dimmed arrow also blocks both
    // arrows for half a second.
    BusyNode::hold(busy, 0.5s);
    // This is the only bound on pageIndex: showPage dims the back arrow at 0 and the forward arrow
    // at kLastPage.
    if (!OpacityState::isLive(arrow)) return;

    handlers.leavingPage(pageIndex);
    TapSound();
    pageIndex += step;
    showPage();
    // showPage has already put the new page in place; it is moved out again to slide in, which
    // takes 0.3 s of the 0.5 s hold.
    panelPages[pageIndex]->setPosition({-1000, 0});
    panelPages[pageIndex]->run(moveTo({0, 0}, 0.3s));
}

void ToolPanel::showPage() {
    // Pages 4 and 5 stay off screen, since pageIndex stops at 3.
    for (Node* page : panelPages) page->setPosition(page == panelPages[pageIndex] ? Point{0, 0} : kOffScreen);
    prevArrow->setOpacity(pageIndex == 0 ? kDimArrow : OpacityState::kLive);
    nextArrow->setOpacity(pageIndex == kLastPage ? kDimArrow : OpacityState::kLive);
}

}  // namespace zv::face
