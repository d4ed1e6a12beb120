#pragma once

#include <array>
#include <map>

#include "levels/face_spa/ToolTag.hpp"
#include "toolkit/CCBeganMenu2.hpp"

namespace zv::face {

/// The column of tools at the left edge: a page for each mask, and one with the roller and the steamer.
class ToolPanel {
public:
    struct Handlers {
        /// A finger has come down on a tool.
        std::function<void(ToolTag)> chosen;
        /// The page is about to change; it is given the one being left.
        std::function<void(int)> leavingPage;
    };

    /// The arrows rest while `busyNode` runs an effect.
    ToolPanel(Node* layer, Node* busyNode, Handlers panelHandlers);

    /// What leaves the panel while a tool is in hand: a mask's brush, or any other tool's whole strip.
    Node* item(ToolTag tag) const;
    /// A towel is dimmed until there are drops for it to wipe.
    bool isUsable(ToolTag tag) const;
    void setUsable(ToolTag tag, bool usable);

private:
    void addToolButtons();
    ImageButton* addArrow(Node* layer, const char* file, float y, void (ToolPanel::*turn)());
    void Next_Menu() { turnPage(nextArrow, +1); }
    void Prev_Menu() { turnPage(prevArrow, -1); }
    void turnPage(const ImageButton* arrow, int step);
    void showPage();

    Node* busy;
    Handlers handlers;
    std::array<Node*, 6> panelPages{};
    std::map<ToolTag, CCBeganMenu2*> strips;
    ImageButton* nextArrow;
    ImageButton* prevArrow;
    int pageIndex = 0;
};

}  // namespace zv::face
