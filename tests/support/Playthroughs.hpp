#pragma once

#include "driver/Driver.hpp"

// Each plays one level by touches alone, from the moment its story screen has opened it until the level
// selection runs again, and checks what a player would see and hear on the way.

namespace zv {

void playPhoneChat(Driver& game);
void playProposal(Driver& game);
void playRingWorkshop(Driver& game);
void playInvitation(Driver& game);
void playHall(Driver& game);
void playCake(Driver& game);
void playBouquet(Driver& game);
void playShoes(Driver& game);
void playBackSpa(Driver& game);
void playLegSpa(Driver& game);
void playFaceSpa(Driver& game);

/// Enters a level from the shell and plays it.
void playLevel(Driver& game, int number);
/// The same from its beginning, but breaks off at the first stage that is wanted. False if none is.
bool playLevelUntil(Driver& game, int number, const std::function<bool(const std::string& stageName)>& isWanted);

}  // namespace zv
