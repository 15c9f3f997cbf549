#pragma once

#include "achievements/AchievementReporter.h"
#include "missions/CrewForMissions.h"
#include "missions/LuaManager.h"
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "missions/ReportedMissionAchievements.h"
#include "voyage/Player.h"
#include "voyage/PlayerShipOnSector.h"
#include "voyage/RunningGameLoad.h"
#include "voyage/RunningGameSave.h"
#include "voyage/Sector.h"
#include "voyage/SectorSurroundings.h"

#include <functional>
#include <future>
#include <string>

class AchievementManager;
class CharacterManager;
class MainThreadQueue;
class Mission;
class WorldMutex;

// The running voyage: the campaign with its catalogue, the mission manager that plays its
// missions and the script host that runs their scripts, and the one sector the ship flies over,
// joined to the crew, the achievements and the player's ship. The ship (in the player profile)
// and the crew are held by reference; they outlive the voyage.
//
// The sector asks the voyage what it needs around it: the voyage counts the living crew itself
// and passes the rest (the hand-over of a triggered mission, the clock, the recap popup) to the
// sector's screen, once one is attached.
//
// The voyage writes itself (the running game and the player profile) and reads a saved one back;
// it knows whether it is running and whether it is over.
//
// Threads: the script host runs a mission's script on a thread of its own, and the pause menu's
// save writes on another. `shutdown` waits for the save, stops the script and lets the work it
// posted run, so it must come before the crew or the ship goes; the destructor does it too.
// Every save but the first waits for a background save still being written, with the world
// mutex released.
class Voyage : private SectorSurroundings {
public:
    Voyage(AchievementManager& achievements, CharacterManager& crew, Player& player, MainThreadQueue& mainThread,
           WorldMutex& worldMutex);
    ~Voyage() override;
    Voyage(const Voyage&) = delete;
    Voyage& operator=(const Voyage&) = delete;

    // Whether the running mission's script may still act (no save then).
    bool deployed() const { return missions.deployed.load(); }
    // Whether the voyage has ended, won or lost (it is not saved any more).
    bool isGameOver() const { return missions.gameOver.load(); }
    // Whether a voyage is running (a new game handed over, a saved one entered; not before, and
    // not after a game-ending mission).
    bool inProgress() const { return running; }
    void begin() { running = true; }
    void end() { running = false; }

    // Writes the running game; false (and nothing written) while a landing party is deployed,
    // after the game is over, or when the file could not be written.
    bool save();
    // Writes the player profile; false while a landing party is deployed, before the stored
    // profile was read, or when the file could not be written.
    bool saveProfile();
    // Takes the running game now and writes it on another thread (after any save still being
    // written); the game goes on changing the originals meanwhile.
    void saveInBackground();
    // A mission asked for the running game to be saved and its script has ended: the game and
    // the profile are written, and the closing line says the game was.
    void saveAfterMission();
    // True once when a mission asked for the running game to be saved and its script has ended
    // (the game writes it in its own step, whatever screen or menu is showing).
    bool takeSaveRequest();
    // The mission the next setup of the mission screen starts (the deployment screen's party is
    // deployed); `noProgress`: it grants no experience.
    void startMission(Mission* mission, bool noProgress = false)
    {
        pending = mission;
        pendingNoProgress = noProgress;
    }
    // The mission handed over by startMission, once (nullptr: none is waiting).
    Mission* takePendingMission(bool& noProgress);
    // Reads the saved running game over the one in memory; the voyage runs again only when every
    // section loaded.
    RunningGameLoad::Outcome load();
    // Runs after each file the voyage wrote (on the thread that wrote it).
    void setOnWritten(std::function<void()> written) { onWritten = std::move(written); }
    RunningGameSave& getRunningGameSave() { return runningGameSave; }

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
    Sector& getSector() { return sector; }
    PlayerShipOnSector& getShipOnSector() { return shipOnSector; }
    // The screen that shows the sector (nullptr: none, what the sector asks of it is dropped).
    void attachSectorScreen(SectorSurroundings* screen) { sectorScreen = screen; }

    // Crew members of the roster who are alive.
    int activeCrewCount() override;
    // Where the last load moved a save it could not read ("" when it moved none).
    const std::string& setAsidePath() const { return loader.setAsidePath(); }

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
    PlayerShipOnSector shipOnSector;
    Sector sector;
    SectorSurroundings* sectorScreen = nullptr;
    RunningGameSave runningGameSave;
    RunningGameLoad loader;
    WorldMutex& worldMutex;
    std::future<bool> saveFuture;
    std::function<void()> onWritten;
    bool running = false;
    Mission* pending = nullptr;
    bool pendingNoProgress = false;

    void waitForPendingSave();
    bool written(bool done);

    // SectorSurroundings: the screen's part.
    void setMission(const MissionHandOver& handOver) override;
    void updateClock() override;
    void openSectorRecap(const std::string& jumpLog, const std::string& pointsOfInterest, const std::string& recap,
                         const std::string& lifeSupport) override;
};
