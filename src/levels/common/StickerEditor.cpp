/*
 * Keeps the selected sticker, the drag on it and the tool panel in step. A touch goes to pick,
 * which selects a sticker and slides the panel in, or to useTools, which acts on the selection;
 * release ends the drag and the effects. Tags order the stickers by last handling and opacity
 * stores the lock, so neither is free for other uses. CreateZoomINOUTPanel has to come first,
 * since it sets the area, the panel and the tag counter that the other methods use.
 */
#include "levels/common/StickerEditor.hpp"

#include <array>

#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

constexpr const char* kOpenPadlock = "ZoomInOut_8.png";
constexpr const char* kClosedPadlock = "ZoomInOut_7.png";

struct ToolPicture {
    const char* file;
    Point position;
};

/// In the order of their tags, from 1.
constexpr std::array<ToolPicture, 7> kTools{{
    {"ZoomInOut_1.png", {66, 500}},
    {"ZoomInOut_2.png", {68, 445}},
    {"ZoomInOut_3.png", {68, 390}},
    {"ZoomInOut_4.png", {68, 243}},
    {"ZoomInOut_5.png", {68, 183}},
    {kOpenPadlock, {68, 123}},
    {"ZoomInOut_6.png", {68, 63}},
}};
// Follows the tool tags 1 to 7, so the loop over the tools does not reach the preview.
constexpr int kPreviewTag = 8;
constexpr Point kPreviewPlace{70, 316};

constexpr int kRestingZ = 3;
constexpr int kHeldZ = 4;

bool isLocked(const Node* sticker) {
    return !OpacityState::isLive(sticker);
}

}  // namespace

void StickerEditor::CreateZoomINOUTPanel(Node* layer, Node* stickerArea, const Setup& setup) {
    layout = setup;
    area = stickerArea;
    nextStickerTag = layout.firstStickerTag;

    editPanel = createSprite(layer, "ZoomInOut_Panel.png", layout.panelStart);
    editPanel->setRotation(layout.panelRotation);
    for (int tag = 1; const auto& [file, position] : kTools) {
        Picture* tool = addToPanel(tag, file, position);
        // addToPanel has used the tag before it is incremented here, so picture and enum value
        // agree: tag 6 is the padlock.
        if (Tool{tag++} == Tool::Lock) lockTool = tool;
    }
    preview = addToPanel(kPreviewTag, "Invitation_Used_2_1.png", kPreviewPlace);
    preview->setScale(0.3f);
}

Picture* StickerEditor::addToPanel(int tag, const char* file, Point position) {
    Picture* picture = createSprite(editPanel, file, position, 2);
    // Cancels the panel's own turn, which the child inherits.
    picture->setRotation(-layout.panelRotation);
    picture->setTag(tag);
    return picture;
}

void StickerEditor::AddSticker(const std::string& file) {
    // Has to run while selectedSticker still points to the old sticker, which gets its resting
    // depth and a new tag here.
    endDrag();
    selectedSticker = createSprite(area, file, layout.newStickerPlace, kRestingZ);
    selectedSticker->setTag(nextStickerTag++);
    ShowPanel();
}

bool StickerEditor::pick(Point point, int finger) {
    Node* newest = nullptr;
    for (const auto& child : area->children()) {
        if (child->tag() < layout.firstStickerTag || !child->contains(point)) continue;
        if (isLocked(child.get()) && !layout.picksLockedStickers) continue;
        // The highest tag wins: with stickers 20 and 23 under the finger, 23 is taken.
        if (!newest || child->tag() > newest->tag()) newest = child.get();
    }
    if (!newest) return false;

    // Another finger may still hold a sticker. That one is put down first, so a single finger
    // drags at a time.
    endDrag();
    selectedSticker = static_cast<Picture*>(newest);
    selectedSticker->setZ(kHeldZ);
    draggingFinger = finger;
    ShowPanel();
    return true;
}

void StickerEditor::drag(Point point, int finger) {
    // The finger check also guards the pointer: draggingFinger is set only together with a
    // selection, and a delete resets it before the selection becomes null.
    if (draggingFinger == finger && !isLocked(selectedSticker)) selectedSticker->setPosition(point);
}

void StickerEditor::release() {
    if (selectedSticker) selectedSticker->stopEffects();
    endDrag();
}

void StickerEditor::endDrag() {
    if (!draggingFinger) return;
    draggingFinger.reset();
    selectedSticker->setZ(kRestingZ);
    // A fresh tag at the end of the drag makes this the sticker handled last, so pick prefers it
    // where stickers overlap.
    selectedSticker->setTag(nextStickerTag++);
}

void StickerEditor::useTools(Point point) {
    // The tools' positions are in the space of the panel, which may be turned and moved, so the
    // point is taken back through its transform.
    const Point onPanel = untransformed(editPanel->toParentTransform(), point);
    // With nothing selected the loop does not start, so the tools do nothing after a delete.
    for (int tag = 1; tag <= std::ssize(kTools) && selectedSticker; ++tag) {
        if (!editPanel->childWithTag(tag)->contains(onPanel)) continue;
        TapSound();
        selectedSticker->stopEffects();
        // On a locked sticker only the padlock acts, as it is the way to unlock it.
        if (Tool{tag} == Tool::Lock || !isLocked(selectedSticker)) apply(Tool{tag});
    }
}

void StickerEditor::apply(Tool tool) {
    switch (tool) {
        case Tool::TurnLeft: return selectedSticker->run(rotateBy(-360, 1s));
        case Tool::TurnRight: return selectedSticker->run(rotateBy(360, 1s));
        case Tool::Mirror: return selectedSticker->setMirroredX(!selectedSticker->isMirroredX());
        // The target is absolute: a sticker already at scale 2 grows no further.
        case Tool::ZoomIn: return selectedSticker->run(scaleTo(2.0f, 1s));
        case Tool::ZoomOut: return selectedSticker->run(scaleTo(0.5f, 1s));
        case Tool::Lock:
            selectedSticker->setOpacity(isLocked(selectedSticker) ? OpacityState::kLive : OpacityState::kMarked);
            return showLockState();
        case Tool::Delete:
            // Another finger may still be holding it.
            endDrag();
            selectedSticker->removeFromParent();
            selectedSticker = nullptr;
            return HidePanel();
    }
}

void StickerEditor::ShowPanel() {
    if (!selectedSticker) return;
    preview->setTexture(selectedSticker->texture());
    showLockState();
    slidePanel(layout.panelShown);
}

void StickerEditor::showLockState() {
    lockTool->setImage(isLocked(selectedSticker) ? kClosedPadlock : kOpenPadlock);
}

void StickerEditor::slidePanel(Point to) {
    // Stops a slide that is still under way, or two moves would pull the panel to different
    // places.
    editPanel->stopEffects();
    editPanel->run(moveTo(to, 0.3s));
}

}  // namespace zv
