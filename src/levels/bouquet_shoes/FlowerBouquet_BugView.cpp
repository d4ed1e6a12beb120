/*
 * Builds the germ popup, where a tap shrinks a germ to nothing and swaps its picture in the
 * checklist. Germs and checklist are filled in the same order, so one index serves both. No
 * separate count is kept: whether a germ is gone is read from the germ itself. A press removes
 * germs or closes the popup, and the release then checks whether to start the Done button's pulse.
 */
#include "levels/bouquet_shoes/FlowerBouquet_BugView.hpp"

#include <algorithm>
#include <array>

#include "levels/bouquet_shoes/FlowerBouquet.hpp"

namespace zv {
namespace {

using Places = std::array<Point, 5>;
constexpr Places kChecklistPlaces{{{218, 623}, {226, 525}, {219, 422}, {219, 302}, {219, 208}}};
constexpr Places kGermPlaces{{{404, 587}, {717, 568}, {505, 330}, {392, 451}, {798, 301}}};
constexpr Places kLeafPlaces{{{375, 595}, {766, 531}, {368, 389}, {385, 199}, {774, 275}}};

std::vector<Picture*> createNumbered(Node* parent, const char* files, const Places& places) {
    std::vector<Picture*> pictures;
    for (int number = 1; const Point& place : places) {
        pictures.push_back(createSprite(parent, getFormatedString(files, number++), place));
    }
    return pictures;
}

/// From the moment it starts to shrink.
bool isGone(const Picture* germ) {
    // Both tests are needed: during the 0.2 seconds of shrinking the scale is not yet 0, and
    // afterwards the germ is idle again but its scale stays 0.
    return !BusyNode::isIdle(germ) || germ->scale().x == 0;
}

}  // namespace

bool FlowerBouquet_BugView::init() {
    buildOverlay("FlowerBouquet_BugView");
    createSprite(this, "Leave_Popup.png", {531, 411});
    doneButton = createSprite(this, "SettingDone.png", {909, 704});
    createPanelBug();
    germs = createNumbered(this, "LeavePopup_UsedBug_%d.png", kGermPlaces);
    createNumbered(this, "LeavePopup_Leaf_%d.png", kLeafPlaces);
    swallowTouches();
    return true;
}

void FlowerBouquet_BugView::createPanelBug() {
    checklist = createNumbered(this, "LeavePopup_PanelBug_2_%d.png", kChecklistPlaces);
}

bool FlowerBouquet_BugView::onTouchesBegan(const Touch&, const Event&) {
    if (isClosed()) return false;
    if (isDoneHit()) {
        close(0.5s);
        if (hub()) hub()->GermCallBack();
    }
    for (int index = 0; index < std::ssize(germs); ++index) {
        if (isHit(germs[index]) && !isGone(germs[index])) removeGerm(index);
    }
    return true;
}

void FlowerBouquet_BugView::onTouchesEnded(const Touch&, const Event&) {
    // The idle test keeps a later release from starting a second endless pulse.
    if (BusyNode::isIdle(doneButton) && std::ranges::all_of(germs, isGone)) {
        doneButton->run(forever(bounceOut(chain(scaleTo(1.05f, 0.5s), scaleTo(1.0f, 0.3s)))));
    }
}

// Needs a germ that is not gone yet, or a second tap would praise and burst again.
void FlowerBouquet_BugView::removeGerm(int index) {
    scheduleOnce(&BouquetPopup::Appreciation, 0s);
    sound().play("germ kill 1.mp3");
    checklist[index]->setImage(getFormatedString("LeavePopup_PanelBug_1_%d.png", index + 1));
    germs[index]->run(scaleTo(0.0f, 0.2s));
    addParticle(this, germs[index]->position());
}

}  // namespace zv
