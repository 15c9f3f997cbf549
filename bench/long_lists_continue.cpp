// Continue of a running game save with one list grown far past play: 100,000 quest items, a
// 10 MB jump log, 10,000 crew. Target: each full size loads in under 1 s in the Release build.
// Each is also measured at a tenth of its size: a load that grows linearly takes about ten times
// as long at the full size, so the pair shows whether a reader has become quadratic again.
#include "BenchFolder.h"
#include "support/RunningGameWorld.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

// Writes a played voyage grown by `grow`, then measures Continue's load of it.
void measureContinue(benchmark::State& state, const std::function<void(RunningGameWorld&, std::int64_t)>& grow)
{
    BenchFolder folder("long-lists");
    {
        RunningGameWorld saved(folder.path());
        saved.play();
        grow(saved, state.range(0));
        if (!saved.save.saveRunningGame()) {
            state.SkipWithError("the save could not be written");
            return;
        }
        state.counters["file_bytes"] =
            static_cast<double>(std::filesystem::file_size(folder.root / "sessionSave.json"));
    }
    RunningGameWorld continued(folder.path());
    for (auto _ : state) {
        if (continued.load.loadFile(folder.path()) != RunningGameLoad::Outcome::Loaded) {
            state.SkipWithError("the save did not load");
            return;
        }
    }
}

void BM_ContinueWithQuestItems(benchmark::State& state)
{
    measureContinue(state, [](RunningGameWorld& game, std::int64_t count) {
        std::vector<std::string>& items = game.world.manager.getCampaign().questItems;
        for (std::int64_t i = 0; i < count; ++i) {
            items.push_back("relic_" + std::to_string(i));
        }
    });
}
BENCHMARK(BM_ContinueWithQuestItems)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ContinueWithJumpLogBytes(benchmark::State& state)
{
    measureContinue(state, [](RunningGameWorld& game, std::int64_t bytes) {
        std::string& log = game.world.sector.jumpLog;
        for (int jump = 1; static_cast<std::int64_t>(log.size()) < bytes; ++jump) {
            log += "Jump " + std::to_string(jump) + ": 3 planets, 2 visited, 41 days\n";
        }
    });
}
BENCHMARK(BM_ContinueWithJumpLogBytes)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_ContinueWithCrew(benchmark::State& state)
{
    measureContinue(state, [](RunningGameWorld& game, std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) {
            game.crew.crewRoster.add(crewMember("Crew Member " + std::to_string(i), "they/them/theirs",
                                                static_cast<int>(i % 3), 1, 2));
        }
    });
}
BENCHMARK(BM_ContinueWithCrew)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
