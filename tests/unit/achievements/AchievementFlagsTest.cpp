// The start-up flags: clearing wins over unlocking, each logs its line first, and what the
// profile holds afterwards; with the unlock flag the whole start-up leaves all 21 unlocked.
#include "support/AchievementFakes.h"
#include "support/LogCapture.h"

#include "achievements/AchievementFlags.h"
#include "achievements/VoidAchievementManager.h"
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Runs each test against the void backend with a profile listing add_alien and space_jumper, and
// puts the global argument list back afterwards so one test's flags never reach the next.
class AchievementFlags : public AchievementBackendFixture<VoidAchievementManager> {
protected:
    void SetUp() override
    {
        // Saved before the base set-up so TearDown restores exactly what was there before this
        // test began.
        savedArgv = Qor::argv;
        AchievementBackendFixture::SetUp();
        // Loading after listing the two ids marks their entries unlocked, which is why the no-flag
        // test expects a count of 2.
        profile.ids = {"add_alien", "space_jumper"};
        backend.LoadRemoteAchievements();
    }

    void TearDown() override { Qor::argv = savedArgv; }

    // Builds an argument list as the game would see it: a program name first, then the given
    // flags, replacing whatever was there before.
    static void startWith(std::vector<std::string> flags)
    {
        Qor::argv = {"farwatch"};
        Qor::argv.insert(Qor::argv.end(), flags.begin(), flags.end());
    }

    // Counts every entry whose unlocked flag is set, whatever its position in the backend's list.
    int unlockedCount() const
    {
        return static_cast<int>(std::count_if(backend.achievements.begin(), backend.achievements.end(),
                                              [](const Achievement& each) { return each.unlocked; }));
    }

    std::vector<std::string> savedArgv;
};

TEST_F(AchievementFlags, NoFlagLeavesProfileAndEntries)
{
    // Only exact, lowercase, double-dash flags count: a value suffix, different case or a missing
    // dash each leave the flag unrecognised, so None comes back and the two loaded entries stay as
    // they were.
    for (const std::vector<std::string>& argv :
         {std::vector<std::string>{}, {"--achievements-unlock=1"}, {"--Achievements-Clear"}, {"achievements-clear"}}) {
        startWith(argv);
        EXPECT_EQ(applyAchievementFlags(backend), AchievementFlag::None);
        EXPECT_EQ(profile.ids, (std::vector<std::string>{"add_alien", "space_jumper"}));
        EXPECT_EQ(unlockedCount(), 2);
    }
}

TEST_F(AchievementFlags, ClearWinsInEitherOrder)
{
    for (const std::vector<std::string>& argv : {std::vector<std::string>{"--achievements-clear"},
                                                 {"--achievements-clear", "--achievements-unlock"},
                                                 {"--achievements-unlock", "--achievements-clear"}}) {
        // The previous pass cleared the list, so each pass relists and reloads the two ids before
        // trying its flags.
        profile.ids = {"add_alien", "space_jumper"};
        backend.LoadRemoteAchievements();
        LogCapture log;
        startWith(argv);
        // Clear is returned whichever of the two flags comes first in the argument list.
        EXPECT_EQ(applyAchievementFlags(backend), AchievementFlag::Clear);
        EXPECT_TRUE(profile.ids.empty());
        EXPECT_EQ(unlockedCount(), 0);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"Locking all acheivements", "Achievements Cleared"}));
    }
}

TEST_F(AchievementFlags, UnlockListsAllTwentyOneAndUnlocksEveryEntry)
{
    profile.ids.clear();
    LogCapture log;
    startWith({"--achievements-unlock"});
    EXPECT_EQ(applyAchievementFlags(backend), AchievementFlag::Unlock);
    // ASSERT stops the test before the index loop if the size is wrong, so profile.ids[i] is never
    // read past its end.
    ASSERT_EQ(profile.ids.size(), 21u);
    for (std::size_t i = 0; i < backend.achievements.size(); ++i) {
        // The list follows entry order, so the i-th listed id is the i-th entry's id.
        EXPECT_EQ(profile.ids[i], backend.achievements[i].id);
    }
    EXPECT_EQ(unlockedCount(), 21);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Unlocking all acheivements", "All Achievements Unlocked"}));
}

// The rest of start-up under the unlock flag, as the profile does it: its loader raises the
// lifetime figures and lists to what the backend asks for (targets, crew names, research ids),
// the backend restores the listed ids, and the save right after re-runs every check.
TEST_F(AchievementFlags, UnlockStartUpKeepsAllTwentyOneUnlockedAfterTheChecks)
{
    profile.ids.clear();
    startWith({"--achievements-unlock"});
    applyAchievementFlags(backend);

    // Each figure is read from the backend's own targets, so the checks get values exactly at
    // their thresholds; mementos and planets are passed one above.
    const int food = backend.GetStatTarget("food_glutton");
    const float distance = static_cast<float>(backend.GetStatTarget("space_traveller"));
    const int jumps = backend.GetStatTarget("space_jumper");
    const int mementos = backend.GetStatTarget("memento_collector2") + 1; // "memento0" .. "memento51"
    const int planets = backend.GetStatTarget("space_explorer") + 1;
    backend.LoadRemoteAchievements();
    // A check given a total below its target relocks a statistic entry, as the void backend test
    // shows with 49 jumps, so every check here must receive at least its target for all 21 to stay
    // unlocked.
    backend.checkDistance(distance);
    backend.checkFood(food);
    backend.checkJumps(jumps);
    backend.checkUnlockedMementos(mementos);
    backend.checkPlanets(planets);
    // The full name and research lists are passed so the crew and research checks see every item.
    backend.checkAliveCharacters(backend.characterNames);
    backend.checkKilledCharacters(backend.characterNames);
    backend.checkUnlockedResearch(backend.researchIds);

    EXPECT_EQ(unlockedCount(), 21);
    EXPECT_EQ(profile.ids.size(), 21u);
}

} // namespace
