/*
 * Implements the steps that the tools share: carry swaps the panel's item for the picture in hand,
 * stow swaps them back, and putBack, letGo and celebrate build on stowing to end a turn.
 */
#include "levels/face_spa/Tool.hpp"

namespace zv::face {

Tool::Tool(Salon& toolSalon, ToolTag toolTag, const char* file, Point restPoint, int z)
    : tag(toolTag),
      salon(toolSalon),
      face(salon.face),
      inHand(createSprite(salon.layer, file, restPoint, z)),
      rest(restPoint) {
    inHand->setVisible(false);
}

void Tool::stow() {
    salon.panel.item(tag)->setVisible(true);
    inHand->setVisible(false);
    inHand->setPosition(rest);
}

void Tool::say(const char* line, Seconds length) {
    sound().play(line);
    BusyNode::hold(face.background, length);
}

bool Tool::carry() {
    salon.showExits(false);
    // The picture's visibility records that the tool is being carried, so only the first move
    // after a stow gets past this line.
    if (inHand->isVisible()) return false;
    salon.panel.item(tag)->setVisible(false);
    inHand->setVisible(true);
    TapSound();
    return true;
}

// A timer may end this tool's work when the finger holds another, so both are stowed.
void Tool::putBack() {
    stow();
    salon.select(nullptr);
}

void Tool::letGo() {
    putBack();
    salon.showExits(true);
    face.openEyes();
}

void Tool::celebrate(const Praise& words) {
    salon.setDone(tag);
    salon.sounds.praise(words);
    salon.tool_finish_prtcl();
}

}  // namespace zv::face
