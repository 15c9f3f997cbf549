// Scripts that try to hold the game: stuck in a long library call, looping over slow calls,
// eating memory. Stopping a script never takes more than the grace period plus a second; a
// script still inside one library call then is abandoned without touching game data.
#include "ScriptToys.h"
#include "missions/scripting/ScriptThread.h"
#include "platform/Clock.h"
#include "support/FinalisedObject.h"
#include "support/HostileFiles.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Scripting::ScriptOutcome;
using Scripting::ScriptRunResult;
using Scripting::ScriptState;
using Scripting::ScriptThread;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

constexpr auto graceAndASecond = std::chrono::microseconds(Scripting::ScriptStopControl::graceMicroseconds
                                                           + ScriptThread::abandonAfterGraceMicroseconds);
// What a busy test machine may add to a stop that keeps its bound.
constexpr auto slack = 700ms;

// A library call that no hook can interrupt: it returns only when the test says so.
std::atomic<bool> blockEntered{false};
std::atomic<bool> blockReleased{false};

int blockingLuaCall(lua_State*)
{
    blockEntered = true;
    while (!blockReleased) {
        std::this_thread::sleep_for(1ms);
    }
    return 0;
}

std::string writeScript(const TempFolder& folder, const std::string& name, const std::string& source)
{
    return folder.write(name, source).string();
}

struct StuckCase {
    const char* name;
    std::string source;
};

struct StopMeasure {
    ScriptThread::StopOutcome outcome;
    std::chrono::steady_clock::duration took;
    ScriptRunResult result;
};

// Runs the script on its own thread, lets it get stuck, then stops it as leaving a mission does.
StopMeasure runAndStop(const TempFolder& folder, const StuckCase& stuck)
{
    auto state = std::make_shared<ScriptState>();
    ScriptThread thread(state, writeScript(folder, std::string(stuck.name) + ".lua", stuck.source));
    std::this_thread::sleep_for(200ms);
    const auto start = std::chrono::steady_clock::now();
    const ScriptThread::StopOutcome outcome = thread.stop();
    return {outcome, std::chrono::steady_clock::now() - start, thread.result()};
}

TEST(ScriptThreadStop, StuckScriptsStopWithinTheGracePeriodAndASecond)
{
    TempFolder folder;
    const StuckCase cases[] = {
        {"exponential pattern", "string.find(('a'):rep(30)..'b', ('a?'):rep(30)..('a'):rep(30))"},
        {"quadratic pattern", "('a'):rep(2e5):find('.-b')"},
        {"150 lazy items", "string.match(('a'):rep(5000), ('.-'):rep(150)..'b')"},
        {"gsub with a hopeless pattern", "string.gsub(('a'):rep(3000), ('a?'):rep(40)..('a'):rep(40), 'x')"},
        {"sorting in a loop", "local t = {} for i = 1, 1e6 do t[i] = (i * 7919) % 1e6 end\n"
                              "while true do table.sort(t) table.sort(t, function(a, b) return a > b end) end"},
        {"big strings in a loop", "while true do pcall(string.rep, 'x', 1e7) end"},
        {"concatenating in a loop", "local t = {} for i = 1, 1e5 do t[i] = 'line ' .. i end\n"
                                    "while true do pcall(table.concat, t, ', ') end"},
        {"matching in a loop", "local s = ('ab'):rep(5e5) while true do pcall(string.gsub, s, 'a', 'c') end"},
    };
    // All at once, so the test takes one grace period, not one per case.
    std::vector<std::future<StopMeasure>> stops;
    for (const StuckCase& stuck : cases) {
        stops.push_back(std::async(std::launch::async, [&folder, &stuck] { return runAndStop(folder, stuck); }));
    }
    for (std::size_t i = 0; i < stops.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const StopMeasure measure = stops[i].get();
        EXPECT_EQ(measure.outcome, ScriptThread::StopOutcome::Joined) << "stopped, not abandoned";
        EXPECT_EQ(measure.result.outcome, ScriptOutcome::Stopped) << measure.result.errorMessage;
        EXPECT_LE(measure.took, graceAndASecond + slack);
    }
}

