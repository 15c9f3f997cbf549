// One frame of the sector map's own layers (space, asteroid fields, planets, the fog over all of
// it and the markers above it) in a 1280 x 720 window, with the fog shader and without it. Needs
// a display: run under Xvfb. Reported, not gated: a software renderer's figures say little about
// a graphics card's.
#include "support/SectorWorld.h"
#include "voyage/SectorView.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <benchmark/benchmark.h>

namespace {

void BM_SectorMapFrame(benchmark::State& state)
{
    const bool shader = state.range(0) == 1;
    sf::RenderWindow window(sf::VideoMode(1280, 720), "sector frame", sf::Style::None);
    window.setView(sf::View(sf::FloatRect(0, 0, 640, 360)));
    SectorWorld world;
    for (Mission& mission : world.campaign.sideMissions) mission.details["Image file"] = "gas_giant.png";
    for (Mission& mission : world.campaign.storyMissions) mission.details["Image file"] = "ice_moon.png";
    for (Mission& mission : world.campaign.eventMissions) mission.details["Image file"] = "spacestation.png";
    SectorView view(world.sector, shader);
    if (world.sector.fog.shaderMode() != shader) {
        state.SkipWithError("the fog shader is not available here");
        return;
    }
    world.sector.generate(555010, false);
    for (float t = 0; t <= 1.0f; t += 0.02f) {
        world.ship.setPosition({315 - 230 * t, 160 + 120 * t});
        world.sector.update(50000);
    }
    for (auto _ : state) {
        window.clear();
        view.drawBackground(window);
        view.drawForeground(window);
        view.drawFog(window, nullptr, false);
        window.display();
    }
    state.SetLabel(shader ? "fog shader" : "plain fog");
}
BENCHMARK(BM_SectorMapFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
