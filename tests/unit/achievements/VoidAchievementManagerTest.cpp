// The platform-free backend: single requests are accepted and dropped, nothing is stored, and at
// start the entries the profile lists show as unlocked.
#include "support/AchievementFakes.h"
#include "support/LogCapture.h"

#include "achievements/VoidAchievementManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using VoidBackend = AchievementBackendFixture<VoidAchievementManager>;

TEST_F(VoidBackend, SingleUnlockAndClearRequestsChangeNothing)
{
    profile.ids = {"eat_crew"};
    entry("eat_crew").unlockAchievement();
    LogCapture log;

    EXPECT_TRUE(backend.UnlockAchievement("add_alien"));
    EXPECT_TRUE(backend.ClearAchievement("eat_crew"));
    EXPECT_FALSE(entry("add_alien").unlocked);
    EXPECT_TRUE(entry("eat_crew").unlocked);
    EXPECT_EQ(profile.ids, std::vector<std::string>{"eat_crew"});
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(VoidBackend, StoresNoStatistics)
{
    int value = 77;
    EXPECT_TRUE(backend.SetStat("jump_count", 12));
    EXPECT_FALSE(backend.GetStat("jump_count", &value));
    EXPECT_EQ(value, 77);
    EXPECT_EQ(backend.GetAchievementProgress("space_jumper"), sf::Vector2u(0, 0));
    EXPECT_EQ(backend.GetAchievementProgress("whatever"), sf::Vector2u(0, 0));
    EXPECT_FALSE(backend.IsAchievementRemotelyUnlocked("space_jumper"));
}

TEST_F(VoidBackend, ChecksStillDriveTheStatisticEntries)
{
    backend.checkJumps(50);
    backend.checkUnlockedResearch({"dovir_blackhole_research_0"});
    EXPECT_TRUE(entry("space_jumper").unlocked);
    EXPECT_FALSE(entry("researcher1").unlocked) << "its unlock request is dropped";
    EXPECT_TRUE(profile.ids.empty());
}

TEST_F(VoidBackend, RestoresTheEntriesTheProfileLists)
{
    struct Case {
        const char* name;
        std::vector<std::string> listed;
        std::vector<std::string> unlocked;
    };
    const std::vector<Case> cases = {
        {"empty list", {}, {}},
        {"one event", {"add_alien"}, {"add_alien"}},
        {"only strangers", {"unknown_one", "ADD_ALIEN"}, {}},
        {"twice and a statistic", {"add_darud", "space_jumper", "add_darud"}, {"space_jumper", "add_darud"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearAll();
        profile.ids = c.listed;
        EXPECT_TRUE(backend.LoadRemoteAchievements());
        EXPECT_EQ(profile.ids, c.listed) << "the list is only read";
        std::vector<std::string> unlocked;
        for (const Achievement& each : backend.achievements) {
            if (each.unlocked) {
                unlocked.push_back(each.id);
            }
        }
        EXPECT_EQ(unlocked, c.unlocked);
    }
}

} // namespace
