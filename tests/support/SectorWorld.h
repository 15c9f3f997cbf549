#pragma once

// A sector map with everything around it stood in for: a scripted ship, surroundings that
// record what the map asked of them, and a mission manager whose lists the test fills.

#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "platform/Clock.h"
#include "support/MissionFakes.h"
#include "voyage/Sector.h"
#include "voyage/SectorGeometry.h"
#include "voyage/SectorShip.h"
#include "voyage/SectorSurroundings.h"

#include <string>
#include <vector>

// A ship that stays where the test puts it and records what the map did to it.
class ScriptedShip : public SectorShip {
public:
    sf::Vector2f position{315, 160};
    float sensors = 4;
    bool turning = false;
    float distanceToDest = 0;
    float speedFactor = 1;
    bool randomDue = false;
    bool starvingFlag = false;
    int food = 10, fuel = 20;
    float engineSpeed = 0.05f, baseEngineSpeed = 0.05f, baseSensors = 4;
    std::uint32_t jumpCount = 0;
    int updates = 0, stops = 0, markersCleared = 0, markerParks = 0;

    void update(int) override { ++updates; }
    sf::Vector2f getPosition() const override { return position; }
    float getSensors() const override { return sensors; }
    bool isTurning() const override { return turning; }
    float getDistanceToDest() const override { return distanceToDest; }
    void setPosition(sf::Vector2f p) override
    {
        position = p;
        turning = false;
        ++stops;
    }
    void setSpeedFactor(float factor) override { speedFactor = factor; }
    void parkDestinationMarker() override { ++markerParks; }
    void clearMissionMarkers() override { ++markersCleared; }
    bool randomEventDue() const override { return randomDue; }
    void clearRandomEventDue() override { randomDue = false; }
    bool starving() const override { return starvingFlag; }
    void clearStarving() override { starvingFlag = false; }
    int getFood() const override { return food; }
    int getFuel() const override { return fuel; }
    float getEngineSpeed() const override { return engineSpeed; }
    float getBaseEngineSpeed() const override { return baseEngineSpeed; }
    float getBaseSensors() const override { return baseSensors; }
    std::uint32_t getJumpCount() const override { return jumpCount; }
    void countJump() override { ++jumpCount; }
};

class RecordingSurroundings : public SectorSurroundings {
public:
    std::vector<MissionHandOver> handOvers;
    std::vector<std::vector<std::string>> recaps;
    int clockUpdates = 0;
    int crew = 5;

    void setMission(const MissionHandOver& request) override { handOvers.push_back(request); }
    void updateClock() override { ++clockUpdates; }
    void openSectorRecap(const std::string& jump, const std::string& points, const std::string& recap,
                         const std::string& lifeSupport) override
    {
        recaps.push_back({jump, points, recap, lifeSupport});
    }
    int activeCrewCount() override { return crew; }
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

// A sector over a small catalogue: story missions of orders 1 and 2, three side missions, two
// event missions, one random mission and both event files. The clock is a manual one.
class SectorWorld {
public:
    SectorWorld()
    {
        manager.getCampaign().storyMissions = {makeMission("missions/json/story1.json", "First Light", 1),
                                 makeMission("missions/json/story2.json", "Second Wind", 2)};
        manager.getCampaign().storyMissions[0].details["Recap"] = "Find the beacon.";
        manager.getCampaign().allSideMissions = {makeMission("missions/json/side1.json", "Drifting Hulk"),
                                   makeMission("missions/json/side2.json", "Ice Moon", 0, "barren_moon.png"),
                                   makeMission("missions/json/side3.json", "Old Station", 0, "spacestation.png")};
        manager.getCampaign().sideMissions = manager.getCampaign().allSideMissions;
        manager.getCampaign().eventMissions = {makeMission("missions/json/food.json", "Food Cache"),
                                 makeMission("missions/json/fuel.json", "Fuel Depot")};
        manager.getCampaign().randomMissions = {makeMission("missions/random/json/r1.json", "Signal")};
        manager.getCampaign().eventsByFile["starvation.json"] = makeMission("missions/events/json/starvation.json", "Hunger");
        manager.getCampaign().eventsByFile["outofgas.json"] = makeMission("missions/events/json/outofgas.json", "Adrift");
        sector.setAsteroidPictureCounts(3, 2);
    }
    ~SectorWorld() { Qor::setTimeSource(nullptr); }
    SectorWorld(const SectorWorld&) = delete;
    SectorWorld& operator=(const SectorWorld&) = delete;

    // The cells that hold a planet, as (x, y) pairs in grid order.
    std::vector<std::pair<int, int>> planetCells() const
    {
        std::vector<std::pair<int, int>> cells;
        for (const Tile& tile : sector.tiles) {
            if (tile.isMission) cells.emplace_back(tile.gridPosition.x, tile.gridPosition.y);
        }
        return cells;
    }

    // Installed before the sector exists, so that every clock of the sector runs on it.
    struct InstalledClock {
        InstalledClock() { Qor::setTimeSource(&time); }
        ManualTimeSource time;
    } installed;
    ManualTimeSource& clock = installed.time;
    FakeCrew crew;
    FakeShip scriptShip;
    FakeProfile profile;
    FakeAchievements achievements;
    MissionCampaign campaign{profile};
    MissionManager manager{campaign, achievements, crew, profile, scriptShip};
    ScriptedShip ship;
    RecordingSurroundings surroundings;
    Sector sector{manager, ship, surroundings};
};
