// The empty-roster rule: only a running voyage with no living crew, on the voyage's screens
// between missions, goes back to the title; the title's own screens (the crew creator above
// all, which empties and refills the roster) never send the player away.
#include "voyage/EmptyRosterRule.h"

#include "core/StateTraits.h"

#include <gtest/gtest.h>

#include <set>

TEST(EmptyRosterRule, OnlyTheVoyageScreensBetweenMissionsEndAVoyageWithoutCrew)
{
    const std::set<Qor::GameState> ending = {Qor::INTRO, Qor::SECTOR, Qor::DEPLOY, Qor::CREW_SCREEN};
    for (const Qor::StateTraits& row : Qor::allStateTraits()) {
        const Qor::GameState state = row.state;
        SCOPED_TRACE(row.logName);
        EXPECT_EQ(emptyRosterEndsVoyage(state, true, true), ending.count(state) == 1);
        EXPECT_FALSE(emptyRosterEndsVoyage(state, false, true)) << "no voyage runs";
        EXPECT_FALSE(emptyRosterEndsVoyage(state, true, false)) << "someone is still alive";
    }
    for (const Qor::GameState kept : {Qor::CREW_CREATOR, Qor::MAIN_MENU, Qor::OPTIONS, Qor::ACHIEVEMENTS,
                                      Qor::MISSION, Qor::GAME_OVER_CREW}) {
        EXPECT_FALSE(emptyRosterEndsVoyage(kept, true, true)) << kept;
    }
}
