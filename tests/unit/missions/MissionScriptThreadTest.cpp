/*
 * Runs mission scripts through LuaManager on its real script thread while the test thread plays
 * the game's main thread. The fixture wires fakes for crew, ship, profile and achievements into a
 * MissionCampaign, MissionManager and LuaManager that share one WorldMutex and one
 * MainThreadQueue; each simulated frame drains that queue, moves a manual clock and steps the
 * manager. The tests cover a full story from reveal to leaving, script and library failures turned
 * into one popup on the main thread, the reach of each scripting call into the fakes, and
 * replacing a running script. Later tests cover stopping a runaway script by force and giving up a
 * script stuck in a native call, which must not touch game objects afterwards.
 */
#include "missions/LuaManager.h"

#include "core/MainThreadQueue.h"
#include "core/WorldMutex.h"
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "missions/scripting/ScriptState.h"
#include "missions/scripting/ScriptStopControl.h"
#include "missions/scripting/ScriptThread.h"
#include "support/FinalisedObject.h"
#include "support/LogCapture.h"
#include "support/MissionFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Both paths are built by joining string literals onto the FARWATCH_SOURCE_DIR macro, so they
// point into the source tree rather than into a build folder.
const std::string fixtures = FARWATCH_SOURCE_DIR "/tests/fixtures/missions/";
const std::string kLibraryScript = FARWATCH_SOURCE_DIR "/assets/missions/library/library.lua";

// A mission run on the real script thread. The test thread is the main thread: it drains the
// main-thread queue and runs mission frames on a hand-moved clock, as the game's loop does.
class MissionScriptThreadTest : public ::testing::Test {
protected:
    // The manual clock becomes the game's time source here, so every timing in the mission code
    // moves only when the test advances it.
    void SetUp() override
    {
        Qor::setTimeSource(&clock);
        crew = FakeCrew::withParty({"Ann", "Bo", "Cy"});
        // Index 1 (Bo) gets the Pilot trait and social 8 so that trait and attribute lookups from
        // scripts have a known answer to report.
        crew.party[1].traits = {"Pilot"};
        crew.party[1].social = 8;
        // The mission name comes back in the rank grant and in the ship's marker log, which the
        // tests compare against.
        mission.details["Name"] = "Beacon";
        mission.details["Mission Type"] = "side";
        manager.settings.missionPrint = false;
        host.libraryPath = kLibraryScript;
        // The hook records the text and the calling thread, so a test can check that popups raised
        // by the script thread were carried over to the main thread.
        host.openErrorPopup = [this](const std::string& text) {
            popups.push_back(text);
            popupThreads.push_back(std::this_thread::get_id());
        };
    }

    void TearDown() override
    {
        // The Lua state is destroyed while the manual clock is still installed, so anything that
        // reads the time while shutting the script down still finds a source.
        host.destroyLuaState();
        Qor::setTimeSource(nullptr);
    }

    // Starting a mission and launching the script are done under one hold of the world mutex, so
    // the script thread cannot touch the world before startMission has finished.
    void start(const std::string& script)
    {
        std::lock_guard<WorldMutex> lock(world); // as the app's frame does
        manager.startMission(&mission);
        host.doThreadedFile(script);
    }

    // One main-thread frame, 50 ms after the last.
    void frame()
    {
        std::lock_guard<WorldMutex> lock(world);
        // Work the script thread queued since the last frame runs first; only then is the clock
        // moved on and the manager stepped, as one game frame would do.
        mainThread.drain();
        clock.advanceMilliseconds(50);
        manager.frame();
    }

