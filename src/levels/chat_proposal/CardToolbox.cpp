/*
 * Builds the tabs and item groups and shows their state through images and pulsing. The tab values
 * double as indexes into the groups, heights and buttons, so their orders must agree. createPanel
 * must run before the other methods.
 */
#include "levels/chat_proposal/CardToolbox.hpp"

#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

struct ItemGroup {
    const char* files;
    int count;
    float scale;
};

constexpr ItemGroup kGroups[] = {
    {"Paint_BrushPanel_%d.png", 10, 1.0f},
    {"p2_Ring_color-01 (%d).png", 10, 0.9f},
    {CardToolbox::kStickerFiles, 15, 1.0f},
    {"P3_pattern%d.png", 10, 0.8f},
};
constexpr float kTabHeights[] = {632, 528, 422, 321, 213};

// The bool prints as 1 or 0, so the selected brush tab uses P3_button1_1.png.
std::string tabFile(CardToolbox::Tab tab, bool selected) {
    return fmt::format("P3_button{}_{:d}.png", tab + 1, selected);
}

/// The arrows are drawn for an upright panel, and this one lies on its side.
Picture* addArrow(Node* editor, const char* file, Point position, Point anchor, int z) {
    Picture* arrow = createSprite(editor, file, position, z);
    arrow->setAnchor(anchor);
    arrow->setRotation(-90);
    return arrow;
}

}  // namespace

void CardToolbox::createPanel(Node* editor, int z) {
    itemPanel = createSprite(editor, "Common_DoublePanel_propose.png", {601, 204}, z);
    items.setArrows(addArrow(editor, "Common_DoublePanel_left.png", {333, 228}, {1, 0.5f}, z),
                    addArrow(editor, "Common_DoublePanel_right.png", {868, 158}, {0, 0.5f}, z));
    for (const Tab tab : kTabs)
        tabButtons[tab] = createSprite(editor, tabFile(tab, tab == Brush), {211, kTabHeights[tab]}, z);
    brushSizeIcon = createSprite(tabButtons[Brush], "paint_mainPanel_Brush_1.png", {55, 48});

    // Five places serve every group, so a group of 10 needs two pages and the 15 stickers need
    // three.
    const std::vector<Point> slots{{398, 190}, {502, 190}, {606, 190}, {708, 190}, {812, 190}};
    for (const ItemGroup& group : kGroups) items.addGroup(editor, {group.files, group.count, slots, group.scale}, z);
    markItem(0);
}

std::optional<CardToolbox::Tab> CardToolbox::tabAt(Point point) const {
    for (const Tab tab : kTabs) {
        if (tabButtons[tab]->contains(point)) return tab;
    }
    return {};
}

bool CardToolbox::covers(Point point) const {
    return tabAt(point) || itemPanel->contains(point) || items.backArrow->contains(point) ||
           items.nextArrow->contains(point);
}

// Not for Delete, which has no group to show.
void CardToolbox::showTab(Tab tab) {
    for (const Tab other : kTabs) tabButtons[other]->setImage(tabFile(other, other == tab));
    items.show(tab);
}

void CardToolbox::markItem(int index) {
    const Tab tab = shownTab();
    restItems(tab);
    items.items(tab)[index]->run(forever(scaleThrough({kGroups[tab].scale + 0.1f, kGroups[tab].scale}, 0.5s)));
}

void CardToolbox::showBrushSize(int size) {
    brushSizeIcon->setImage(getFormatedString("paint_mainPanel_Brush_%d.png", size));
}

// The tab lights up for 0.2s while the shown group stays. Brush is left out of the loop, so the
// chosen colour goes on pulsing.
void CardToolbox::showDeletion() {
    tabButtons[Delete]->setImage(tabFile(Delete, true));
    tabButtons[Delete]->run(chain(waitFor(0.2s), CCImageChange::create(tabFile(Delete, false))));
    for (const Tab tab : {CardColour, Stickers, Pattern}) restItems(tab);
}

void CardToolbox::restItems(Tab tab) {
    for (Picture* item : items.items(tab)) {
        item->stopEffects();
        item->setScale(kGroups[tab].scale);
    }
}

}  // namespace zv
