// When the pause menu may save: only over a running voyage, not during a mission, not after the
// run has ended, and not over screens reached from the title menu.
#include "screens/pause/PauseSaveRule.h"

#include <gtest/gtest.h>

namespace {

// The name is streamed with each failure so the failing row can be found.
struct SaveCase {
    const char* name;
    PauseSaveContext context;
    bool available;
};

// Sets gameInProgress, state and returnState. deployed and gameOver keep PauseSaveContext's
// defaults, and returnState defaults to Qor::NONE.
PauseSaveContext running(Qor::GameState state, Qor::GameState returnState = Qor::NONE)
{
    PauseSaveContext context;
    context.gameInProgress = true;
    context.state = state;
    context.returnState = returnState;
    return context;
}

// Takes the context by value and returns the changed copy, so it can wrap a running() call in one
// expression.
PauseSaveContext with(PauseSaveContext context, bool deployed, bool gameOver)
{
    context.deployed = deployed;
    context.gameOver = gameOver;
    return context;
}

// Same as running() but with gameInProgress cleared, so a row can show that the flag alone blocks
// saving.
PauseSaveContext notStarted(Qor::GameState state, Qor::GameState returnState)
{
    PauseSaveContext context = running(state, returnState);
    context.gameInProgress = false;
    return context;
}

TEST(PauseSaveRule, OfferedOnlyOverARunningVoyage)
{
    // The "without the flag" rows show that END_SCREEN and GAME_OVER_CREW refuse saving by state
    // alone. The deployed rows refuse it even when the settings screen returns to the mission.
    const SaveCase cases[] = {
        {"sector map", running(Qor::SECTOR), true},
        {"deployment", running(Qor::DEPLOY), true},
        {"mission after its end", running(Qor::MISSION), true},
        {"crew screen", running(Qor::CREW_SCREEN), true},
        {"settings opened from the map", running(Qor::OPTIONS, Qor::SECTOR), true},
        {"deeds opened from the crew screen", running(Qor::ACHIEVEMENTS, Qor::CREW_SCREEN), true},

        {"mission deployed", with(running(Qor::MISSION), true, false), false},
        {"settings over a deployed mission", with(running(Qor::OPTIONS, Qor::MISSION), true, false), false},
        {"game over on the crew screen", with(running(Qor::GAME_OVER_CREW), false, true), false},
        {"end screen", with(running(Qor::END_SCREEN), false, true), false},
        {"end screen without the flag", running(Qor::END_SCREEN), false},
        {"game-over crew screen without the flag", running(Qor::GAME_OVER_CREW), false},

        // A voyage loaded earlier is still in memory, but the player came from the title menu.
        {"deeds opened from the title", running(Qor::ACHIEVEMENTS, Qor::MAIN_MENU), false},
        {"settings opened from the title", running(Qor::OPTIONS, Qor::MAIN_MENU), false},
        {"deeds over settings from the title", running(Qor::ACHIEVEMENTS, Qor::OPTIONS), false},
        {"title menu", running(Qor::MAIN_MENU), false},
        {"crew creator", running(Qor::CREW_CREATOR), false},
        {"credits", running(Qor::CREDITS), false},

        {"no voyage started, deeds from the map state", notStarted(Qor::ACHIEVEMENTS, Qor::SECTOR), false},
        {"no voyage started, sector", notStarted(Qor::SECTOR, Qor::NONE), false},
    };
    for (const SaveCase& c : cases) {
        EXPECT_EQ(isPauseSaveAvailable(c.context), c.available) << c.name;
    }
}

TEST(PauseSaveRule, NothingIsOfferedByDefault)
{
    // A default-built context has no state that makes saving available.
    EXPECT_FALSE(isPauseSaveAvailable(PauseSaveContext{}));
}

} // namespace