TEST(ScriptThreadStop, AScriptInsideOneLongCallIsAbandonedAndFreedByItsThread)
{
    TempFolder folder;
    blockEntered = false;
    blockReleased = false;
    WorldMutex worldMutex;
    ToyCrew toy;
    auto state = std::make_shared<ScriptState>(&worldMutex);
    bindToyCrew(*state);
    state->setGlobal("toy", &toy);
    state->addFunction("block", blockingLuaCall);
    const std::weak_ptr<ScriptState> watch = state;
    const std::string path = writeScript(folder, "stuck.lua", "toy:tick() block() toy:tick() return 1");

    LogCapture log;
    auto thread = std::make_unique<ScriptThread>(std::move(state), path);
    while (!blockEntered) {
        std::this_thread::sleep_for(1ms);
    }
    worldMutex.lock(); // the main thread's fixed step, as when the player leaves the mission
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(thread->stop(), ScriptThread::StopOutcome::Abandoned);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(worldMutex.heldByThisThread()) << "the lock is given back";
    worldMutex.unlock();
    EXPECT_GE(took, graceAndASecond);
    EXPECT_LE(took, graceAndASecond + slack);
    EXPECT_EQ(log.count("Script abandoned: still inside a library call 3 s after the stop request: " + path), 1);
    thread.reset(); // the game goes on; the thread is on its own

    EXPECT_FALSE(watch.expired()) << "the thread still holds its state";
    blockReleased = true;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!watch.expired() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(watch.expired()) << "the thread freed the state when the call returned";
    EXPECT_EQ(toy.ticks.load(), 1) << "nothing after the call reached game data";
}

