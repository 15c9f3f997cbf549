/*
 * Keeps one fixed row of traits per state and finds a row by a linear search. The vector is a
 * namespace-scope constant, so the references that traitsOf and allStateTraits hand out stay valid
 * for as long as the program runs. Rows follow the enum's order, and that is the order
 * allStateTraits gives callers.
 */
#include "core/StateTraits.h"

namespace Qor {

namespace {
using M = EntryMusic;

// state, log name, music on entry, voyage screen, side screen, records return state,
// empty roster ends voyage, thrusters resume after pause
const std::vector<StateTraits> kRows = {
    {NONE, "NONE", M::Keep, false, false, false, false, false},
    {SPLASH, "SPLASH", M::Keep, false, false, false, false, false},
    {MAIN_MENU, "MAIN_MENU", M::TitleTrack, false, false, false, false, false},
    {SETUP, "SETUP", M::Keep, false, false, false, false, false},
    {INTRO, "INTRO", M::SpaceSounds, false, false, false, true, false},
    {SECTOR, "SECTOR", M::SpaceSounds, true, false, false, true, true},
    {DEPLOY, "DEPLOY", M::Keep, true, false, false, true, false},
    {MISSION, "MISSION", M::Keep, true, false, false, false, false},
    {QUIT, "QUIT", M::Keep, false, false, false, false, false},
    {OPTIONS, "OPTIONS", M::Keep, false, true, true, false, false},
    {CREW_SCREEN, "CREW_SCREEN", M::Keep, true, false, false, true, false},
    {CREW_CREATOR, "CREW_CREATOR", M::Keep, false, true, false, false, false},
    {CREDITS, "CREDITS", M::CreditsTrack, false, false, false, false, false},
    {GAME_OVER_CREW, "GAME_OVER_CREW", M::Keep, false, false, false, false, false},
    {END_SCREEN, "END_SCREEN", M::Keep, false, false, false, false, false},
    {ACHIEVEMENTS, "ACHIEVEMENTS", M::Keep, false, true, true, false, false},
};

// Its state field reads NONE, so only its log name tells it apart from the real NONE row.
const StateTraits kUnknown = {NONE, "unknown", M::Keep, false, false, false, false, false};
} // namespace

// Example: traitsOf(OPTIONS) gives the row with sideScreen and recordsReturnState set; an int with
// no row, such as 999, gives kUnknown.
const StateTraits& traitsOf(int state)
{
    // The first row whose state matches wins.
    for (const StateTraits& row : kRows) {
        if (row.state == state) {
            return row;
        }
    }
    return kUnknown;
}

const std::vector<StateTraits>& allStateTraits()
{
    return kRows;
}

} // namespace Qor
