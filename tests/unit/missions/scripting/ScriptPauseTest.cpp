#include "core/WorldMutex.h"
#include "missions/scripting/ScriptState.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// A poll that finds nothing and asks for a rest after the call.
class Poller {
public:
    int poll()
    {
        entered = true;
        Scripting::pauseAfterCall(300'000);
        return -1;
    }
    int busy() { return 1; }

    std::atomic<bool> entered{false};
};

TEST(ScriptPauseAfterCall, RestsWithTheWorldMutexReleased)
{
    TempFolder folder;
    WorldMutex world;
    Scripting::ScriptState state(&world);
    state.addType<Poller>("Poller").method("poll", &Poller::poll).method("busy", &Poller::busy);
    Poller poller;
    state.setGlobal("poller", &poller);
    const std::string script = folder.write("poll.lua", "assert(poller:poll() == -1)\nassert(poller:busy() == 1)").string();

    const auto began = std::chrono::steady_clock::now();
    auto run = std::async(std::launch::async, [&] { return state.runFile(script); });
    while (!poller.entered) {
        std::this_thread::yield();
    }
    // While the script thread rests, the main thread gets the mutex.
    bool gotMutex = false;
    while (!gotMutex && run.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        gotMutex = world.try_lock();
    }
    const bool scriptStillResting = run.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (gotMutex) {
        world.unlock();
    }
    const Scripting::ScriptRunResult result = run.get();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    EXPECT_TRUE(gotMutex);
    EXPECT_TRUE(scriptStillResting);
    EXPECT_EQ(result.outcome, Scripting::ScriptOutcome::Finished) << result.errorMessage;
    EXPECT_GE(seconds, 0.3); // the rest happened, once: the next call did not rest again
    EXPECT_LT(seconds, 0.6);
}

} // namespace
