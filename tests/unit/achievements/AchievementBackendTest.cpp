// The base backend: statistic checks (with duplicated and unknown names), targets, unlocking and
// clearing one achievement or all of them, and what each does to the profile's list.
#include "support/AchievementFakes.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Stats = std::vector<std::pair<std::string, int>>;

using AchievementBackend = AchievementBackendFixture<RecordingBackend>;

TEST_F(AchievementBackend, TargetsByIdWithMinusOneForUnknown)
{
    // A target of 0 marks an event entry, which is unlocked by a call and not by a statistic.
    // Unknown ids, including ones that differ only in case, give -1.
    EXPECT_EQ(backend.GetStatTarget("memento_collector2"), 51);
    EXPECT_EQ(backend.GetStatTarget("add_alien"), 0);
    EXPECT_EQ(backend.GetStatTarget("no_such_achievement"), -1);
    EXPECT_EQ(backend.GetStatTarget("Space_Jumper"), -1) << "ids compare case-sensitively";
}

TEST_F(AchievementBackend, ValueChecksReportTheStatisticAndFeedTheirEntries)
{
    backend.checkJumps(20);
    // The distance is reported truncated: 12.9 becomes 12, both in the statistic and in
    // space_traveller's progress.
    backend.checkDistance(12.9f);
    backend.checkPlanets(13);
    // 599 leaves food_glutton locked, so its target lies above 599. 13 planets and 5 mementos
    // reach space_explorer and memento_collector1, and memento_collector2 keeps 5 as progress
    // toward its 51.
    backend.checkFood(599);
    backend.checkUnlockedMementos(5);
    EXPECT_EQ(backend.stats, (Stats{{"jump_count", 20},
                                    {"distance_travelled", 12},
                                    {"planet_count", 13},
                                    {"food_count", 599},
                                    {"memento_count", 5}}));
    EXPECT_EQ(entry("space_jumper").current, 20);
    EXPECT_EQ(entry("space_traveller").current, 12);
    EXPECT_TRUE(entry("space_explorer").unlocked);
    EXPECT_FALSE(entry("food_glutton").unlocked);
    EXPECT_TRUE(entry("memento_collector1").unlocked);
    EXPECT_FALSE(entry("memento_collector2").unlocked);
    EXPECT_EQ(entry("memento_collector2").current, 5);
}

