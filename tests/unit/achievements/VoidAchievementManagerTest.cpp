// The platform-free backend: unlocks and clears change the profile's list and the entries, no
// statistic is stored, and at start the entries the profile lists show as unlocked.
#include "support/AchievementFakes.h"
#include "support/LogCapture.h"

#include "achievements/VoidAchievementManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using VoidBackend = AchievementBackendFixture<VoidAchievementManager>;

// The profile's list is the only record this backend has: what it is asked to unlock goes there
// once and shows at once, a clear takes it out again, and an id of no entry is refused.
TEST_F(VoidBackend, UnlockAndClearRequestsChangeTheListAndTheEntries)
{
    // Each case sets the profile's list, makes its requests in order and states the answers, the
    // list afterwards and which entries end up unlocked, the latter in entry order.
    struct Case {
        const char* name;
        std::vector<std::string> listed;
        std::vector<std::pair<bool, std::string>> requests; // true: unlock, false: clear
        std::vector<std::string> listAfter;
        std::vector<std::string> unlockedAfter;
        std::vector<bool> answers;
    };
    // The ADD_ALIEN request shows ids are matched with case, and a second unlock of an id already
    // listed still answers true without listing it again.
    const std::vector<Case> cases = {
        {"an ending", {}, {{true, "victory_drake1"}}, {"victory_drake1"}, {"victory_drake1"}, {true}},
        {"asked twice, listed once",
         {"eat_crew"},
         {{true, "add_alien"}, {true, "add_alien"}},
         {"eat_crew", "add_alien"},
         {"add_alien", "eat_crew"},
         {true, true}},
        {"no such entry", {}, {{true, "not_an_achievement"}, {true, "ADD_ALIEN"}}, {}, {}, {false, false}},
        {"cleared",
         {"eat_crew", "add_alien"},
         {{false, "eat_crew"}},
         {"add_alien"},
         {"add_alien"},
         {true}},
        {"unlocked then cleared", {}, {{true, "party_wipe"}, {false, "party_wipe"}}, {}, {}, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // clearAll before each case keeps one case's unlocks from reaching the next; the list is
        // then set and loaded.
        backend.clearAll();
        profile.ids = c.listed;
        backend.LoadRemoteAchievements();
        std::vector<bool> answers;
        // The first member of each pair picks UnlockAchievement or ClearAchievement; each boolean
        // answer is kept in order.
        for (const auto& [unlock, id] : c.requests) {
            answers.push_back(unlock ? backend.UnlockAchievement(id) : backend.ClearAchievement(id));
        }
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(profile.ids, c.listAfter);
        std::vector<std::string> unlocked;
        // Walking the entries gives table order, which is why the listed-once case expects
        // add_alien before eat_crew while the list itself keeps request order.
        for (const Achievement& each : backend.achievements) {
            if (each.unlocked) {
                unlocked.push_back(each.id);
            }
        }
        EXPECT_EQ(unlocked, c.unlockedAfter);
    }
}

TEST_F(VoidBackend, ARefusedIdIsLoggedAsRefusedNotAsUnlocked)
{
    LogCapture log;
    // ending_test is not an entry, so it is refused and only the refusal line is written.
    EXPECT_FALSE(backend.UnlockAchievement("ending_test"));
    EXPECT_TRUE(backend.UnlockAchievement("add_darud"));
    EXPECT_EQ(log.count("Unknown achievement refused: \"ending_test\""), 1);
    EXPECT_EQ(log.count("Unlocked Achievement: ending_test"), 0);
    EXPECT_EQ(log.count("Unlocked Achievement: add_darud"), 1);
}

TEST_F(VoidBackend, StoresNoStatistics)
{
    int value = 77;
    // SetStat answers true yet keeps nothing: GetStat then fails and leaves the caller's 77
    // untouched, and progress reads 0 of 0 for a real or unknown id.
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
    // The research check asks for researcher1 through an unlock request, which lands in the list;
    // the jump check only changes the entry.
    backend.checkUnlockedResearch({"dovir_blackhole_research_0"});
    EXPECT_TRUE(entry("space_jumper").unlocked);
    EXPECT_TRUE(entry("researcher1").unlocked) << "its unlock request is kept";
    EXPECT_EQ(profile.ids, std::vector<std::string>{"researcher1"});
    // 49 is one below space_jumper's target of 50.
    backend.checkJumps(49);
    EXPECT_FALSE(entry("space_jumper").unlocked) << "a statistic entry follows its total";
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
        // Loading answers true even for an empty list or ids that match no entry; a duplicate
        // unlocks its entry once and unknown ids are skipped.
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
