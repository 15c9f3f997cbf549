/*
 * The fixture builds one player ship and points it at its own recording statistics and fake
 * surroundings. A test drives the ship with steps or fixedSteps and then reads the fakes' counters
 * and flags. ScriptedLegacyRand replaces the process-wide random source while it lives and clears
 * it on destruction, so it must outlive the steps that draw from it.
 */
#pragma once

// Stand-ins for what the voyage's ship reports to and asks of the game: a statistics sink that
// adds up what it is told, surroundings with a settable crew, setting, mission and sound state,
// a ship built with the player's values, and a seeded old-style random source.

#include "voyage/LegacyRand.h"
#include "voyage/Ship.h"
#include "voyage/ShipStatistics.h"
#include "voyage/ShipSurroundings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class RecordingShipStatistics final : public ShipStatistics {
public:
    void addDistance(float distance) override { this->distance += distance; }
    // Each food report is kept separately, unlike the summed distance and fuel, so a test can
    // check how many reports came and the size of each.
    void addFoodUsed(int units) override { foodReports.push_back(units); }
    void addFuelUsed(int units) override { fuelUsed += units; }
    void raiseClockSpeedUp() override { ++clockRaises; }

    float distance = 0.0f;
    std::vector<int> foodReports;
    int fuelUsed = 0;
    int clockRaises = 0;
};

class FakeShipSurroundings final : public ShipSurroundings {
public:
    int crewAboard() override { return crew; }
    bool eatOnlyWhenMoving() override { return foodCheat; }
    std::string currentMissionName() override { return missionName; }
    bool thrusterLoopPlaying() override { return thrusterPlaying; }
    bool jumpLoopPlaying() override { return jumpPlaying; }
    // stopped is only a mark: stopThrusterLoop sets it without clearing thrusterPlaying, and
    // either play call clears it again.
    bool thrustersMarkedStopped() override { return stopped; }
    void playThrusterLoop() override
    {
        ++thrusterStarts;
        thrusterPlaying = true;
        stopped = false;
    }
    void playJumpLoop() override
    {
        ++jumpStarts;
        jumpPlaying = true;
        stopped = false;
    }
    void stopThrusterLoop() override
    {
        ++thrusterStops;
        stopped = true;
    }
    // Pause and resume flip the playing flag without touching the start and stop counters.
    void pauseThrusterLoop() override { thrusterPlaying = false; }
    void resumeThrusterLoop() override { thrusterPlaying = true; }
    bool spaceLoopPlaying() override { return spacePlaying; }
    void stopSpaceLoop() override { spacePlaying = false; }

    int crew = 5;
    bool foodCheat = false;
    std::string missionName;
    bool thrusterPlaying = false;
    bool jumpPlaying = false;
    bool spacePlaying = false;
    bool stopped = false;
    int thrusterStarts = 0;
    int jumpStarts = 0;
    int thrusterStops = 0;
};

// Replays a fixed list of values as the old-style random source, then keeps giving the last.
class ScriptedLegacyRand {
public:
    explicit ScriptedLegacyRand(std::vector<int> values) : values(std::make_shared<std::vector<int>>(std::move(values)))
    {
        // The lambda holds copies of the shared list and index pointers, so every copy of the
        // source advances one counter. Past the end the index is clamped, so the values {3, 7} are
        // drawn as 3, 7, 7, 7.
        auto list = this->values;
        auto index = std::make_shared<std::size_t>(0);
        LegacyRand::setSource([list, index] {
            const int value = (*list)[std::min(*index, list->size() - 1)];
            ++*index;
            return value;
        });
    }
    // Hands LegacyRand an empty source, so later draws no longer read this list.
    ~ScriptedLegacyRand() { LegacyRand::setSource({}); }
    ScriptedLegacyRand(const ScriptedLegacyRand&) = delete;
    ScriptedLegacyRand& operator=(const ScriptedLegacyRand&) = delete;

private:
    std::shared_ptr<std::vector<int>> values;
};

// A ship with the player's construction values, wired to the fakes above.
class ShipFixture : public ::testing::Test {
protected:
    ShipFixture()
    {
        // Both fakes are fixture members passed by address, so they stay valid for the whole test.
        ship.setStatistics(&statistics);
        ship.setSurroundings(&surroundings);
    }

    static std::unique_ptr<Ship> playerShip()
    {
        return std::make_unique<Ship>(
            "mapscreen/ship_idle0.png",
            std::array<std::string, 3>{"mapscreen/ship_moving0.png", "mapscreen/ship_moving1.png",
                                       "mapscreen/ship_moving2.png"},
            std::array<std::string, 3>{"mapscreen/ship_idle0.png", "mapscreen/ship_idle1.png",
                                       "mapscreen/ship_idle2.png"},
            100, 100, 0.05f, 10, 4.0f, 10);
    }

    void steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            ship.update(50000);
        }
    }

    void fixedSteps(int count)
    {
        for (int i = 0; i < count; ++i) {
            ship.fixedUpdate();
        }
    }

    // owned is declared before ship, so it is built first, and ship binds to the object it holds.
    std::unique_ptr<Ship> owned = playerShip();
    Ship& ship = *owned;
    RecordingShipStatistics statistics;
    FakeShipSurroundings surroundings;
};
