/*
 * Enters a level through the shell and runs the playthrough that stands at its number in a table.
 * To break off early, a stage observer throws through the playthrough, which needs no code of its
 * own for stopping.
 */
#include "support/Playthroughs.hpp"

#include <array>

#include "levels/back_leg_spa/StepScene.hpp"
#include "support/Playing.hpp"

namespace zv {

void playLevel(Driver& game, int number) {
    constexpr std::array kPlaythroughs{playPhoneChat, playProposal, playRingWorkshop, playInvitation,
                                       playHall,      playCake,     playBouquet,      playShoes,
                                       playBackSpa,   playLegSpa,   playFaceSpa};
    enterLevel(game, number);
    // Levels count from 1, the table from 0.
    kPlaythroughs.at(number - 1)(game);
}

bool playLevelUntil(Driver& game, int number, const std::function<bool(const std::string&)>& isWanted) {
    struct Reached {};
    const StageObserver observer([&](const std::string& name) {
        if (isWanted(name)) throw Reached();
    });
    CurrentActivity = 1;
    try {
        playLevel(game, number);
    } catch (const Reached&) {
        return true;
    }
    return false;
}

}  // namespace zv
