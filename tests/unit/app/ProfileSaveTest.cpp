// What the missions reported joins a stored profile without losing what it already held.
#include "support/JsonText.h"
#include "support/TempFolder.h"

#include "voyage/Player.h"
#include "voyage/PlayerProfileFile.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfileSaveTest, ReportedNamesJoinTheStoredListsOnceAfterTheirNames)
{
    // Each case gives the stored file's text and the exact compact JSON expected after the reports
    // are added and saved.
    const struct {
        const char* name;
        const char* stored;
        const char* expected;
    } cases[] = {
        {"nothing stored", "{}",
         R"({"AllAliveEndingMembers":["Mira Sol"],"AllResearch":["dovir_blackhole_research_0"],"TotalDistanceTravelled":0.0,)"
         R"("TotalFoodUsed":0,"TotalFuelUsed":0,"TotalJumpsMade":0,"TotalVisitedPlanets":["Drake 77","Beacon"]})"},
        {"names already held are not repeated, other members stay",
         R"({"TotalJumpsMade":4,"TotalVisitedPlanets":["Drake 77","Old"],"unlockedAchievements":["x"]})",
         R"({"AllAliveEndingMembers":["Mira Sol"],"AllResearch":["dovir_blackhole_research_0"],"TotalDistanceTravelled":0.0,)"
         R"("TotalFoodUsed":0,"TotalFuelUsed":0,"TotalJumpsMade":4,"TotalVisitedPlanets":["Drake 77","Old","Beacon"],)"
         R"("unlockedAchievements":["x"]})"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // The path is fixed before the file is written, so load reads whatever the case stored.
        const PlayerProfileFile file((folder.path() / "playerSave.json").string());
        folder.write("playerSave.json", c.stored);
        Player player;
        file.load(player);

        // Reports go through the MissionProfile base, the interface a mission reports to; Player
        // is that profile.
        MissionProfile& reported = player;
        reported.addPlanet("Drake 77");
        reported.addPlanet("Beacon");
        // The expected lists hold no null entry, so this report is dropped; Drake 77, already
        // stored in the second case, is not added twice and new names follow the stored ones.
        reported.addPlanet("null"); // a mission without a name
        reported.addSurvivingCrew("Mira Sol");
        reported.addResearch("dovir_blackhole_research_0");
        ASSERT_TRUE(file.save(player)) << c.name;
        // Parsing and compacting first makes the comparison ignore spacing; keys no report
        // touched, such as unlockedAchievements, survive the round trip.
        EXPECT_EQ(compactJson(parseJsonText(readWholeFile(file.path()))), c.expected) << c.name;
    }
}

} // namespace
