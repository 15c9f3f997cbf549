#pragma once

#include "core/GameState.h"

// Where the achievements screen's leave button goes: back to the screen it was entered from.
// The title menu is set up afresh; another screen (the one under the pause menu) is shown as it
// was. When the pause menu was opened over this screen itself and its deeds button pressed, the
// recorded state is this screen, and leaving goes to the title menu. The pressed button stays on
// screen for the switch's pause (hold) either way.
struct AchievementsLeave {
    Qor::GameState state;
    bool setup;
    bool hold;
};

AchievementsLeave achievementsLeaveFor(Qor::GameState returnState);
