#pragma once

#include "achievements/ProfileStats.h"
#include "crew/CrewReports.h"
#include "missions/MissionProfile.h"
#include "voyage/Ship.h"
#include "voyage/ShipStatistics.h"

#include <json/value.h>

#include <string>
#include <vector>

class AchievementManager;

// The player profile: the voyage's one ship and the lifetime statistics that outlast every
// voyage (distance flown, food eaten, fuel burnt, jumps made, and the lists of mementos,
// planets, survivors, the dead and research). Every report records its figure and runs the
// matching achievement check, so the achievement entries always agree with the profile.
//
// The missions report through MissionProfile, the crew through CrewReports, the ship through
// ShipStatistics and the achievements keep their unlocked ids here through ProfileStats. Script
// reports arrive with the world mutex held; nothing here locks.
class Player final : public MissionProfile, public ProfileStats, public CrewReports, public ShipStatistics {
public:
    // The game's profile, made on first use.
    static Player* getInstance();
    // Deletes the game's profile (at shutdown); a later getInstance makes a fresh one.
    static void deleteInstance();

    // A profile of zeros whose ship stands at (15, 37), turned to -160.712 degrees.
    Player();
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The backend every report checks with; set before any report, save or load.
    void setAchievementManager(AchievementManager* manager);

    void addDistance(float distance) override;
    void addFoodUsed(int units) override;
    void addFuelUsed(int units) override;
    void addJumps(int jumps);
    void raiseClockSpeedUp() override;

    void addMemento(const std::string& name) override;
    void addPlanet(const std::string& name) override;
    void addSurvivingCrew(const std::string& name) override;
    void addDeadCrew(const std::string& name) override;
    void addResearch(const std::string& name) override;
    int jumpCount() const override;

    std::vector<std::string>& unlockedAchievements() override;

    // Runs all eight checks with the current figures.
    void checkAllStats();

    // The profile as written to "playerSave.json" (runs all checks).
    Json::Value toJson();
    // Loads a stored profile, obeying "--achievements-clear" and "--achievements-unlock", keeping
    // every entry it can read: a figure past its range is clamped, an entry of the wrong type is
    // dropped, and each is named in `setAside` when given. False (nothing read, no check run) only
    // for a profile that is not a JSON object at all.
    bool fromJson(const Json::Value& value, std::vector<std::string>* setAside = nullptr);

    AchievementManager* achievementManager = nullptr;
    Ship ship;

    int totalFoodUsed = 0;
    int totalFuelUsed = 0;
    int totalJumpsMade = 0;
    // How far a light jump has sped the sector clock up (0 at rest); the map's clock reads it.
    int clockSpeedUp = 0;
    float totalDistanceTravelled = 0.0f;
    std::vector<std::string> collectedMementos;
    std::vector<std::string> visitedPlanets;
    std::vector<std::string> aliveEndingMembers;
    std::vector<std::string> killedCrew;
    std::vector<std::string> research;
    std::vector<std::string> unlockedAchievementIds;

private:
    void readFigures(const Json::Value& value, std::vector<std::string>& setAside);
    void raiseToTargets();
};
