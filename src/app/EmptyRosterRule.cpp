/*
 * Ends a running voyage whose roster is empty only in the intro, sector, deploy and crew-screen
 * states.
 */
#include "app/EmptyRosterRule.h"

bool emptyRosterEndsVoyage(Qor::GameState state, bool gameInProgress, bool rosterEmpty)
{
    if (!gameInProgress || !rosterEmpty) {
        return false;
    }
    switch (state) {
    case Qor::INTRO:
    case Qor::SECTOR:
    case Qor::DEPLOY:
    case Qor::CREW_SCREEN:
        return true;
    default:
        return false;
    }
}
