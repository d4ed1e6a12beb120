/*
 * Small helpers that give the bouquet's screens the same answer to a tap, the same rationed praise
 * and the same way to build buttons and hidden pictures.
 */
#include "levels/bouquet_shoes/BouquetCues.hpp"

#include <array>

#include "levels/common/PraiseVoice.hpp"
#include "toolkit/Toolkit.hpp"

namespace zv::bouquet {
namespace {

constexpr std::array kPraise{"Wow.mp3",    "perfect.mp3", "Beautiful.mp3", "amazing.mp3", "Beautiful.mp3",
                             "lovely.mp3", "perfect.mp3", "awesome.mp3",   "pretty.mp3"};

}  // namespace

void press(Node* button) {
    TapSound();
    TapEffect(button);
}

void praiseUnlessBusy(Node* busyNode) {
    // The hold makes this test fail for the next 2 s, so quick choices in a row get one word of
    // praise.
    if (!BusyNode::isIdle(busyNode)) return;
    BusyNode::hold(busyNode, 2s);
    PraiseVoice(kPraise).play();
}

Picture* createIconButton(Node* parent, const std::string& file, const std::string& icon, Point position, int z) {
    Picture* button = createSprite(parent, file, position, z);
    // The icon is the button's child, placed in the button's own space, so it moves and bounces
    // with the button.
    createSprite(button, icon, button->size() / 2.f, z);
    return button;
}

Picture* createHidden(Node* parent, const std::string& file, Point position, int z, float scale) {
    Picture* picture = createSprite(parent, file, position, z);
    picture->setScale(scale);
    picture->setVisible(false);
    return picture;
}

}  // namespace zv::bouquet