    // Runs frames until the condition holds (checked with the world mutex held); false after
    // ten seconds of real time.
    template <class Condition>
    bool pumpUntil(Condition condition)
    {
        // The deadline is measured in wall-clock time, not on the manual clock, which moves 50 ms
        // per frame however fast the loop runs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            frame();
            {
                // The condition reads objects the script thread also changes, so it is evaluated
                // only while holding the world mutex.
                std::lock_guard<WorldMutex> lock(world);
                if (condition()) {
                    return true;
                }
            }
            // The short sleep, taken without the lock, gives the script thread time to run between
            // frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    bool setShown(std::size_t index) const
    {
        const auto& sets = manager.transcript().visibleChoiceSets();
        // Returns false both for a set that has not yet arrived in the transcript and for one that
        // has arrived but is not yet shown.
        return sets.size() > index && sets[index].shown;
    }

    // The leading :: selects the helper at namespace scope; without it the call would name this
    // member function itself.
    std::vector<std::string> shownTexts() const { return ::shownTexts(manager); }

    ManualTimeSource clock;
    WorldMutex world;
    MainThreadQueue mainThread;
    FakeCrew crew;
    FakeShip ship;
    FakeProfile profile;
    FakeAchievements achievements;
    Mission mission;
    // Members are built in declaration order, so each object here exists before the ones that take
    // it by reference; the LuaManager is destroyed first, before the manager and fakes it uses.
    MissionCampaign campaign{profile};
    MissionManager manager{campaign, achievements, crew, profile, ship, &world};
    LuaManager host{manager, achievements, crew, ship, mainThread, &world};
    std::vector<std::string> popups;
    std::vector<std::thread::id> popupThreads;
};

TEST_F(MissionScriptThreadTest, StoryWalkRevealsChoosesKillsAndCloses)
{
    start(fixtures + "story_walk.lua");

    ASSERT_TRUE(pumpUntil([&] { return setShown(0); }));
    // At the latest with the second line (earlier when the set arrives in time: the
    // deterministic case is in the mission manager's own tests).
    ASSERT_FALSE(shownTexts().empty());
    EXPECT_EQ(shownTexts().front(), "First line.");
    EXPECT_LE(shownTexts().size(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return shownTexts().size() == 2; }));
    EXPECT_FALSE(manager.transcript().answerByDigit(2)); // the locked option
    EXPECT_TRUE(manager.transcript().answerByDigit(3));  // by key

    ASSERT_TRUE(pumpUntil([&] { return setShown(1); }));
    // Options are indexed from zero here, so options[2] is the third option, the one answered by
    // digit 3 in the first set.
    const ChoiceSet& again = *manager.transcript().visibleChoiceSets()[1].set;
    EXPECT_TRUE(again.options[2].locked); // chosen before
    EXPECT_TRUE(again.options[1].locked);
    // Answers set 1 with its first option.
    EXPECT_TRUE(manager.transcript().answerChoice(1, 0, true)); // by click

    ASSERT_TRUE(pumpUntil([&] { return !crew.kills.empty(); }));
    const std::vector<std::string> atDeath = shownTexts(); // never before its line is shown
    EXPECT_NE(std::find(atDeath.begin(), atDeath.end(), "Ann stumbles."), atDeath.end());
    // The death comes with the line that tells it.
    EXPECT_EQ(atDeath.back(), "[LOST] Ann fell in the dark.");
    // The fake records each kill as index, reason and sound joined by colons; the reason keeps its
    // <charName> placeholder, while the shown line has the name put in.
    EXPECT_EQ(crew.kills, std::vector<std::string>{"0:<charName> fell in the dark.:sound"});

    ASSERT_TRUE(pumpUntil([&] { return setShown(2); }));
    EXPECT_TRUE(manager.transcript().answerByDigit(1));
    ASSERT_TRUE(pumpUntil([&] { return !manager.deployed.load(); }));
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{
                                "First line.", "Second line.", "You chose 3.", "Then 1.", "Ann stumbles.",
                                "[LOST] Ann fell in the dark.", "After the fall.", "",
                                "Press LEAVE to exit the terminal."}));
    EXPECT_TRUE(manager.saveRequested.load());
    EXPECT_TRUE(manager.leave());
    ASSERT_TRUE(pumpUntil([&] { return host.scriptEnded(); }));
    EXPECT_TRUE(mission.isCompleted);
    EXPECT_EQ(host.lastResult, 0);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(crew.grants.front(), "rank 0:Beacon");
}

TEST_F(MissionScriptThreadTest, FailuresGiveOneErrorPopupOnTheMainThread)
{
    const struct {
        const char* name;
        std::string script;
        const char* logFragment;
    } cases[] = {
        {"runtime error", fixtures + "script_error.lua", "reactor breach"},
        {"syntax error", fixtures + "syntax_error.lua", "syntax_error.lua"},
        {"missing script", fixtures + "no_such_script.lua", "no_such_script.lua"},
        {"dot call", fixtures + "bad_arguments.lua", "call it with a colon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is reused across the cases, so the recorded popups are cleared before each
        // one.
        popups.clear();
        popupThreads.clear();
        LogCapture log;
        start(c.script);
        // Waits until the script has ended and nothing is left queued for the main thread.
        ASSERT_TRUE(pumpUntil([&] { return host.scriptEnded() && mainThread.pending() == 0; }));
        // One more frame after the queue ran empty, so a second popup queued late would show in
        // the count below.
        frame();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0], LuaManager::errorPopupText);
        // The popup must have been raised on this thread, which stands for the main thread, not on
        // the script thread.
        EXPECT_EQ(popupThreads[0], std::this_thread::get_id());
        EXPECT_TRUE(log.contains("Lua Environment Failed in doFile()!: "));
        EXPECT_TRUE(log.contains(c.logFragment));
        // The mission is not ended, but saving works again.
        EXPECT_FALSE(manager.deployed.load());
        EXPECT_FALSE(mission.isCompleted);
    }
}

