// CPU time of a mission script that waits for the player: the game's library asks a question
// and polls for the answer while the main thread takes the set over and never answers. Runs
// for 10 s (real time) and reports the script thread's share of one core (process CPU time
// minus the main thread's). Target: under 2 %.
#include "core/MainThreadQueue.h"
#include "core/WorldMutex.h"
#include "missions/LuaManager.h"
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "platform/Folders.h"
#include "../tests/support/MissionFakes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

double cpuSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_ScriptWaitingForAChoice(benchmark::State& state)
{
    const std::filesystem::path script = std::filesystem::temp_directory_path() /
                                         ("farwatch-bench-wait-" + std::to_string(getpid()) + ".lua");
    std::ofstream(script) << "return run(function()\n  say(\"Which way?\")\n  ask({\"Left\", \"Right\"})\n  "
                             "finish()\nend)\n";
    for (auto _ : state) {
        WorldMutex world;
        MainThreadQueue mainThread;
        FakeCrew crew = FakeCrew::withParty({"Ann", "Bo"});
        FakeShip ship;
        FakeProfile profile;
        FakeAchievements achievements;
        MissionCampaign campaign(profile);
        MissionManager manager(campaign, achievements, crew, profile, ship, &world);
        LuaManager host(manager, achievements, crew, ship, mainThread, &world);
        Mission mission;
        mission.details["Name"] = "Wait";
        {
            std::lock_guard<WorldMutex> lock(world);
            manager.startMission(&mission);
            host.doThreadedFile(script.string());
        }

        const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double mainBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto began = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - began < std::chrono::seconds(10)) {
            {
                std::lock_guard<WorldMutex> lock(world); // one frame at 60 per second
                mainThread.drain();
                manager.frame();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        const double scriptCpu =
            (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore) - (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore);
        state.counters["script_cpu_percent"] = 100.0 * scriptCpu / wall;
        if (manager.transcript().visibleChoiceSets().empty() || host.scriptEnded()) {
            state.SkipWithError("the script was not waiting for a choice");
        }
        std::lock_guard<WorldMutex> lock(world);
        host.stopScript();
    }
    std::filesystem::remove(script);
}
BENCHMARK(BM_ScriptWaitingForAChoice)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
