#pragma once

// A running voyage built as the game builds it (the player's profile and ship, the crew, the
// achievement backend, the main-thread queue and the world mutex around a Voyage), over a small
// catalogue the test may change, with a screen attached that records what the sector asked of
// it, and a manual clock.

#include "achievements/VoidAchievementManager.h"
#include "core/MainThreadQueue.h"
#include "core/WorldMutex.h"
#include "crew/CharacterManager.h"
#include "platform/Clock.h"
#include "support/CrewFixtures.h"
#include "voyage/Player.h"
#include "voyage/Sector.h"
#include "voyage/SectorGeometry.h"
#include "voyage/SectorSurroundings.h"
#include "voyage/Voyage.h"

#include <string>
#include <vector>

// The sector's screen, as far as the sector reaches it: it records each request.
class RecordingSurroundings : public SectorSurroundings {
public:
    std::vector<MissionHandOver> handOvers;
    std::vector<std::vector<std::string>> recaps;
    int clockUpdates = 0;

    void setMission(const MissionHandOver& request) override { handOvers.push_back(request); }
    void updateClock() override { ++clockUpdates; }
    void openSectorRecap(const std::string& jump, const std::string& points, const std::string& recap,
                         const std::string& lifeSupport) override
    {
        recaps.push_back({jump, points, recap, lifeSupport});
    }
    // The voyage counts its own crew; a screen is never asked.
    int activeCrewCount() override { return 0; }
};

inline Mission makeMission(const std::string& file, const std::string& name, std::uint32_t storyOrder = 0,
                           const std::string& image = "planet_a.png")
{
    Mission mission;
    mission.loadedFilename = file;
    mission.details["Name"] = name;
    mission.details["Image file"] = image;
    mission.details["imageFile"] = "mapscreen/" + image;
    mission.storyOrder = storyOrder;
    return mission;
}

// A sector over a small catalogue in place of the game's: story missions of orders 1 and 2,
// three side missions, two event missions, one random mission and both event files. The ship
// stands still at (315, 160) with sensors 4, food 10, fuel 20 and no jump made yet.
class SectorWorld {
public:
    SectorWorld()
    {
        // Every list the game's catalogue filled is replaced; the new game's copies of the story,
        // event and random lists stay empty.
        campaign.allStoryMissions.clear();
        campaign.allEventMissions.clear();
        campaign.allRandomMissions.clear();
        campaign.eventsByFile.clear();
        campaign.storyMissions = {makeMission("missions/json/story1.json", "First Light", 1),
                                  makeMission("missions/json/story2.json", "Second Wind", 2)};
        campaign.storyMissions[0].details["Recap"] = "Find the beacon.";
        campaign.allSideMissions = {makeMission("missions/json/side1.json", "Drifting Hulk"),
                                    makeMission("missions/json/side2.json", "Ice Moon", 0, "barren_moon.png"),
                                    makeMission("missions/json/side3.json", "Old Station", 0, "spacestation.png")};
        campaign.sideMissions = campaign.allSideMissions;
        campaign.eventMissions = {makeMission("missions/json/food.json", "Food Cache"),
                                  makeMission("missions/json/fuel.json", "Fuel Depot")};
        campaign.randomMissions = {makeMission("missions/random/json/r1.json", "Signal")};
        campaign.eventsByFile["starvation.json"] = makeMission("missions/events/json/starvation.json", "Hunger");
        campaign.eventsByFile["outofgas.json"] = makeMission("missions/events/json/outofgas.json", "Adrift");
        sector.setAsteroidPictureCounts(3, 2);
        voyage.attachSectorScreen(&surroundings);
        ship.setPosition({315, 160});
        ship.sensors = ship.baseSensors = 4;
        ship.food = 10;
        ship.fuel = 20;
        ship.jumpCount = 0;
    }
    ~SectorWorld() { Qor::setTimeSource(nullptr); }
    SectorWorld(const SectorWorld&) = delete;
    SectorWorld& operator=(const SectorWorld&) = delete;

    // Living members joining the roster (the voyage counts the living).
    void signOn(int count)
    {
        for (int i = 0; i < count; ++i) {
            crew.crewRoster.add(crewMember("Crew " + std::to_string(crew.crewRoster.size() + 1)));
        }
    }

    // The cells that hold a planet, as (x, y) pairs in grid order.
    std::vector<std::pair<int, int>> planetCells() const
    {
        std::vector<std::pair<int, int>> cells;
        for (const Tile& tile : sector.tiles) {
            if (tile.isMission) cells.emplace_back(tile.gridPosition.x, tile.gridPosition.y);
        }
        return cells;
    }

    // Installed before the voyage exists, so that every clock of its sector runs on it.
    struct InstalledClock {
        InstalledClock() { Qor::setTimeSource(&time); }
        ManualTimeSource time;
    } installed;
    ManualTimeSource& clock = installed.time;
    CharacterManager crew;
    Player player;
    VoidAchievementManager achievements;
    MainThreadQueue mainThread;
    WorldMutex worldMutex;
    // Before the voyage, which points at it until its end.
    RecordingSurroundings surroundings;
    Voyage voyage{achievements, crew, player, mainThread, worldMutex};
    MissionCampaign& campaign = voyage.getCampaign();
    MissionManager& manager = voyage.getMissionManager();
    Sector& sector = voyage.getSector();
    Ship& ship = player.ship;
};
