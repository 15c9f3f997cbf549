// The running game save at its largest. Targets: Continue's load of a large save (a long upgrade
// log, 200 mission markers, a fully explored fog, a crew of eight) in under 150 ms; the main
// thread's share of a pause-menu save (the copy of the game it takes) in under 5 ms. The
// worker's write, with its flushes to the disk, is measured apart.
#include "BenchFolder.h"
#include "LargeVoyage.h"
#include "support/RunningGameWorld.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

void makeLarge(RunningGameWorld& game)
{
    game.play();
    for (int i = 0; i < 6; ++i) {
        game.crew.crewRoster.add(crewMember("Crew Member " + std::to_string(i), "they/them/theirs", i % 3, 1, 2));
    }
    makeVoyageLarge(game.player.ship, game.world.sector.fog);
}

void BM_ContinueLoad(benchmark::State& state)
{
    BenchFolder folder("running-game");
    {
        RunningGameWorld saved(folder.path());
        makeLarge(saved);
        if (!saved.save.saveRunningGame()) {
            state.SkipWithError("the save could not be written");
            return;
        }
        state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(folder.root / "sessionSave.json"));
    }
    RunningGameWorld continued(folder.path());
    for (auto _ : state) {
        if (continued.world.voyage.load() != RunningGameLoad::Outcome::Loaded) {
            state.SkipWithError("the save did not load");
            return;
        }
    }
}
BENCHMARK(BM_ContinueLoad)->Unit(benchmark::kMillisecond);

void BM_PauseSaveMainThreadShare(benchmark::State& state)
{
    BenchFolder folder("running-game");
    RunningGameWorld game(folder.path());
    makeLarge(game);
    for (auto _ : state) {
        std::optional<RunningGameSnapshot> taken = game.save.snapshot();
        benchmark::DoNotOptimize(taken);
    }
}
BENCHMARK(BM_PauseSaveMainThreadShare)->Unit(benchmark::kMillisecond);

void BM_PauseSaveWorkerWrite(benchmark::State& state)
{
    BenchFolder folder("running-game");
    RunningGameWorld game(folder.path());
    makeLarge(game);
    const std::optional<RunningGameSnapshot> taken = game.save.snapshot();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.save.writeSnapshot(*taken));
    }
}
BENCHMARK(BM_PauseSaveWorkerWrite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