TEST_F(MissionScriptThreadTest, LibraryRunsFirstWithoutGameObjects)
{
    // A probe library replaces the game's library, so the script can show that the library ran
    // before it did.
    host.libraryPath = fixtures + "probe_library.lua";
    LogCapture log;
    start(fixtures + "uses_probe.lua");
    ASSERT_TRUE(pumpUntil([&] { return !manager.deployed.load() && host.scriptEnded(); }));
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(shownTexts().front(), "the library ran first");
    EXPECT_EQ(host.lastResult, 1);
    EXPECT_TRUE(log.contains("-- 1"));
    EXPECT_TRUE(mission.isCompleted); // a non-zero result completes the mission
}

TEST_F(MissionScriptThreadTest, FailedLibraryStartsNoScript)
{
    host.libraryPath = fixtures + "broken_library.lua";
    LogCapture log;
    start(fixtures + "story_walk.lua");
    // Checked straight after start, with no frame run, so the failed library must already have
    // left the script ended.
    EXPECT_TRUE(host.scriptEnded());
    EXPECT_FALSE(manager.deployed.load());
    // The popup is queued for the main thread and appears only once a frame drains the queue.
    frame();
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_TRUE(log.contains("library fault"));
    EXPECT_TRUE(manager.transcript().visibleLines().empty());
}

TEST_F(MissionScriptThreadTest, EveryApiCallReachesItsObject)
{
    // The engineer index is set before the run so the script can report it back as getEng=2.
    crew.engIndex = 2;
    start(fixtures + "api_tour.lua");
    ASSERT_TRUE(pumpUntil([&] { return !manager.deployed.load() && host.scriptEnded(); }));
    EXPECT_TRUE(popups.empty());
    const std::vector<std::string> texts = shownTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Tour");
    // The report is the third line from the end; the same index picks its revealed line below, so
    // the two describe one line.
    const std::string& report = texts[texts.size() - 3];
    // The coloured name keeps its colour as a run of the line.
    const RevealedLine& reportLine = manager.transcript().visibleLines()[manager.transcript().visibleLines().size() - 3];
    EXPECT_TRUE(std::any_of(reportLine.runs.begin(), reportLine.runs.end(), [](const ColourTags::Run& run) {
        return !run.plain && run.text == "Ann" && run.colour == ColourTags::Rgb{10, 20, 30};
    }));
    for (const char* expected :
         {"hasQuestItem=true", "hasQuestItemAfter=false", "getChoiceResponse=-1", "random=number",
          "getDifficulty=Medium", "getDiffScale=6", "hasLead=true", "getDeployStatus=true", "getHealth=100",
          "getSensors=4", "getEngineSpeed=0.05", "getFood=10", "getDaysWithoutFood=-1", "getCharDetail=Ann",
          "getCharAttr=8", "getCharName=Bo", "getCharColoredName=Ann", "getGender=nonbinary",
          "getEng=2", "getLead=1", "getCrewByName=1", "getCrewTraits=1", "getCharTrait=true", "hasMemento=true",
          "leastAttr=5", "mostAttr=8", "totalAttr=18", "crewWithMost=1", "crewWithLeast=0", "depCrewLeft=3",
          "randomCrewIgnoringCrew=1", "depCrewTotal=3", "crewOnShipLeft=true", "crewIsAlive=true",
          "aliveCrewLeft=0,1,2", "aliveAfterKill=0,2"}) {
        EXPECT_NE(report.find(expected), std::string::npos) << expected << " in " << report;
    }
    // Each ship value holds the fake's starting value after every change the tour script made.
    EXPECT_EQ(ship.food, 13);
    EXPECT_EQ(ship.fuel, 18);
    EXPECT_EQ(ship.health, 95);
    EXPECT_EQ(ship.shields, 107);
    EXPECT_EQ(ship.log, (std::vector<std::string>{"sensors:lensing correction", "engine:plasma sail", "marker:Beacon"}));
    EXPECT_EQ(crew.newCrewNames, std::vector<std::string>{"Darud Zorud"});
    EXPECT_EQ(achievements.unlocked, std::vector<std::string>{"add_alien"});
    EXPECT_EQ(manager.endScreen, "end_lost_hull.png");
    EXPECT_FALSE(manager.gameOver.load()); // endGame after the end was ignored
    EXPECT_EQ(manager.transcript().visibleChoiceSets().size(), 2u);
    // The script took the quest item away again after it first reported it present.
    EXPECT_TRUE(manager.hasQuestItem("earth_archive") == false);
}

