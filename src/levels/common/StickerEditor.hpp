#pragma once

#include <optional>
#include <string>

#include "engine/scene/Picture.hpp"

namespace zv {

/// Stickers that a finger picks up and drags, and the panel whose tools turn, mirror, zoom, lock and delete
/// the selected one. Points are in the space of the screen layer.
///
/// A sticker's tag says how recently it was handled, and its opacity whether it is locked.
class StickerEditor {
public:
    struct Setup {
        /// Above the tag of anything else in the sticker area.
        int firstStickerTag = 0;
        Point newStickerPlace;
        bool picksLockedStickers = false;

        /// The tools stay upright however the panel is turned.
        float panelRotation = 0;
        Point panelStart;
        Point panelShown;
        Point panelHidden;
    };

    /// Adds the panel to the layer. The stickers will be children of `stickerArea`, which shares the layer's space.
    void CreateZoomINOUTPanel(Node* layer, Node* stickerArea, const Setup& setup);

    /// The new sticker is selected.
    void AddSticker(const std::string& file);
    /// Selects the most recently handled sticker at the point, if there is one, and starts its drag.
    bool pick(Point point, int finger);
    /// Brings the sticker that this finger holds to the point, unless it is locked.
    void drag(Point point, int finger);
    /// Applies the tools at the point to the selected sticker.
    void useTools(Point point);
    /// Ends the drag, and any turn or zoom: those last only while the finger rests on their tool.
    void release();

    /// Slides the panel in, if a sticker is selected.
    void ShowPanel();
    void HidePanel() { slidePanel(layout.panelHidden); }
    /// Slides the panel back to where it was built. The selection stays.
    void stowPanel() { slidePanel(layout.panelStart); }

private:
    /// The values are the tags of the tools' pictures.
    enum class Tool { TurnLeft = 1, TurnRight, Mirror, ZoomIn, ZoomOut, Lock, Delete };

    Picture* addToPanel(int tag, const char* file, Point position);
    void slidePanel(Point to);
    void showLockState();
    void apply(Tool tool);
    void endDrag();

    Setup layout;
    Node* area = nullptr;
    Picture* editPanel = nullptr;
    Picture* lockTool = nullptr;
    Picture* preview = nullptr;

    /// Null at first, and after a delete.
    Picture* selectedSticker = nullptr;
    int nextStickerTag = 0;
    std::optional<int> draggingFinger;
};

}  // namespace zv
