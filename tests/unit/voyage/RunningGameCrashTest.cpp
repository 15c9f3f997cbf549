// Crash safety of the running game's saves: a child process plays a voyage and saves it as the
// game does on entering a map, after a light jump (each with the profile) and from the pause
// menu (written on another thread), over and over, until it is killed with SIGKILL, often in
// the middle of a write. After every kill, Continue must load a whole state that was saved (the
// fog file may be one save behind the game file), and the profile must load with its statistics.
//
// FARWATCH_CRASH_TRIALS sets the number of kills (a few by default; scripts/crash-trials.sh runs
// 100).
#include "support/KilledWriter.h"
#include "support/LogCapture.h"
#include "support/RunningGameWorld.h"
#include "support/TempFolder.h"

#include "platform/JsonFileReader.h"
#include "voyage/PlayerProfileFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kProfileJumpsBefore = 40;

std::uint32_t seedOf(int state) { return 7000u + static_cast<std::uint32_t>(state); }

// The voyage in its state number `state`: each state is a sector of its own, flown over along a
// path of its own, and the ship's jump count and food name the state.
void advanceTo(RunningGameWorld& game, int state)
{
    game.world.sector.generate(seedOf(state), false);
    const float row = 40.0f + static_cast<float>(state % 7) * 40.0f;
    for (float x = 40; x < 120.0f + static_cast<float>(state % 11) * 40.0f; x += 40) {
        game.world.ship.setPosition({x, row});
        game.world.sector.update(50000);
    }
    game.player.ship.jumpCount = static_cast<std::uint32_t>(state);
    game.player.ship.food = state;
    game.player.totalJumpsMade = kProfileJumpsBefore + state;
}

std::string fogOf(const std::string& folder, int state)
{
    RunningGameWorld game(folder);
    advanceTo(game, state);
    return game.world.sector.fogFileText();
}

// The child: saves state after state until it is killed, telling the parent once it has begun.
[[noreturn]] void keepSaving(const std::string& folder, int ready)
{
    RunningGameWorld game(folder);
    game.play();
    game.save.loadProfile();
    std::future<bool> background;
    const char signal = 1;
    bool told = false;
    for (int state = 1;; ++state) {
        advanceTo(game, state);
        if (background.valid()) background.get(); // every save waits for the pending one
        if (state % 3 == 2) {
            // The pause menu's: taken here, written on a worker while the game goes on.
            const std::optional<RunningGameSnapshot> taken = game.save.snapshot();
            background = std::async(std::launch::async, [&game, taken] { return game.save.writeSnapshot(*taken); });
        } else {
            // Entering a map, or a light jump: the game, then the profile.
            game.save.saveRunningGame();
            game.save.saveProfile();
        }
        if (!told) {
            told = write(ready, &signal, 1) == 1;
        }
    }
}

bool temporaryFileIn(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
    }
    return false;
}

int trialCount()
{
    const char* asked = std::getenv("FARWATCH_CRASH_TRIALS");
    return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 6;
}

TEST(RunningGameCrash, AGameKilledWhileSavingContinuesFromAWholeSavedState)
{
    TempFolder home;
    const std::string folder = home.path().string() + "/";
    {
        // The profile as an earlier run left it.
        Player earlier;
        earlier.totalJumpsMade = kProfileJumpsBefore;
        earlier.visitedPlanets = {"Drake 77"};
        ASSERT_TRUE(PlayerProfileFile(folder + "playerSave.json").save(earlier));
    }
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 30'000);
    int midWrite = 0;
    int lost = 0;
    int fogBehind = 0;
    const int trials = trialCount();
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE(trial);
        // Every other kill aims at the middle of a write: as soon as a temporary file shows; the
        // kill is counted as one inside a write when the file is still there after it.
        const std::function<bool()> aim = [&] { return temporaryFileIn(home.path()); };
        const KilledWriter game = killWhileWriting([&](int ready) { keepSaving(folder, ready); },
                                                   static_cast<useconds_t>(killAfterMicroseconds(random)),
                                                   trial % 2 == 1 ? aim : nullptr);
        ASSERT_TRUE(game.started);
        ASSERT_TRUE(game.killed);
        midWrite += temporaryFileIn(home.path()) ? 1 : 0;

        RunningGameWorld continued(folder);
        if (continued.world.voyage.load() != RunningGameLoad::Outcome::Loaded) {
            ++lost;
            ADD_FAILURE() << "the save did not load";
            continue;
        }
        const int state = static_cast<int>(continued.player.ship.jumpCount);
        EXPECT_GE(state, 1);
        EXPECT_EQ(continued.player.ship.food, state) << "the ship's section is of one state";
        EXPECT_EQ(continued.world.sector.seed, seedOf(state)) << "the sector's section is of the same state";
        const std::string fog = continued.world.sector.fogFileText();
        if (fog != fogOf(folder, state)) {
            ++fogBehind;
            EXPECT_EQ(fog, fogOf(folder, state - 1)) << "the fog is of this state or the one before";
        }

        Player profile;
        ASSERT_TRUE(PlayerProfileFile(folder + "playerSave.json").load(profile)) << "the profile loads whole";
        EXPECT_GE(profile.totalJumpsMade, kProfileJumpsBefore + state - 2) << "no statistic lost";
        EXPECT_EQ(profile.visitedPlanets, std::vector<std::string>{"Drake 77"});
        for (const auto& entry : fs::directory_iterator(home.path())) {
            EXPECT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos)
                << entry.path() << ": nothing had to be set aside";
        }
    }
    std::printf("crash trials %d, killed mid-write %d, states lost %d, fog one save behind %d\n", trials, midWrite,
                lost, fogBehind);
    if (trials >= 20) {
        EXPECT_GT(midWrite, trials / 10) << "kills landed inside the writes";
    }
}

} // namespace
