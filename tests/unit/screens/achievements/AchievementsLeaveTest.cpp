// Leaving the achievements screen goes back where it was entered from, and the pause menu's Save
// over it writes only while a voyage runs under it.
#include "screens/achievements/AchievementsLeave.h"
#include "screens/pause/PauseSaveRule.h"

#include <gtest/gtest.h>

namespace {

// The screen returns to the recorded state and sets up again only when going to MAIN_MENU. A
// recorded ACHIEVEMENTS state falls back to MAIN_MENU. hold is set in every row.
TEST(AchievementsLeave, ReturnsToTheRecordedState)
{
    struct Case {
        Qor::GameState recorded;
        Qor::GameState state;
        bool setup;
    };
    const Case cases[] = {
        {Qor::MAIN_MENU, Qor::MAIN_MENU, true},
        {Qor::SECTOR, Qor::SECTOR, false},
        {Qor::MISSION, Qor::MISSION, false},
        {Qor::ACHIEVEMENTS, Qor::MAIN_MENU, true},
    };
    for (const Case& c : cases) {
        const AchievementsLeave leave = achievementsLeaveFor(c.recorded);
        EXPECT_EQ(leave.state, c.state) << c.recorded;
        EXPECT_EQ(leave.setup, c.setup) << c.recorded;
        EXPECT_TRUE(leave.hold) << c.recorded;
    }
}

// Save is offered only in the row where the first flag is set, the other two are clear, and the
// screen was entered from SECTOR. Entering from MAIN_MENU, or from ACHIEVEMENTS itself, refuses it
// even with a voyage loaded.
TEST(AchievementsLeave, PauseSaveOverTheScreenOnlyWithAVoyageUnderIt)
{
    struct Case {
        const char* name;
        PauseSaveContext context;
        bool available;
    };
    const Case cases[] = {
        {"entered from the title at start-up", {false, false, false, Qor::ACHIEVEMENTS, Qor::MAIN_MENU}, false},
        {"entered from the title with a voyage loaded", {true, false, false, Qor::ACHIEVEMENTS, Qor::MAIN_MENU},
         false},
        {"entered from the map", {true, false, false, Qor::ACHIEVEMENTS, Qor::SECTOR}, true},
        {"entered from the map while deployed", {true, false, true, Qor::ACHIEVEMENTS, Qor::SECTOR}, false},
        {"entered from the map after game over", {true, true, false, Qor::ACHIEVEMENTS, Qor::SECTOR}, false},
        {"deeds pressed over the screen itself", {true, false, false, Qor::ACHIEVEMENTS, Qor::ACHIEVEMENTS}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isPauseSaveAvailable(c.context), c.available) << c.name;
    }
}

} // namespace