TEST_F(MissionScriptThreadTest, NextMissionStopsAndJoinsAPreviousScript)
{
    start(fixtures + "waits_politely.lua");
    ASSERT_TRUE(pumpUntil([&] { return setShown(0); }));
    // A second start while the first script waits on its choice set.
    start(fixtures + "story_walk.lua"); // the waiting script is stopped and joined first
    ASSERT_TRUE(pumpUntil([&] { return setShown(0); }));
    EXPECT_EQ(manager.transcript().visibleLines().front().text, "First line.");
    EXPECT_TRUE(popups.empty());
}

TEST_F(MissionScriptThreadTest, RunawayScriptIsStoppedWhenThePlayerLeaves)
{
    LogCapture log;
    start(fixtures + "runaway.lua");
    ASSERT_TRUE(pumpUntil([&] { return !manager.transcript().visibleLines().empty(); }));
    ASSERT_FALSE(host.scriptEnded());
    // Read from the manual clock: stopScript's waits move this clock, so the elapsed time shows
    // how long the stop waited.
    const std::int64_t stopping = clock.nowMicroseconds();
    {
        std::lock_guard<WorldMutex> lock(world); // the app holds it; stopping releases it to wait
        host.stopScript();
    }
    // Stopped by force when the grace period was over, not given up a second later.
    const std::int64_t waited = clock.nowMicroseconds() - stopping;
    EXPECT_TRUE(host.scriptEnded());
    EXPECT_GE(waited, Scripting::ScriptStopControl::graceMicroseconds);
    // The wait falls between the grace period and the point where the script would have been given
    // up instead.
    EXPECT_LT(waited, Scripting::ScriptStopControl::graceMicroseconds + Scripting::ScriptThread::abandonAfterGraceMicroseconds);
    EXPECT_TRUE(log.contains("Script stopped: still running 2 s after the stop request: " + fixtures + "runaway.lua"));
    EXPECT_FALSE(log.contains("Script abandoned"));
    frame();
    EXPECT_TRUE(popups.empty()); // a forced stop is no error
}

} // namespace

namespace {

TEST_F(MissionScriptThreadTest, GameLibraryHelpersWorkTogether)
{
    start(fixtures + "library_tour.lua");
    ASSERT_TRUE(pumpUntil([&] { return setShown(0); }));
    EXPECT_TRUE(manager.transcript().visibleChoiceSets()[0].set->options[1].locked);
    EXPECT_EQ(manager.transcript().visibleChoiceSets()[0].set->options[0].text, "1. Trust Bo");
    EXPECT_TRUE(manager.transcript().answerByDigit(1));
    ASSERT_TRUE(pumpUntil([&] { return !manager.deployed.load() && host.scriptEnded(); }));
    EXPECT_TRUE(popups.empty());

    std::vector<std::string> texts = shownTexts();
    const auto has = [&](const std::string& line) { return std::find(texts.begin(), texts.end(), line) != texts.end(); };
    EXPECT_TRUE(has("[SCAN] Nothing on the scopes."));
    // The fixture's blank line is written more than once but only one copy is shown.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " "), 1); // a repeated blank line is dropped
    EXPECT_TRUE(has("Bo takes the helm; they nods."));
    EXPECT_TRUE(has("Choice 1, alive 3, meal 6"));
    EXPECT_TRUE(has("[STORES] Food +12"));
    EXPECT_TRUE(has("[TANKS] Fuel -3"));
    EXPECT_TRUE(has("[HULL] Hull -10"));
    EXPECT_TRUE(has("[SHIELDS] Shields -5"));
    EXPECT_TRUE(has("[DOVIR] Question 1 of 11 answered: How far does a dark mass bend the light behind it?"));
    EXPECT_TRUE(has("[DOVIR] Question 2 of 11 answered: Does space turn with the dark as it spins?"));
    EXPECT_TRUE(has("third step: nil"));
    EXPECT_TRUE(has("check: true"));
    EXPECT_EQ(ship.food, 22);
    EXPECT_EQ(ship.health, 90);
    EXPECT_EQ(ship.log, (std::vector<std::string>{"sensors:lensing correction", "sensors:lensing correction",
                                                  "engine:frame-drag slingshot"}));
    EXPECT_EQ(profile.research,
              (std::vector<std::string>{"dovir_blackhole_research_0", "dovir_blackhole_research_1"}));
    EXPECT_EQ(achievements.unlocked, std::vector<std::string>{"out_of_gas"});
    EXPECT_EQ(crew.party[1].mementos, (std::vector<std::string>{"compass", "badge"}));
    EXPECT_TRUE(crew.party[0].dead); // injured without a medical cache
    // The script finished with false, so the mission is not marked completed.
    EXPECT_FALSE(mission.isCompleted); // finish(false)
}

} // namespace

