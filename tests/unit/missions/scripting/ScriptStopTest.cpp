#include "ScriptToys.h"
#include "platform/LoggerManager.h"
#include "platform/Clock.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

using Scripting::ScriptOutcome;
using Scripting::ScriptRunResult;
using Scripting::ScriptState;
using namespace std::chrono_literals;

namespace {

// Every real wait in these tests is bounded: a script that fails to stop fails the test
// instead of hanging it.
constexpr auto generousTimeout = 5s;

// Scripts run on a thread of their own, as in the game; the game's clock is a manual one,
// so the grace period passes only when a test says so.
class ScriptStop : public ::testing::Test {
protected:
    ScriptStop() { Qor::setTimeSource(&clock); }

    ~ScriptStop() override
    {
        // A failed expectation may leave the script running: stop it for good before leaving.
        if (running.valid()) {
            if (worldMutex.heldByThisThread()) {
                worldMutex.releaseAll();
            }
            state->requestStop();
            clock.advanceMilliseconds(60'000);
            running.wait();
        }
        Qor::setTimeSource(nullptr);
    }

    void start(const std::string& source, WorldMutex* mutex = nullptr)
    {
        state = std::make_unique<ScriptState>(mutex);
        bindToyCrew(*state);
        state->setGlobal("toy", &toy);
        scriptPath = folder.write("runaway.lua", source).string();
        running = std::async(std::launch::async, [this] { return state->runFile(scriptPath); });
    }

    bool finishesWithin(std::chrono::milliseconds limit) { return running.wait_for(limit) == std::future_status::ready; }
    bool stillRunning() { return running.wait_for(0s) != std::future_status::ready; }

    // Waits (bounded) until the script has called toy:tick() the given number of times more.
    // Each call is many VM instructions, so thousands of calls mean the stop hook has looked
    // at the clock many times in between.
    bool waitForTicks(int more)
    {
        const int target = toy.ticks.load() + more;
        const auto deadline = std::chrono::steady_clock::now() + generousTimeout;
        while (toy.ticks.load() < target) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::yield();
        }
        return true;
    }

    ManualTimeSource clock;
    TempFolder folder;
    WorldMutex worldMutex;
    ToyCrew toy;
    std::unique_ptr<ScriptState> state;
    std::string scriptPath;
    std::future<ScriptRunResult> running;
};

TEST_F(ScriptStop, LoopingScriptIsStoppedOnlyAfterTheGracePeriod)
{
    start("while true do toy:tick() end");
    ASSERT_TRUE(waitForTicks(1));

    clock.advanceMilliseconds(60'000);
    ASSERT_TRUE(waitForTicks(20'000));
    EXPECT_TRUE(stillRunning()) << "time alone never stops a script";

    state->requestStop();
    clock.advanceMilliseconds(2'000);
    ASSERT_TRUE(waitForTicks(20'000));
    EXPECT_TRUE(stillRunning()) << "a script gets the whole grace period";

    clock.advanceMilliseconds(1);
    ASSERT_TRUE(finishesWithin(generousTimeout));
    const ScriptRunResult result = running.get();
    EXPECT_EQ(result.outcome, ScriptOutcome::Stopped);
    EXPECT_EQ(result.firstResult, 0);
    EXPECT_TRUE(result.errorMessage.empty());
}

TEST_F(ScriptStop, EmptyLoopIsStopped)
{
    start("while true do end");
    state->requestStop();
    clock.advanceMilliseconds(1'999);
    // This script gives no sign of progress, so "not yet" needs a short real wait.
    EXPECT_FALSE(finishesWithin(50ms));
    clock.advanceMilliseconds(2);
    ASSERT_TRUE(finishesWithin(generousTimeout));
    EXPECT_EQ(running.get().outcome, ScriptOutcome::Stopped);

    const std::string log = readWholeFile(LoggerManager::getInstance()->logPath);
    const std::string line = "Script stopped: still running 2 s after the stop request: " + scriptPath + "\n";
    EXPECT_THAT(log, ::testing::HasSubstr(line));
    EXPECT_EQ(log.find(line), log.rfind(line)) << "one line per stop";
}

TEST_F(ScriptStop, ProtectedCallsCannotSwallowTheStop)
{
    const char* scripts[] = {
        "while true do pcall(function() while true do end end) end",
        "while true do xpcall(function() while true do end end, function(e) return e end) end",
        "while true do xpcall(function() error('x') end, function(e) while true do end end) end",
        "xpcall(function() while true do end end, function(e) while true do end end)",
        "while true do local ok, e = pcall(function() while true do end end) pcall(error, 'replaced') end",
        "while true do pcall(pcall, function() while true do end end) end",
        "while true do pcall(loadstring('while true do end')) end",
        "local function spin() while true do end end\nwhile true do pcall(spin) pcall(spin) end",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        start(script);
        state->requestStop();
        clock.advanceMilliseconds(2'001);
        ASSERT_TRUE(finishesWithin(generousTimeout));
        const ScriptRunResult result = running.get();
        EXPECT_EQ(result.outcome, ScriptOutcome::Stopped) << result.errorMessage;
    }
}

TEST_F(ScriptStop, ScriptThatReturnsInTimeFinishesNormally)
{
    start("while toy:keepRunning() do toy:tick() end\nreturn 1");
    ASSERT_TRUE(waitForTicks(1));
    state->requestStop();
    clock.advanceMilliseconds(1'000);
    toy.told = true; // the game's own stop signal, which a well-behaved script polls
    ASSERT_TRUE(finishesWithin(generousTimeout));
    const ScriptRunResult result = running.get();
    EXPECT_EQ(result.outcome, ScriptOutcome::Finished);
    EXPECT_EQ(result.firstResult, 1);
}

TEST_F(ScriptStop, StopWhileTheScriptWaitsForTheWorldMutex)
{
    start("while true do toy:tick() end", &worldMutex);
    ASSERT_TRUE(waitForTicks(1));

    worldMutex.lock(); // the main thread's fixed step: the script's next call has to wait
    const int ticksWhileHeld = toy.ticks.load();
    state->requestStop();
    clock.advanceMilliseconds(3'000);
    {
        // Waiting for the script thread while holding the mutex would deadlock: release first.
        WorldMutexRelease release(worldMutex);
        ASSERT_TRUE(finishesWithin(generousTimeout));
    }
    EXPECT_TRUE(worldMutex.heldByThisThread());
    worldMutex.unlock();
    EXPECT_EQ(running.get().outcome, ScriptOutcome::Stopped);
    EXPECT_GE(toy.ticks.load(), ticksWhileHeld);
}

} // namespace
