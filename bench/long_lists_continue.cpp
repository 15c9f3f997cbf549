// Continue with one list of the save grown far past play: 100,000 quest items, a 10 MB jump log,
// 10,000 crew. Measured as the title menu's button runs it, through the map's first frame (the
// recap popup, which shows the jump log, included). Target: each full size under 1 s in the
// Release build. Each is also measured at a tenth of its size: a Continue that grows linearly
// takes about ten times as long at the full size, so the pair shows whether a reader has become
// quadratic again. Needs a display: run under Xvfb. HOME is pointed at a fresh temporary folder.
#include "achievements/VoidAchievementManager.h"
#include "app/Game.h"
#include "core/StateManager.h"
#include "crew/CharacterManager.h"
#include "missions/MissionCampaign.h"
#include "platform/CommandLine.h"
#include "presentation/popups/WindowScreenManager.h"
#include "voyage/Voyage.h"
#include "support/CrewFixtures.h"
#include "voyage/Sector.h"

#include "FreshHomeMain.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

// A voyage on the map grown by `grow`, saved; then Continue from the title to the first frame.
void measureContinue(benchmark::State& state, const std::function<void(Game&, std::int64_t)>& grow)
{
    Qor::argv = {"farwatch"};
    VoidAchievementManager achievements;
    Game game(achievements);
    game.SetupWindow(sf::Style::None, 1280, 720);
    game.ResizeWindow();
    game.window.setFramerateLimit(0);
    CharacterManager& crew = *CharacterManager::getInstance();
    for (int i = 0; i < 4; ++i) {
        crew.crewRoster.add(crewMember("Crew Member " + std::to_string(i), "they/them/theirs", i % 3, 1, 2));
    }
    StateManager* states = StateManager::getInstance();
    states->setGameState(Qor::SECTOR, true, false);
    game.gameLoop();
    WindowScreenManager::getInstance()->deleteWindowScreen();
    game.getVoyage().getMissionManager().startNewGame(8);
    grow(game, state.range(0));
    if (!game.saveGame()) {
        state.SkipWithError("the save could not be written");
        return;
    }
    for (auto _ : state) {
        game.returnToTitle();
        game.gameLoop();
        const auto pressed = std::chrono::steady_clock::now();
        game.continueVoyage();
        game.gameLoop();
        const auto shown = std::chrono::steady_clock::now();
        if (states->getGameState() != Qor::SECTOR) {
            state.SkipWithError("Continue did not reach the map");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(shown - pressed).count());
        WindowScreenManager::getInstance()->deleteWindowScreen();
    }
    Qor::argv.clear();
}

void BM_ContinueWithQuestItems(benchmark::State& state)
{
    measureContinue(state, [](Game& game, std::int64_t count) {
        std::vector<std::string>& items = game.getVoyage().getMissionManager().getCampaign().questItems;
        for (std::int64_t i = 0; i < count; ++i) {
            items.push_back("relic_" + std::to_string(i));
        }
    });
}
BENCHMARK(BM_ContinueWithQuestItems)->Arg(10'000)->Arg(100'000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ContinueWithJumpLogBytes(benchmark::State& state)
{
    measureContinue(state, [](Game& game, std::int64_t bytes) {
        std::string& log = game.getSector().jumpLog;
        for (int jump = 1; static_cast<std::int64_t>(log.size()) < bytes; ++jump) {
            log += "Jump " + std::to_string(jump) + ": 3 planets, 2 visited, 41 days\n";
        }
    });
}
BENCHMARK(BM_ContinueWithJumpLogBytes)->Arg(1'000'000)->Arg(10'000'000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ContinueWithCrew(benchmark::State& state)
{
    measureContinue(state, [](Game&, std::int64_t count) {
        CrewList& roster = CharacterManager::getInstance()->crewRoster;
        for (std::int64_t i = 0; i < count; ++i) {
            roster.add(crewMember("Crew Member " + std::to_string(i), "they/them/theirs", static_cast<int>(i % 3), 1, 2));
        }
    });
}
BENCHMARK(BM_ContinueWithCrew)->Arg(1'000)->Arg(10'000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runBenchmarksInFreshHome(argc, argv); }
