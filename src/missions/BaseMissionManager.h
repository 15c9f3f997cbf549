#pragma once

#include "missions/ChoiceSet.h"
#include "missions/Mission.h"

#include <json/value.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class MissionCampaign;

// The mission manager's interface in its fixed slot order, and the flags that tell whether a
// mission runs. The script API and the app reach the mission manager through it; what outlives
// one mission (catalogue, quest items, difficulty, random source) is the campaign's, which the
// definitions here and the overrides consult.
//
// Threads: a mission script reaches the campaign's quest items, difficulty and random source on
// its own thread with the world mutex held; the main thread touches them under the same mutex.
class BaseMissionManager {
public:
    explicit BaseMissionManager(MissionCampaign& campaign);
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

    // The missions of the voyage this manager plays.
    MissionCampaign& getCampaign() { return campaign; }

    // Options built since the last finalised choice (script thread while a script runs).
    std::vector<ChoiceOption> choiceBuilder;
    bool missionStarted = false;
    // True while a mission script may act; cleared to stop the script.
    std::atomic<bool> deployed{false};
    std::atomic<bool> gameOver{false};
    Mission* currentMission = nullptr;

protected:
    MissionCampaign& campaign;
};
