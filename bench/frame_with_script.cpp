// The game's own frame loop (the real Game: its phases, its window and its 30 fps limit) on the
// mission screen, beside a mission script that does nothing but bound calls. Reports how many
// bound calls the script gets through per second and the longest it waited for one (a bound
// call is a wait for the world mutex plus a few field reads). Needs a display: run under Xvfb,
// from the build folder (the asset folder is found there); HOME is pointed at a temporary folder.
#include "achievements/VoidAchievementManager.h"
#include "app/Game.h"
#include "voyage/Voyage.h"
#include "core/StateManager.h"
#include "crew/CharacterManager.h"
#include "missions/Mission.h"
#include "missions/scripting/ScriptState.h"
#include "platform/Folders.h"
#include "presentation/popups/WindowScreenManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Written by the script thread only, read by the main thread while the script runs.
std::atomic<std::int64_t> boundCalls{0};
std::atomic<std::int64_t> longestCallNanos{0};
Clock::time_point lastMark; // the script thread's own

// After each bound call: one more, and how long it took since the previous mark.
int tally(lua_State*)
{
    const Clock::time_point now = Clock::now();
    boundCalls.fetch_add(1, std::memory_order_relaxed);
    const std::int64_t took = (now - lastMark).count();
    if (took > longestCallNanos.load(std::memory_order_relaxed)) {
        longestCallNanos.store(took, std::memory_order_relaxed);
    }
    lastMark = now;
    return 0;
}

// Before the first counted call and after each deliberate pause of the script.
int mark(lua_State*)
{
    lastMark = Clock::now();
    return 0;
}

// Nothing but bound calls; every ten thousand it asks whether the mission still runs (which
// rests 10 ms, not counted), as a well-behaved script does.
const char* const countingScript = R"(
msnMgr:addMessage("Counting.")
while true do
    mark()
    for i = 1, 10000 do
        ship:getFood()
        tally()
    end
    if not msnMgr:getDeployStatus() then
        return 0
    end
end
)";

void BM_FrameLoopBesideAScript(benchmark::State& state)
{
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("farwatch-bench-home-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    const std::filesystem::path script = home / "counting.lua";
    std::ofstream(script) << countingScript;

    VoidAchievementManager achievements;
    auto game = std::make_unique<Game>(achievements);
    game->SetupWindow(sf::Style::Titlebar | sf::Style::Close, 1280, 720);
    if (!game->window.isOpen()) {
        state.SkipWithError("no window (is there a display?)");
        return;
    }
    game->ResizeWindow();
    game->getVoyage().getLuaManager().extendState = [](Scripting::ScriptState& scriptState) {
        scriptState.addFunction("tally", tally);
        scriptState.addFunction("mark", mark);
    };
    Mission mission;
    mission.details["Name"] = "Count";
    mission.details["Mission Type"] = "side";
    mission.details["Lua file"] = std::filesystem::relative(script, Qor::getAssetFolder()).string();

    const auto seconds = std::chrono::seconds(state.range(0));
    for (auto _ : state) {
        game->getVoyage().startMission(&mission);
        StateManager::getInstance()->setGameState(Qor::MISSION, true, false);
        game->getFrameLoop().restartClocks();
        // The mission screen's first frames load and lay out; the figures start a second later.
        const Clock::time_point warm = Clock::now() + std::chrono::seconds(1);
        while (Clock::now() < warm) {
            game->gameLoop();
        }
        boundCalls = 0;
        longestCallNanos = 0;
        int frames = 0;
        const Clock::time_point began = Clock::now();
        while (Clock::now() - began < seconds) {
            game->gameLoop();
            ++frames;
        }
        const double elapsed = std::chrono::duration<double>(Clock::now() - began).count();
        const auto calls = static_cast<double>(boundCalls.load());
        const auto longest = static_cast<double>(longestCallNanos.load());
        game->getVoyage().shutdown(); // stops the script
        state.counters["frames_per_s"] = frames / elapsed;
        state.counters["bound_calls_per_s"] = calls / elapsed;
        state.counters["longest_call_ms"] = longest / 1e6;
    }
    WindowScreenManager::getInstance()->deleteWindowScreen();
    game.reset();
    CharacterManager::destroyInstance();
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_FrameLoopBesideAScript)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
