// The sector map's hot paths. Targets: a sector generated from a fake catalogue in under 2 ms;
// one fixed step of the map (ship, fog, tiles, events) in under 0.1 ms in each fog mode; the
// "Sector" section with its fog file of 21,600 explored vertices saved and loaded in under
// 10 ms each (the save's write of the game file and the fog file, with their flush to the disk,
// is measured apart).
#include "BenchFolder.h"
#include "missions/MissionCampaign.h"
#include "support/SectorWorld.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// A catalogue the size of the shipped one: a story line of 13, 30 side and 6 event missions.
void fillCatalogue(MissionManager& manager)
{
    manager.getCampaign().storyMissions.clear();
    manager.getCampaign().allSideMissions.clear();
    manager.getCampaign().eventMissions.clear();
    for (std::uint32_t i = 1; i <= 13; ++i) {
        manager.getCampaign().storyMissions.push_back(makeMission("missions/json/story" + std::to_string(i) + ".json", "Story", i));
    }
    for (int i = 0; i < 30; ++i) {
        manager.getCampaign().allSideMissions.push_back(makeMission("missions/json/side" + std::to_string(i) + ".json", "Side"));
    }
    for (int i = 0; i < 6; ++i) {
        manager.getCampaign().eventMissions.push_back(makeMission("missions/json/event" + std::to_string(i) + ".json", "Event"));
    }
    manager.getCampaign().sideMissions = manager.getCampaign().allSideMissions;
}

void BM_GenerateSector(benchmark::State& state)
{
    SectorWorld world;
    fillCatalogue(world.manager);
    std::uint32_t seed = 1;
    for (auto _ : state) {
        world.sector.generate(seed++, false);
        benchmark::DoNotOptimize(world.sector.tiles.data());
    }
}
BENCHMARK(BM_GenerateSector)->Unit(benchmark::kMicrosecond);

// The ship crosses the map back and forth, so the fog keeps lifting as in play.
void BM_SectorStep(benchmark::State& state)
{
    SectorWorld world;
    fillCatalogue(world.manager);
    world.sector.fog.setShaderMode(state.range(0) == 1);
    world.sector.generate(7, false);
    float x = 20;
    float dx = 1.25f;
    for (auto _ : state) {
        x += dx;
        if (x < 20 || x > 620) dx = -dx;
        world.ship.setPosition({x, 100 + x / 4});
        world.sector.update(50000);
        benchmark::DoNotOptimize(world.sector.fog.vertices()[0].color);
    }
    state.SetLabel(state.range(0) == 1 ? "shader fog" : "plain fog");
}
BENCHMARK(BM_SectorStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A sector whose every fog vertex has been explored.
void exploreAll(Sector& sector)
{
    sf::VertexArray& fog = sector.fog.vertices();
    for (std::size_t i = 0; i < fog.getVertexCount(); ++i) fog[i].color.r = static_cast<sf::Uint8>(i % 52);
}

void BM_SaveSectionAndFogText(benchmark::State& state)
{
    SectorWorld world;
    fillCatalogue(world.manager);
    world.sector.fog.setShaderMode(true);
    world.sector.generate(11, false);
    exploreAll(world.sector);
    for (auto _ : state) {
        Json::Value section = world.sector.toJson();
        std::string fog = world.sector.fogFileText();
        benchmark::DoNotOptimize(section);
        benchmark::DoNotOptimize(fog.data());
    }
}
BENCHMARK(BM_SaveSectionAndFogText)->Unit(benchmark::kMicrosecond);

void BM_WriteRunningGameWithFogFile(benchmark::State& state)
{
    const BenchFolder folder("fog");
    SectorWorld world;
    world.sector.fog.setShaderMode(true);
    world.sector.generate(11, false);
    exploreAll(world.sector);
    RunningGameSave& save = world.voyage.getRunningGameSave();
    save.setSaveFolder(folder.path());
    const std::optional<RunningGameSnapshot> taken = save.snapshot();
    if (!taken) {
        state.SkipWithError("the voyage gave no snapshot");
        return;
    }
    for (auto _ : state) {
        if (!save.writeSnapshot(*taken)) {
            state.SkipWithError("the running game was not written");
            break;
        }
    }
    state.SetLabel("game file and fog file, atomic writes with flush to disk");
}
BENCHMARK(BM_WriteRunningGameWithFogFile)->Unit(benchmark::kMicrosecond);

void BM_LoadSectionAndFogFile(benchmark::State& state)
{
    const BenchFolder folder("sector");
    SectorWorld saved;
    fillCatalogue(saved.manager);
    saved.sector.fog.setShaderMode(true);
    saved.sector.generate(11, false);
    exploreAll(saved.sector);
    const std::string path = folder.path();
    const Json::Value section = saved.sector.toJson();
    saved.voyage.getRunningGameSave().setSaveFolder(path);
    if (!saved.voyage.save()) {
        state.SkipWithError("the saved voyage was not written");
        return;
    }

    SectorWorld loaded;
    fillCatalogue(loaded.manager);
    loaded.sector.fog.setShaderMode(true);
    for (auto _ : state) {
        if (!loaded.sector.fromJson(section, path)) {
            state.SkipWithError("the sector did not load");
            break;
        }
    }
}
BENCHMARK(BM_LoadSectionAndFogFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
