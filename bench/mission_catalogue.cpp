// Loading the mission catalogue: N generated mission files in the main folder (a tenth of them
// story missions, a tenth food or fuel), read, parsed and filed. Target: 500 files in under
// 50 ms, growing linearly with the number of files.
#include "core/WorldMutex.h"
#include "missions/MissionCampaign.h"
#include "../tests/support/MissionFakes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Builds a throw-away asset folder with the three mission folders, filling only missions/json; the
// name carries the process id and the file count, so each argument gets its own folder.
std::filesystem::path makeAssetFolder(int files)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("farwatch-bench-catalogue-" + std::to_string(getpid()) + "-" + std::to_string(files));
    std::filesystem::create_directories(root / "missions/json");
    std::filesystem::create_directories(root / "missions/random/json");
    std::filesystem::create_directories(root / "missions/events/json");
    for (int i = 0; i < files; ++i) {
        // Every tenth file from i = 1 is food and from i = 2 fuel; all others, including those
        // with a Story Order, are side: i = 12 gives food, i = 13 side.
        const char* type = i % 10 == 1 ? "food" : i % 10 == 2 ? "fuel" : "side";
        // Only every tenth file gets a nonzero Story Order, counting up from 1: i = 0 gives 1, i =
        // 10 gives 2, i = 20 gives 3.
        const int order = i % 10 == 0 ? i / 10 + 1 : 0;
        std::ofstream(root / "missions/json" / ("mission_" + std::to_string(i) + ".json"))
            << "{ \"1Name\": \"Mission " << i << "\",\n"
            << "  \"2Location\": \"Somewhere on the rim, sector " << i << "\",\n"
            << "  \"3Briefing\": \"A faint signal from a derelict relay asks for help; the crew will have to decide "
               "whom to send and what to risk for it.\",\n"
            << "  \"4Advice\": \"Send someone who keeps calm and knows machines.\",\n"
            << "  \"non Display Items\": { \"Min Crew\": 1, \"Max Crew\": 3, \"Story Order\": " << order
            << ", \"Mission Type\": \"" << type << "\", \"Lua file\": \"missions/lua/m" << i
            << ".lua\", \"Image file\": \"spacestation.png\", \"Recap\": \"We answered a beacon.\" } }\n";
    }
    return root;
}

void BM_LoadCatalogue(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    // Written once per argument, before timing, so only reading, parsing and filing are measured.
    const std::filesystem::path root = makeAssetFolder(files);
    FakeCrew crew;
    FakeShip ship;
    FakeProfile profile;
    FakeAchievements achievements;
    for (auto _ : state) {
        // A fresh campaign each iteration keeps earlier loads out of its lists, which the count
        // check below relies on.
        MissionCampaign manager(profile);
        manager.loadCatalogue(root.string() + "/");
        // Every file must land in exactly one of the three lists; a skipped or doubly filed file
        // stops the run.
        if (manager.allSideMissions.size() + manager.allStoryMissions.size() + manager.allEventMissions.size() !=
            static_cast<std::size_t>(files)) {
            state.SkipWithError("not every file was filed");
            break;
        }
        benchmark::DoNotOptimize(manager.storyMissions.data());
    }
    state.SetItemsProcessed(state.iterations() * files);
    state.SetComplexityN(files);
    std::filesystem::remove_all(root);
}
// Complexity() fits the growth over the four sizes, using SetComplexityN.
BENCHMARK(BM_LoadCatalogue)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