TEST_F(AchievementBackend, CountingChecksCountDuplicatesAndIgnoreUnknownNames)
{
    struct Case {
        const char* name;
        // A pointer to a member function lets one table drive all three counting checks, each
        // called on the fixture's backend.
        void (AchievementManager::*check)(std::vector<std::string>);
        std::vector<std::string> given;
        const char* stat;
        int count;
        const char* entryId;
    };
    // Only exact names count. A duplicate counts twice, while lower case or a trailing space
    // counts nothing, like an unknown name, and an empty list still reports 0.
    const std::vector<Case> cases = {
        {"one known, one stranger", &AchievementManager::checkUnlockedResearch,
         {"dovir_blackhole_research_0", "dovir_something_else"}, "research_count", 1, "researcher2"},
        {"empty research", &AchievementManager::checkUnlockedResearch, {}, "research_count", 0, "researcher2"},
        {"a research id twice", &AchievementManager::checkUnlockedResearch,
         {"dovir_neutronstar_research_1", "dovir_neutronstar_research_1"}, "research_count", 2, "researcher2"},
        {"twelve strangers", &AchievementManager::checkAliveCharacters,
         std::vector<std::string>(12, "Someone Else"), "crew_saved", 0, "crew_saviour"},
        {"near miss in case", &AchievementManager::checkAliveCharacters, {"rorov udori", "Rorov Udori "},
         "crew_saved", 0, "crew_saviour"},
        {"a dead name twice", &AchievementManager::checkKilledCharacters, {"Devav Zeduzo", "Devav Zeduzo", "Nobody"},
         "crew_killed", 2, "crew_killer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that each check is seen to report exactly one statistic.
        backend.stats.clear();
        (backend.*c.check)(c.given);
        ASSERT_EQ(backend.stats.size(), 1u);
        EXPECT_EQ(backend.stats[0], std::make_pair(std::string(c.stat), c.count));
        EXPECT_EQ(entry(c.entryId).current, c.count);
    }
}

TEST_F(AchievementBackend, FullListsUnlockTheCountingEntries)
{
    backend.checkAliveCharacters(backend.characterNames);
    backend.checkKilledCharacters(backend.characterNames);
    // The backend's own full lists reach every target, and a research count above zero also
    // unlocks researcher1.
    backend.checkUnlockedResearch(backend.researchIds);
    EXPECT_TRUE(entry("crew_saviour").unlocked);
    EXPECT_TRUE(entry("crew_killer").unlocked);
    EXPECT_TRUE(entry("researcher2").unlocked);
    EXPECT_TRUE(entry("researcher1").unlocked);
}

TEST_F(AchievementBackend, ResearchRequestsTheFirstResearcherOnlyWhenSomethingCounts)
{
    // A list with no known id records nothing in the profile. One known id adds researcher1, whose
    // progress stays 0, while researcher2 counts 1.
    backend.checkUnlockedResearch({"dovir_something_else"});
    EXPECT_TRUE(profile.ids.empty());
    EXPECT_FALSE(entry("researcher1").unlocked);

    backend.checkUnlockedResearch({"dovir_blackhole_research_0"});
    EXPECT_EQ(profile.ids, std::vector<std::string>{"researcher1"});
    EXPECT_TRUE(entry("researcher1").unlocked);
    EXPECT_EQ(entry("researcher1").current, 0);
    EXPECT_EQ(entry("researcher2").current, 1);
}

TEST_F(AchievementBackend, UnlockByIdRecordsEachIdOnce)
{
    LogCapture log;
    for (int save = 0; save < 3; ++save) {
        // The same research check runs three times, yet researcher1 is recorded and logged once,
        // so unlocking an entry that is already unlocked is silent.
        backend.checkUnlockedResearch({"dovir_blackhole_research_0"}); // every profile load and save
    }
    EXPECT_TRUE(backend.UnlockAchievement("add_alien"));
    EXPECT_TRUE(backend.UnlockAchievement("add_alien"));
    // Unknown ids also return true and are appended to the profile list, though no entry exists
    // for them.
    EXPECT_TRUE(backend.UnlockAchievement("not_an_achievement"));
    EXPECT_EQ(profile.ids, (std::vector<std::string>{"researcher1", "add_alien", "not_an_achievement"}));
    EXPECT_TRUE(entry("add_alien").unlocked);
    EXPECT_EQ(log.count("Unlocked Achievement: add_alien"), 1) << "recorded and logged once";
    EXPECT_EQ(log.count("Unlocked Achievement: researcher1"), 1) << "the research check on every save logs nothing new";
}

TEST_F(AchievementBackend, UnlockAllListsEveryIdAsItStandsAndClearByIdRemovesOneCopy)
{
    profile.ids = {"space_jumper"};
    EXPECT_TRUE(backend.unlockAll());
    // 22 is the space_jumper set above plus the ids unlockAll appends. It does not skip the copy
    // already there, hence two space_jumper.
    ASSERT_EQ(profile.ids.size(), 22u);
    EXPECT_EQ(std::count(profile.ids.begin(), profile.ids.end(), "space_jumper"), 2);
    for (const Achievement& each : backend.achievements) {
        EXPECT_TRUE(each.unlocked) << each.id;
        EXPECT_EQ(each.current, each.target) << each.id;
    }

    LogCapture log;
    // Clearing removes only the earliest copy. The pre-set space_jumper goes, so add_alien, the
    // first id unlockAll appended, becomes ids[0], and the entry drops back to 0 progress.
    EXPECT_TRUE(backend.ClearAchievement("space_jumper"));
    EXPECT_EQ(std::count(profile.ids.begin(), profile.ids.end(), "space_jumper"), 1);
    EXPECT_EQ(profile.ids.size(), 21u);
    EXPECT_EQ(profile.ids[0], "add_alien") << "the later ids move up, order kept";
    EXPECT_FALSE(entry("space_jumper").unlocked);
    EXPECT_EQ(entry("space_jumper").current, 0);
    EXPECT_EQ(log.count("Cleared Achievement: space_jumper"), 1);
}

TEST_F(AchievementBackend, ClearAllEmptiesTheListAndLocksEverything)
{
    backend.unlockAll();
    LogCapture log;
    // clearAll empties the list and logs once, not once per entry.
    EXPECT_TRUE(backend.clearAll());
    EXPECT_TRUE(profile.ids.empty());
    for (const Achievement& each : backend.achievements) {
        EXPECT_FALSE(each.unlocked) << each.id;
        EXPECT_EQ(each.current, 0) << each.id;
    }
    EXPECT_EQ(log.count("Achievements Cleared"), 1);
}

TEST_F(AchievementBackend, LaterCheckBelowTargetLocksAnUnlockedStatisticEntry)
{
    backend.unlockAll();
    // Two names fall below crew_saviour's target, so the earlier unlock is undone and progress
    // becomes 2. add_alien, an event entry, stays unlocked because counting checks leave it alone.
    backend.checkAliveCharacters({"Rorov Udori", "Vorirov Oziv"});
    EXPECT_FALSE(entry("crew_saviour").unlocked);
    EXPECT_EQ(entry("crew_saviour").current, 2);
    EXPECT_TRUE(entry("add_alien").unlocked) << "events keep their state";
}

TEST_F(AchievementBackend, WithoutAProfileOnlyTheEntriesChange)
{
    // With no profile every call still returns true and the entries change, while the fixture's
    // profile list stays empty.
    backend.setProfile(nullptr);
    EXPECT_TRUE(backend.UnlockAchievement("add_alien"));
    EXPECT_TRUE(backend.unlockAll());
    EXPECT_TRUE(backend.ClearAchievement("add_alien"));
    EXPECT_FALSE(entry("add_alien").unlocked);
    EXPECT_TRUE(backend.clearAll());
    EXPECT_TRUE(profile.ids.empty());
}

} // namespace
