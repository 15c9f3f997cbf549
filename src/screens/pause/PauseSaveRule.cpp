#include "screens/pause/PauseSaveRule.h"

namespace {

// Screens that only exist inside a running voyage.
bool isVoyageScreen(Qor::GameState state)
{
    switch (state) {
    case Qor::SECTOR:
    case Qor::DEPLOY:
    case Qor::MISSION:
    case Qor::CREW_SCREEN:
        return true;
    default:
        return false;
    }
}

// The settings and achievements screens belong to the voyage only when opened from it.
bool isOverVoyage(Qor::GameState state, Qor::GameState returnState)
{
    if (state == Qor::OPTIONS || state == Qor::ACHIEVEMENTS) {
        return isVoyageScreen(returnState);
    }
    return isVoyageScreen(state);
}

} // namespace

bool isPauseSaveAvailable(const PauseSaveContext& context)
{
    return context.gameInProgress && !context.gameOver && !context.deployed &&
           isOverVoyage(context.state, context.returnState);
}
