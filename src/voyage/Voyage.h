#pragma once

#include "achievements/AchievementReporter.h"
#include "missions/CrewForMissions.h"
#include "missions/LuaManager.h"
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "missions/ReportedMissionAchievements.h"
#include "voyage/Player.h"

class AchievementManager;
class CharacterManager;
class MainThreadQueue;
class WorldMutex;

// The running voyage: the campaign with its catalogue, the mission manager that plays its
// missions and the script host that runs their scripts, joined to the crew, the achievements
// and the player's ship. The ship (in the player profile) and the crew are held by reference;
// they outlive the voyage.
//
// Threads: the script host runs a mission's script on a thread of its own. `shutdown` stops
// it and lets the work it posted run, so it must come before the crew or the ship goes; the
// destructor does it too.
class Voyage {
public:
    Voyage(AchievementManager& achievements, CharacterManager& crew, Player& player, MainThreadQueue& mainThread,
           WorldMutex& worldMutex);
    ~Voyage();
    Voyage(const Voyage&) = delete;
    Voyage& operator=(const Voyage&) = delete;

    // Whether the running mission's script may still act (no save then).
    bool deployed() const { return missions.deployed.load(); }
    // Whether the voyage has ended, won or lost (it is not saved any more).
    bool isGameOver() const { return missions.gameOver.load(); }

    // The running mission is abandoned: its script is stopped and its text emptied.
    void abandonMission();
    // Stops the script, frees its state and empties the text (before any manager goes).
    void shutdown();

    MissionCampaign& getCampaign() { return campaign; }
    MissionManager& getMissionManager() { return missions; }
    LuaManager& getLuaManager() { return lua; }
    CrewForMissions& getCrewForMissions() { return crewAdapter; }
    CharacterManager& getCrew() { return crew; }
    Player& getProfile() { return player; }
    Ship& getShip() { return player.ship; }

private:
    CharacterManager& crew;
    Player& player;
    MainThreadQueue& mainThread;
    AchievementReporter reporter;
    ReportedMissionAchievements missionAchievements;
    CrewForMissions crewAdapter;
    MissionCampaign campaign;
    MissionManager missions;
    LuaManager lua;
};
