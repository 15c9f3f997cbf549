#pragma once

#include "core/GameState.h"

#include <vector>

namespace Qor {

// What the game does with its music when a state is entered.
enum class EntryMusic {
    Keep,         // whatever plays goes on
    SpaceSounds,  // the ship's space ambience starts
    CreditsTrack, // all music fades out and the credits track fades in
    TitleTrack,   // the title track starts again, unless the player comes back from a side screen
};

// Everything the game needs to know about a state besides its screen, in one row per state, so
// that a new screen means a new enum value, one row here and the screen's own wiring.
struct StateTraits {
    GameState state;
    // The name the run log shows on entering the state.
    const char* logName;
    EntryMusic music;
    // The screen only exists inside a running voyage (the pause menu may save over it).
    bool voyageScreen;
    // Reached from the title or the pause menu, it leaves to where it came from (the title track
    // goes on when it does).
    bool sideScreen;
    // Entering it records the state it was opened from, for its Leave button.
    bool recordsReturnState;
    // A voyage whose living crew is gone ends here and goes back to the title. The mission screen
    // ends its mission itself, and the title's screens refill the roster for reasons of their own.
    bool emptyRosterEndsVoyage;
    // The thrusters paused under the pause menu play on when it closes.
    bool thrustersResumeAfterPause;
};

// The row of `state`; a value outside the enum gets a row named "unknown" with every trait off.
const StateTraits& traitsOf(int state);
// Every state the game defines, in enum order.
const std::vector<StateTraits>& allStateTraits();

} // namespace Qor
