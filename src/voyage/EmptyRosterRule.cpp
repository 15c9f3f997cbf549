/*
 * True only when a voyage is running, the roster is empty and the state's traits allow it.
 */
#include "voyage/EmptyRosterRule.h"

#include "core/StateTraits.h"

bool emptyRosterEndsVoyage(Qor::GameState state, bool gameInProgress, bool rosterEmpty)
{
    return gameInProgress && rosterEmpty && Qor::traitsOf(state).emptyRosterEndsVoyage;
}
