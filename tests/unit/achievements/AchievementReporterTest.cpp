// Reports made on another thread (the mission script's) reach the entries only on the main
// thread, in the order they were made, while the main thread keeps running the screen's step.
// Built with ThreadSanitizer, this shows the entries, their looks and the profile's list are
// never touched by two threads.
#include "support/AchievementFakes.h"

#include "achievements/AchievementReporter.h"
#include "core/MainThreadQueue.h"
#include "screens/achievements/AchievementBoard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

class AchievementReporterTest : public AchievementBackendFixture<RecordingBackend> {
protected:
    void SetUp() override
    {
        AchievementBackendFixture::SetUp();
        // Thread ids recorded while the base set-up built the entries are dropped, so the checks
        // below see only ids from each test's own work.
        registries.threads.clear();
    }

    // Declared before the reporter because members are built in declaration order and the reporter
    // is handed the queue at construction.
    MainThreadQueue queue;
    AchievementReporter reporter{backend, queue};
};

TEST_F(AchievementReporterTest, OnTheMainThreadAReportRunsAtOnce)
{
    EXPECT_TRUE(reporter.onMainThread());
    reporter.checkJumps(50);
    reporter.unlockAchievement("add_alien");
    // Nothing is queued: both reports took effect before returning.
    EXPECT_EQ(queue.pending(), 0u);
    EXPECT_TRUE(entry("space_jumper").unlocked);
    EXPECT_EQ(profile.ids, std::vector<std::string>{"add_alien"});
}

TEST_F(AchievementReporterTest, FromAnotherThreadEveryKindOfReportWaitsForTheDrain)
{
    std::thread script([this]() {
        // Checked inside the new thread, where onMainThread must answer false.
        EXPECT_FALSE(reporter.onMainThread());
        reporter.checkJumps(50);
        reporter.checkDistance(500.5f);
        reporter.checkPlanets(13);
        reporter.checkFood(600);
        reporter.checkUnlockedMementos(51);
        reporter.checkUnlockedResearch(backend.researchIds);
        reporter.checkAliveCharacters(backend.characterNames);
        reporter.checkKilledCharacters(backend.characterNames);
        reporter.unlockAchievement("add_darud");
    });
    script.join();

    // One queued item per call, nine in all, and none has run yet: no stats, no listed ids, no
    // thread ids recorded.
    EXPECT_EQ(queue.pending(), 9u);
    EXPECT_TRUE(backend.stats.empty());
    EXPECT_TRUE(profile.ids.empty());
    EXPECT_TRUE(registries.threads.empty()) << "nothing touched a texture or text off the main thread";

    // drain runs all nine on this thread and returns how many ran.
    EXPECT_EQ(queue.drain(), 9u);
    // The eight checks each leave a stat; the unlock request adds none.
    EXPECT_EQ(backend.stats.size(), 8u);
    for (const char* id : {"space_jumper", "space_traveller", "space_explorer", "food_glutton", "memento_collector2",
                           "researcher1", "researcher2", "crew_saviour", "crew_killer", "add_darud"}) {
        EXPECT_TRUE(entry(id).unlocked) << id;
    }
    // Only researcher1, which the research check requests as an unlock, and add_darud reach the
    // list, in report order; the other checks unlock entries without listing them.
    EXPECT_EQ(profile.ids, (std::vector<std::string>{"researcher1", "add_darud"}));
    EXPECT_EQ(registries.threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(AchievementReporterTest, ScriptThreadReportsWhileTheScreenSteps)
{
    constexpr int kReports = 400;
    std::atomic<bool> done{false};
    std::thread script([&]() {
        for (int i = 1; i <= kReports; ++i) {
            // i % 60 sweeps 0..59, so the memento total rises past 5 and 51 and falls back again;
            // i % 13 does the same for the crew list, from no names to all twelve.
            reporter.checkUnlockedMementos(i % 60);
            reporter.checkKilledCharacters(std::vector<std::string>(backend.characterNames.begin(),
                                                                    backend.characterNames.begin() + i % 13));
            reporter.checkUnlockedResearch({"dovir_blackhole_research_0"});
            reporter.unlockAchievement(i % 2 == 0 ? "add_alien" : "eat_crew");
        }
        reporter.checkUnlockedMementos(7);
        done = true;
    });

    AchievementBoard board;
    int steps = 0;
    // The loop stops only once the script has finished and nothing is left queued, running the
    // screen's drain, refresh and placement on each pass.
    while (!done.load() || queue.pending() > 0) {
        queue.drain();
        board.refresh(backend.achievements, &profile.ids);
        for (const AchievementBoard::Placement& place : board.placements()) {
            backend.achievements[place.index].setPosition(place.x, place.y);
        }
        ++steps;
    }
    script.join();
    // A last drain and refresh after join so the board reflects the final state.
    queue.drain();
    board.refresh(backend.achievements, &profile.ids);

    EXPECT_GT(steps, 0);
    EXPECT_EQ(entry("memento_collector2").current, 7) << "the last report decides";
    EXPECT_TRUE(entry("memento_collector1").unlocked);
    // The last pass has i = 400, and 400 % 13 = 10 killed names.
    EXPECT_EQ(entry("crew_killer").current, kReports % 13);
    // researcher1 comes first because the research check at i = 1 precedes that pass's unlock of
    // eat_crew; add_alien first appears at i = 2.
    EXPECT_EQ(profile.ids, (std::vector<std::string>{"researcher1", "eat_crew", "add_alien"}))
        << "each id recorded once";
    // add_alien is entry 0 and the last pass, i = 400, is even, so it was requested last.
    EXPECT_EQ(board.mostRecentIndex, 0) << "add_alien was recorded last";
    EXPECT_EQ(registries.threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

} // namespace
