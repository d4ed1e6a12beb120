/*
 * Guides a carried tool to its place on the bride. Aiming zooms the backdrop and lights one arrow,
 * following moves an invisible probe with the finger and tests it against the tool's target, and
 * relaxing undoes all of this. One table, indexed by tool, supplies the points and scales.
 */
#include "levels/chat_proposal/ProposalStage.hpp"

#include "levels/common/ToolDrag.hpp"
#include "levels/common/ViewZoom.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv {
namespace {

/// Where a tool is taken, in the backdrop's space.
struct Drag {
    Point target;
    ToolDrag::Reach reach;
    Point zoomPoint;
    float zoomScale;
    Point hintArrow;
};

constexpr Drag kDrags[] = {
    {{332, 464}, {{-30, 30}, 0.8f}, {260, 525}, 1.1f, {352, 504}},   // note
    {{485, 633}, {{-60, -50}, 0.4f}, {511, 715}, 1.4f, {576, 671}},  // cake
    {{684, 442}, {{-50, 50}, 0.8f}, {490, 548}, 1.1f, {689, 470}},   // flower
    {{434, 639}, {{-50, 50}, 0.8f}, {684, 689}, 1.4f, {456, 654}},   // ring box
    {{505, 662}, {{-50, 50}, 0.8f}, {530, 731}, 1.4f, {549, 682}},   // kiss
};

/// Without a tool the probe is small, and lies on the point itself.
constexpr ToolDrag::Reach kBareReach{{0, 0}, 0.4f};

}  // namespace

void ProposalStage::build(Node* layer) {
    backdrop = createBackground(layer, "P9_BG1.png");
    backdropStretch = createBackground(backdrop, "P9_BG1.png");
    // The probe is used only for its area, so it is never visible. It waits at kParked between
    // drags.
    dropProbe = createSprite(backdrop, "Common_Close.png", kParked, 10000);
    dropProbe->setVisible(false);
    for (const Tool tool : ProposalTools::kAll) {
        hintArrows[tool] = createSprite(backdrop, "Common_hint_Arrow.png", kDrags[tool].hintArrow, 10);
        hintArrows[tool]->setRotation(50);
        // The two moves cancel out, so the arrow sways without drifting. It keeps moving while
        // hidden, since only its opacity changes.
        hintArrows[tool]->run(forever(chain(moveBy({-10, -10}, 0.5s), moveBy({10, 10}, 0.5s))));
    }
    hideHints();
}

void ProposalStage::aimAt(Tool tool) {
    ViewZoom::ZoomIn(*backdrop, kDrags[tool].zoomPoint, kDrags[tool].zoomScale);
    // Lights this arrow without putting out the others, so hideHints or relax has to come before
    // aiming a different tool.
    hintArrows[tool]->setOpacity(OpacityState::kLive);
}

void ProposalStage::hideHints() {
    for (Picture* arrow : hintArrows) arrow->setOpacity(OpacityState::kGone);
}

bool ProposalStage::follow(Tool tool, Point finger) {
    // Targets are in the backdrop's space, so the finger is converted first. This keeps the test
    // right at any zoom.
    DummyMoveAction(tool, backdrop->toLocal(finger));
    return dropProbe->contains(kDrags[tool].target);
}

void ProposalStage::relax() {
    hideHints();
    // Parking takes the probe off the last target.
    dropProbe->setPosition(kParked);
    ViewZoom::ZoomOut(*backdrop);
}

void ProposalStage::DummyMoveAction(std::optional<Tool> tool, Point point) {
    ToolDrag::aim(dropProbe, point, tool ? kDrags[*tool].reach : kBareReach);
}

}  // namespace zv