// The gate itself, without the hook's help: the stop is not due yet when the state is
// abandoned, so the script's next bound call is what must refuse.
TEST(ScriptThreadStop, AnAbandonedStateRefusesEveryBoundCall)
{
    ManualTimeSource clock;
    Qor::setTimeSource(&clock);
    TempFolder folder;
    WorldMutex worldMutex;
    ToyCrew toy;
    auto state = std::make_shared<ScriptState>(&worldMutex);
    bindToyCrew(*state);
    state->setGlobal("toy", &toy);
    ScriptThread thread(state, writeScript(folder, "ticks.lua", "while true do toy:tick() end"));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (toy.ticks.load() < 1000 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    state->abandon();
    const int ticksWhenAbandoned = toy.ticks.load();
    const ScriptRunResult result = thread.wait();
    EXPECT_EQ(result.outcome, ScriptOutcome::Stopped);
    EXPECT_EQ(toy.ticks.load(), ticksWhenAbandoned);
    EXPECT_GE(ticksWhenAbandoned, 1000);
    Qor::setTimeSource(nullptr);
}

TEST(ScriptLimits, RunawayAllocationEndsWithAnErrorNotWithTheGame)
{
    TempFolder folder;
    const std::size_t limit = 8 * 1024 * 1024;
    const char* scripts[] = {
        "local t = {} while true do t[#t + 1] = {} end",
        "local s = 'x' while true do s = s .. s end",
        "local t = {} for i = 1, 1e9 do t[i] = ('y'):rep(1000) .. i end",
    };
    for (const char* source : scripts) {
        SCOPED_TRACE(source);
        ScriptState state(nullptr, limit);
        const ScriptRunResult result = state.runFile(writeScript(folder, "hungry.lua", source));
        EXPECT_EQ(result.outcome, ScriptOutcome::Error);
        EXPECT_THAT(result.errorMessage, HasSubstr("not enough memory (the script reached its memory limit of 8 MB)"));
        EXPECT_LE(state.memoryInUse(), limit);
        // The state is still usable: its next run works.
        const ScriptRunResult next = state.runFile(writeScript(folder, "next.lua", "collectgarbage() return 7"));
        EXPECT_EQ(next.firstResult, 7) << next.errorMessage;
    }
}

TEST(ScriptLimits, ProducersOfHugeStringsAndBlockingLoadersFailAtOnce)
{
    TempFolder folder;
    const std::string fifo = (folder.path() / "pipe.lua").string();
    HostileFiles::makeFifo(fifo);
    struct Case {
        std::string source; // the script, unless `file` names a file to run as the script
        std::string message;
        std::string file = {};
    };
    const Case cases[] = {
        {"return string.rep('abcdefgh', 2^28)", "resulting string too large in 'rep'"},
        {"return ('x'):rep(1e300)", "resulting string too large in 'rep'"},
        {"local s, t = ('z'):rep(1e6), {} for i = 1, 100 do t[i] = s end return table.concat(t, ',')",
         "resulting string too large in 'concat'"},
        {"return string.match(('a'):rep(5000), ('.-'):rep(200)..'b')", "pattern too complex"},
        {"", "cannot open " + fifo + ": is a FIFO, not a regular file", fifo},
        {"", "is a folder, not a regular file", folder.path().string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source + c.file);
        ScriptState state;
        auto running = std::async(std::launch::async,
                                  [&] { return state.runFile(c.file.empty() ? writeScript(folder, "producer.lua", c.source) : c.file); });
        ASSERT_EQ(running.wait_for(5s), std::future_status::ready);
        const ScriptRunResult result = running.get();
        EXPECT_EQ(result.outcome, ScriptOutcome::Error);
        EXPECT_THAT(result.errorMessage, HasSubstr(c.message));
    }
}

// A finaliser that stands for a long collection: it holds the collecting thread until the test
// lets it go.
std::atomic<bool> collectionEntered{false};
std::atomic<bool> collectionReleased{false};

int slowFinaliser(lua_State*)
{
    collectionEntered = true;
    while (!collectionReleased) {
        std::this_thread::yield();
    }
    return 0;
}

int slowGarbage(lua_State* L)
{
    pushFinalisedObject(L, slowFinaliser);
    return 1;
}

// A script that reached its memory limit has ended when its error comes back; collecting what
// it left is no part of its run, so a stop that comes meanwhile finds it ended instead of
// waiting for the collection and reporting the script as abandoned.
TEST(ScriptLimits, AStopAfterAScriptReachedItsLimitFindsItEndedWhateverItsGarbageCosts)
{
    ManualTimeSource clock;
    Qor::setTimeSource(&clock);
    TempFolder folder;
    collectionEntered = false;
    collectionReleased = false;
    auto state = std::make_shared<ScriptState>(nullptr, 8 * 1024 * 1024);
    state->addFunction("slowGarbage", slowGarbage);
    LogCapture log;
    // With the collector stopped only a full collection finalises `keep`, which is garbage once
    // the error has ended the chunk.
    ScriptThread thread(state, writeScript(folder, "hungry.lua",
                                           "collectgarbage('stop') local keep = slowGarbage()\n"
                                           "local t = {} while true do t[#t + 1] = {} end"));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!thread.finished() && !collectionEntered && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    const ScriptThread::StopOutcome outcome = thread.stop();
    collectionReleased = true;
    EXPECT_EQ(outcome, ScriptThread::StopOutcome::Joined);
    EXPECT_THAT(thread.result().errorMessage, HasSubstr("the script reached its memory limit of 8 MB"));
    EXPECT_FALSE(log.contains("Script abandoned"));
    // The state stays usable: its next run collects first.
    const ScriptRunResult next = state->runFile(writeScript(folder, "next.lua", "local t = {} for i = 1, 1e4 do t[i] = {} end return 7"));
    EXPECT_EQ(next.firstResult, 7) << next.errorMessage;
    Qor::setTimeSource(nullptr);
}

} // namespace
