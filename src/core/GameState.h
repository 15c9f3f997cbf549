#pragma once

namespace Qor {
// The screen being shown. SPLASH and 8 are never entered.
enum GameState : int {
    NONE = 0,
    SPLASH = 1,
    MAIN_MENU = 2,
    SETUP = 3,
    INTRO = 4,
    SECTOR = 5,
    DEPLOY = 6,
    MISSION = 7,
    QUIT = 9,
    OPTIONS = 10,
    CREW_SCREEN = 11,
    CREW_CREATOR = 12,
    CREDITS = 13,
    GAME_OVER_CREW = 14,
    END_SCREEN = 15,
    ACHIEVEMENTS = 16,
};
// One past the highest state: the size of a table indexed by state.
constexpr int kStateSlots = ACHIEVEMENTS + 1;
} // namespace Qor
