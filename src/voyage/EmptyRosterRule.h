#pragma once

#include "core/GameState.h"

// A voyage whose living crew is gone goes back to the title menu. The rule looks only at the
// voyage's own screens between missions: the title's screens (crew creator, settings, credits,
// achievements) refill or leave the roster for reasons of their own while a voyage may still
// be marked running, the mission screen ends its mission itself (its script must be stopped
// first), and the game-over crew screen is where a lost crew is shown.
bool emptyRosterEndsVoyage(Qor::GameState state, bool gameInProgress, bool rosterEmpty);
