/*
 * Gives the game its table of levels, one scene-making function for each, in playing order.
 */
#include "levels/Levels.hpp"

#include "levels/back_leg_spa/BackSpaView.hpp"
#include "levels/back_leg_spa/LegSpaView.hpp"
#include "levels/bouquet_shoes/FlowerBouquet.hpp"
#include "levels/bouquet_shoes/ShoesDesigner.hpp"
#include "levels/chat_proposal/Phase10.hpp"
#include "levels/chat_proposal/PhoneCall_View.hpp"
#include "levels/face_spa/quimbrell_spa.hpp"
#include "levels/invitation_hall_cake/InvitationCardMakingView.hpp"
#include "levels/invitation_hall_cake/Wedding_Cake.hpp"
#include "levels/invitation_hall_cake/Wedding_Hall.hpp"
#include "levels/ring_workshop/Phase2.hpp"

namespace zv {

// The functions are named, not called, so building the table makes no scene. A level's number is
// its row counted from 1: kShoeLevel in BackSpaView.cpp is 8, the row of ShoesDesigner. Moving a
// row would make such numbers point at another level.
LevelTable allLevels() {
    return {
        PhoneCall_View::createScene,            // 1
        Phase10::createScene,                   // 2
        Phase2::createScene,                    // 3
        InvitationCardMakingView::createScene,  // 4
        Wedding_Hall::createScene,              // 5
        Wedding_Cake::createScene,              // 6
        FlowerBouquet::createScene,             // 7
        ShoesDesigner::createScene,             // 8
        BackSpaView::createScene,               // 9
        LegSpaView::createScene,                // 10
        quimbrell_spa::scene,                   // 11
    };
}

}  // namespace zv
