#pragma once

#include "missions/Mission.h"

#include <json/value.h>

#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

class MissionProfile;

// The missions of one voyage as a whole: the catalogue of mission files (a working list and a
// master list per kind, and the event missions by file name), the quest items, the story order,
// the random missions, the difficulty and the random source, and their "Missions" save section.
// The voyage owns it; the sector map and the deployment screen need nothing else of the
// missions, and the mission manager reaches it for the script calls that ask about it.
//
// Threads: the catalogue is built and the working lists changed on the main thread. A mission
// script reaches the quest items, the difficulty and the random source on its own thread with
// the world mutex held; the main thread touches them under the same mutex.
class MissionCampaign {
public:
    // Research quest items are reported to the profile.
    explicit MissionCampaign(MissionProfile& profile);
    MissionCampaign(const MissionCampaign&) = delete;
    MissionCampaign& operator=(const MissionCampaign&) = delete;

    // Reads the three mission folders below the asset folder into the lists: "missions/json/"
    // (story, event or side), "missions/random/json/" (random) and "missions/events/json/"
    // (by file name). A file that cannot be read or parsed is logged and left out.
    void loadCatalogue(const std::string& assetFolder);

    // A new game: every working list becomes a copy of its master list, no quest items, and the
    // difficulty is the new game's number of crew seats.
    void startNewGame(std::uint32_t seats);

    // The event mission of a file name in "missions/events/json/", or null (logged once per
    // name) when there is none.
    Mission* eventByFile(const std::string& fileName);

    // A quest item is held once; one whose name contains "_research" is also reported to the
    // profile.
    void addQuestItem(const std::string& name);
    void removeQuestItem(const std::string& name);
    bool hasQuestItem(const std::string& name) const;

    // The index of a random mission not yet completed, drawn from the random source; -1 when
    // every one is completed.
    int getRandomMission();
    // One more than the highest story order among the completed story missions.
    std::uint32_t getNextStoryOrder() const;

    // The difficulty by name ("Easy", "Medium", "Hard"), and the one of three values that
    // belongs to it; an unknown difficulty counts as easy (logged).
    std::string getDifficulty() const;
    int getDiffScale(int easy, int medium, int hard) const;

    // Seeds the random source from the clock (before each script runs).
    void reseed();
    // The random source's next number as a signed int.
    int random();

    // The "Missions" save section: the working lists, the quest items and the difficulty.
    Json::Value toJson() const;
    // Reads a "Missions" section: each saved mission is its master copy with the saved state
    // over it (a mission no longer in the catalogue is left out); false when the section cannot
    // be read.
    bool fromJson(const Json::Value& value);

    std::vector<std::string> questItems;
    std::mt19937 rng;
    std::uint32_t difficulty = 6;
    std::vector<Mission> sideMissions;
    std::vector<Mission> allSideMissions;
    std::vector<Mission> storyMissions;
    std::vector<Mission> allStoryMissions;
    std::vector<Mission> allEventMissions;
    std::vector<Mission> eventMissions;
    std::vector<Mission> randomMissions;
    std::vector<Mission> allRandomMissions;
    std::unordered_map<std::string, Mission> eventsByFile;

private:
    // Adds an item known not to be held yet.
    void keepQuestItem(const std::string& name);

    MissionProfile& profile;
    std::vector<std::string> missingEventsLogged;
};