namespace {

// A library call that blocks until the test lets it go: no hook can interrupt it. Before it
// blocks it leaves an object in the state whose finaliser tells when the state is closed.
std::promise<void>* blockedEntered = nullptr;
// Kept at namespace scope because a plain C function registered with Lua cannot capture test
// locals; the test below sets all three before the script starts.
std::shared_future<void> blockedRelease;
std::atomic<bool> stateClosed{false};

// Used as the finaliser of the object left in the state; it runs only when that object is
// collected or the state is closed.
int markClosed(lua_State*)
{
    stateClosed = true;
    return 0;
}

int blockingCall(lua_State* L)
{
    // The object is anchored in the registry, so ordinary garbage collection cannot finalise it
    // early; only closing the state runs markClosed.
    pushFinalisedObject(L, markClosed);
    luaL_ref(L, LUA_REGISTRYINDEX);
    // Tells the test that the script is now inside the call, then blocks until the test releases
    // it.
    blockedEntered->set_value();
    blockedRelease.wait();
    return 0;
}

TEST(MissionScriptAbandon, AScriptStuckInOneCallIsGivenUpAndTouchesNothingAfterwards)
{
    ManualTimeSource clock;
    Qor::setTimeSource(&clock);
    MainThreadQueue mainThread;
    FakeCrew crew = FakeCrew::withParty({"Ann"});
    FakeShip ship;
    std::promise<void> entered;
    std::promise<void> letGo;
    blockedEntered = &entered;
    blockedRelease = letGo.get_future().share();
    stateClosed = false;
    FakeProfile profile;
    FakeAchievements achievements;
    Mission mission;
    MissionCampaign campaign(profile);
    // Built without a world mutex here, so none is held or released while stopping.
    MissionManager manager(campaign, achievements, crew, profile, ship);
    auto host = std::make_unique<LuaManager>(manager, achievements, crew, ship, mainThread);
    host->libraryPath = kLibraryScript;
    // Adds blockingCall to the script's state so the fixture script can enter it.
    host->extendState = [](Scripting::ScriptState& state) { state.addFunction("blockingCall", blockingCall); };
    manager.startMission(&mission);
    LogCapture log;
    const std::string script = fixtures + "stuck_call.lua";
    host->doThreadedFile(script);
    // Waits in real time for the script thread to reach the blocking call, failing after ten
    // seconds.
    ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);

    const std::int64_t began = clock.nowMicroseconds();
    // No mutex is held here; stopScript runs through the grace period and then the time limit for
    // giving up before it returns.
    host->stopScript();
    const std::int64_t waited = clock.nowMicroseconds() - began;
    const std::int64_t bound =
        Scripting::ScriptStopControl::graceMicroseconds + Scripting::ScriptThread::abandonAfterGraceMicroseconds;
    EXPECT_GE(waited, bound);
    // Up to 100 ms past the combined limit is allowed on the manual clock.
    EXPECT_LT(waited, bound + 100'000);
    EXPECT_TRUE(host->scriptEnded());
    // Exactly one abandonment message is expected for this script.
    EXPECT_EQ(log.count("Script abandoned: still inside a library call 3 s after the stop request: " + script), 1);

    host.reset(); // the game may even shut down meanwhile
    const int fuelBefore = ship.fuel;
    // Releasing the call lets the abandoned script continue after its host is gone.
    letGo.set_value();
    // Its next call comes and is refused; the script ends and its thread closes the state.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Spins in real time until the finaliser reports that the state was closed, failing after ten
    // seconds.
    while (!stateClosed && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(stateClosed);
    EXPECT_EQ(ship.fuel, fuelBefore); // its next call was refused
    EXPECT_FALSE(mission.isCompleted); // and its result reported nothing
    // Nothing was left queued for the main thread by the abandoned script.
    EXPECT_EQ(mainThread.pending(), 0u);
    Qor::setTimeSource(nullptr);
}

} // namespace
