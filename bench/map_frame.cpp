// One whole frame of the sector map as the game draws it (space, asteroid fields, planets, the
// ship, the fog, the HUD, the saving icon and the cursor) in a 1280 x 720 window, with the fog
// shader and without it ("--no-shader"), with no mission markers and with 200; and Continue from
// the title menu to the map's first frame with a large save. Needs a display: run under Xvfb.
// Reported, not gated: a software renderer's figures say little about a graphics card's. HOME is
// pointed at a fresh temporary folder: entering the map saves.
#include "LargeVoyage.h"
#include "achievements/VoidAchievementManager.h"
#include "app/Game.h"
#include "core/StateManager.h"
#include "voyage/Voyage.h"
#include "crew/CharacterManager.h"
#include "platform/CommandLine.h"
#include "presentation/popups/WindowScreenManager.h"
#include "support/CrewFixtures.h"
#include "voyage/Player.h"
#include "voyage/Sector.h"

#include "FreshHomeMain.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

void BM_MapFrame(benchmark::State& state)
{
    const bool shader = state.range(0) == 1;
    const int markers = static_cast<int>(state.range(1));
    Qor::argv = shader ? std::vector<std::string>{"farwatch"} : std::vector<std::string>{"farwatch", "--no-shader"};
    VoidAchievementManager achievements;
    Game game(achievements);
    game.SetupWindow(sf::Style::None, 1280, 720);
    game.ResizeWindow();
    game.window.setFramerateLimit(0); // the game's 30 frames a second would be all we measured
    StateManager::getInstance()->setGameState(Qor::SECTOR, true, false);
    game.gameLoop();
    WindowScreenManager::getInstance()->deleteWindowScreen();
    game.getSector().generate(555010, false);
    WindowScreenManager::getInstance()->deleteWindowScreen();

    Ship& ship = Player::getInstance()->ship;
    for (int i = 0; i < markers; ++i) {
        ship.setPosition({static_cast<float>(30 + (i * 37) % 580), static_cast<float>(40 + (i * 53) % 280)});
        ship.addMissionMarker("Marker " + std::to_string(i));
    }
    ship.setPosition({315, 160});
    for (int i = 0; i < 20; ++i) {
        game.gameLoop(); // the markers' labels are made, the fog lifts around the ship
    }
    for (auto _ : state) {
        game.draw();
        game.display();
    }
    state.SetLabel(std::string(shader ? "fog shader" : "plain fog") + ", " + std::to_string(markers) + " markers");
    Qor::argv.clear();
}
BENCHMARK(BM_MapFrame)
    ->Args({1, 0})
    ->Args({1, 200})
    ->Args({0, 0})
    ->Args({0, 200})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Continue as the title menu's button runs it (the running game read and the map requested),
// then the frame that follows: the switch to the map, the steps its recap popup lets through, the
// drawing, the buffer swap and the frame's closing 1 ms pause. The save holds a crew of eight, a
// long upgrade log, 200 mission markers and a fully explored fog; the fog shader is on. The two
// parts are reported apart ("load_ms", "first_frame_ms"); the title's own frames are not timed.
void BM_ContinueToFirstMapFrame(benchmark::State& state)
{
    Qor::argv = {"farwatch"};
    VoidAchievementManager achievements;
    Game game(achievements);
    game.SetupWindow(sf::Style::None, 1280, 720);
    game.ResizeWindow();
    game.window.setFramerateLimit(0);
    CharacterManager& crew = *CharacterManager::getInstance();
    for (int i = 0; i < 8; ++i) {
        crew.crewRoster.add(crewMember("Crew Member " + std::to_string(i), "they/them/theirs", i % 3, 1, 2));
    }
    // A campaign under way: a save without its missions or difficulty is damage Continue refuses.
    game.getVoyage().getMissionManager().startNewGame(8);
    StateManager* states = StateManager::getInstance();
    states->setGameState(Qor::SECTOR, true, false);
    game.gameLoop();
    WindowScreenManager::getInstance()->deleteWindowScreen();
    makeVoyageLarge(Player::getInstance()->ship, game.getSector().fog);
    if (!game.saveGame()) {
        state.SkipWithError("the large save could not be written");
        return;
    }

    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); };
    double loadMs = 0;
    double frameMs = 0;
    for (auto _ : state) {
        game.returnToTitle();
        game.gameLoop(); // the title menu, as the player sees it before pressing Continue
        const auto pressed = Clock::now();
        game.continueVoyage();
        const auto loaded = Clock::now();
        game.gameLoop();
        const auto shown = Clock::now();
        if (states->getGameState() != Qor::SECTOR) {
            state.SkipWithError("Continue did not reach the map");
            break;
        }
        loadMs += milliseconds(loaded - pressed);
        frameMs += milliseconds(shown - loaded);
        state.SetIterationTime(std::chrono::duration<double>(shown - pressed).count());
        WindowScreenManager::getInstance()->deleteWindowScreen();
    }
    state.counters["load_ms"] = benchmark::Counter(loadMs, benchmark::Counter::kAvgIterations);
    state.counters["first_frame_ms"] = benchmark::Counter(frameMs, benchmark::Counter::kAvgIterations);
    Qor::argv.clear();
}
BENCHMARK(BM_ContinueToFirstMapFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) { return runBenchmarksInFreshHome(argc, argv); }
