#pragma once

#include "missions/ChoiceSet.h"
#include "missions/Mission.h"

#include <json/value.h>

#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

class MissionProfile;

// The mission side's state that outlives a single mission: the catalogue of mission files (a
// working list and a master list per kind, and the event missions by file name), the
// difficulty, the quest items, the random source and the flags that tell whether a mission
// runs. The script API, the app and the sector map reach the mission manager through it.
//
// Threads: the catalogue is built and the working lists changed on the main thread. A mission
// script reaches the quest items, the difficulty and the random source on its own thread with
// the world mutex held; the main thread touches them under the same mutex.
class BaseMissionManager {
public:
    BaseMissionManager();
    virtual ~BaseMissionManager() = default;
    BaseMissionManager(const BaseMissionManager&) = delete;
    BaseMissionManager& operator=(const BaseMissionManager&) = delete;

    // Slot order of the mission manager's interface.
    virtual std::string getDifficulty();
    virtual int getDiffScale(int easy, int medium, int hard);
    virtual void addQuestItem(const std::string& name) = 0;
    virtual void removeQuestItem(const std::string& name) = 0;
    virtual bool hasQuestItem(const std::string& name) = 0;
    virtual void addMessage(const std::string& text, bool header) = 0;
    virtual void addLuaMessage(const std::string& text) = 0;
    virtual void addHeader(const std::string& text) = 0;
    virtual int getChoiceResponse(int index) = 0;
    virtual void buildChoice(const std::string& text) = 0;
    virtual void buildLockedChoice(const std::string& text) = 0;
    virtual void finalizeChoice() = 0;
    virtual void rechoice(int index) = 0;
    virtual void addChoice(std::vector<ChoiceOption> options) = 0;
    virtual bool getDeployStatus() = 0;
    virtual void deploy() = 0;
    virtual int getRandomMission() = 0;
    virtual std::uint32_t getNextStoryOrder() = 0;
    virtual void endMission(bool completed) = 0;
    virtual void setEndScreen(const std::string& name) = 0;
    virtual void endGame(bool won) = 0;
    virtual void reseed();
    virtual int random();
    virtual Json::Value toJson() = 0;
    virtual bool fromJson(const Json::Value& value) = 0;

    // Reads the three mission folders below the asset folder into the lists: "missions/json/"
    // (story, event or side), "missions/random/json/" (random) and "missions/events/json/"
    // (by file name). A file that cannot be read or parsed is logged and left out.
    void loadCatalogue(const std::string& assetFolder);

    // A new game: every working list becomes a copy of its master list, no quest items, the
    // difficulty is the new game's number of crew seats, and the game is not over.
    void startNewGame(std::uint32_t seats);

    // The event mission of a file name in "missions/events/json/", or null (logged once per
    // name) when there is none.
    Mission* eventByFile(const std::string& fileName);

    // Options built since the last finalised choice (script thread while a script runs).
    std::vector<ChoiceOption> choiceBuilder;
    std::vector<std::string> questItems;
    std::mt19937 rng;
    bool missionStarted = false;
    std::uint32_t difficulty = 6;
    // True while a mission script may act; cleared to stop the script.
    std::atomic<bool> deployed{false};
    std::atomic<bool> gameOver{false};
    std::vector<Mission> sideMissions;
    std::vector<Mission> allSideMissions;
    std::vector<Mission> storyMissions;
    std::vector<Mission> allStoryMissions;
    std::vector<Mission> allEventMissions;
    std::vector<Mission> eventMissions;
    std::vector<Mission> randomMissions;
    std::vector<Mission> allRandomMissions;
    std::unordered_map<std::string, Mission> eventsByFile;
    Mission* currentMission = nullptr;

private:
    std::vector<std::string> missingEventsLogged;
};
