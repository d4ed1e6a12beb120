/*
 * Fills in the four-picture popup for the flowers and turns the tapped picture into a global
 * result, which Phase10::Change picks up to open the assembly.
 */
#include "levels/chat_proposal/FlowerSelection.hpp"

#include "levels/chat_proposal/ProposalResults.hpp"

namespace zv {
namespace {

constexpr ChoicePopup::Design kFlowers{
    .screenName = "Zorvanelle : FlowerSelection",
    .framePosition = {531, 416},
    .closePosition = {838, 694},
    .choiceFiles = "P10_SelectedFlower%d.png",
    .choicePositions = {{{400, 506}, {671, 506}, {400, 262}, {671, 262}}},
    .choiceZ = 0,
    .titleFile = "img_flower_title.png",
    .titlePosition = {535, 644},
    .voice = "choose a beautiful flower.mp3",
    .voiceDelay = 0.6s,
    .closingDelay = 0.5s,
};

}  // namespace

FlowerSelection::FlowerSelection() : ChoicePopup(kFlowers) {}

void FlowerSelection::choose(int index) {
    isFlowerselected = true;
    // Counted from 1, as FlowerMaking expects: the third picture has index 2 and gives 3.
    WhichFlower = index + 1;
    choices[index]->run(scaleThrough({0.9f, 1.0f}, 0.3s));
}

}  // namespace zv
