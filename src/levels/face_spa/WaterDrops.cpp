/*
 * Keeps one set of drop sprites for the whole level and shows, animates or hides them, without
 * creating any after construction. A start puts each drop at its home, resets the count and gives
 * it an endless trickle; wiping takes drops away one by one, and clearing takes away the rest and
 * allows the next start.
 */
#include "levels/face_spa/WaterDrops.hpp"

#include <algorithm>

#include "toolkit/Toolkit.hpp"

namespace zv::face {
namespace {

constexpr int kDropZ = 102;
constexpr Point kFall{0, -30};

constexpr Point dropHomes[WaterDrops::kCount] = {
    {481, 548}, {524, 525}, {556, 557}, {594, 536}, {450, 444}, {482, 421}, {510, 446}, {457, 390}, {486, 369},
    {533, 419}, {563, 449}, {600, 428}, {630, 448}, {573, 403}, {594, 372}, {538, 345}, {539, 484},
};

Effect trickling(int index, const WaterDrops::Trickle& trickle) {
    const bool odd = index % 2 != 0;
    const Point home = dropHomes[index];
    // The rest grows with the index, which spreads the drops out. With kSlow, drop 4 rests 0.8 s
    // and takes 0.4 s to climb home unseen, while drop 5 rests 1 s and jumps back.
    return forever(chain(moveTo(home + kFall, 2s), trickle.hidesToRest ? hide() : fadeOut(0.001s),
                         waitFor((odd ? trickle.oddPause : trickle.evenPause) * index),
                         moveTo(home, odd ? 0.00001s : 0.1s * index), trickle.hidesToRest ? show() : fadeIn(0.001s)));
}

/// A drop may be taken in the faded part of its round, and has to be opaque when it next shows.
void takeAway(Picture* drop) {
    // The endless trickle goes first, or its next round would show the drop again.
    drop->stopEffects();
    drop->setVisible(false);
    drop->setOpacity(OpacityState::kLive);
}

}  // namespace

WaterDrops::WaterDrops(Node* layer) {
    for (const Point& home : dropHomes) {
        drops.push_back(createSprite(layer, "Phase1_water-drop.png", home, kDropZ));
        drops.back()->setScale(0.6f);
    }
    clear();
}

void WaterDrops::start(const Trickle& trickle) {
    // Wiping the last drop does not lower this flag; only clear() does.
    if (dropsShowing) return;
    dropsShowing = true;
    dropsWiped = 0;
    for (int index = 0; index < kCount; ++index) {
        Picture* drop = drops[index];
        const bool late = index % 2 != 0 && trickle.oddDelay > 0s;
        drop->setPosition(dropHomes[index]);
        drop->setVisible(!late);
        if (late) drop->run(chain(waitFor(trickle.oddDelay), show()));
        drop->run(trickling(index, trickle));
    }
}

void WaterDrops::clear() {
    std::ranges::for_each(drops, takeAway);
    dropsShowing = false;
}

void WaterDrops::wipeOne(const Rect& box) {
    // One drop at most is taken per call, so the count cannot skip a towel's target.
    const auto met = std::ranges::find_if(
        drops, [&](const Picture* drop) { return drop->isVisible() && drop->boundingBox().intersects(box); });
    if (met == drops.end()) return;
    takeAway(*met);
    ++dropsWiped;
}

}  // namespace zv::face
