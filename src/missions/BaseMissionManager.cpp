#include "missions/BaseMissionManager.h"

#include "platform/DirectoryListing.h"
#include "platform/LoggerManager.h"

#include <algorithm>
#include <chrono>

BaseMissionManager::BaseMissionManager() : rng(5489u) {}

std::string BaseMissionManager::getDifficulty()
{
    switch (difficulty) {
    case 8:
        return "Easy";
    case 6:
        return "Medium";
    case 4:
        return "Hard";
    default:
        getStarlog() << "Warning: Current difficulty not found. Returning Easy." << std::endl;
        return "Easy";
    }
}

int BaseMissionManager::getDiffScale(int easy, int medium, int hard)
{
    switch (difficulty) {
    case 8:
        return easy;
    case 6:
        return medium;
    case 4:
        return hard;
    default:
        getStarlog() << "Warning: Current difficulty not found. Returning Easy (" << easy << ")." << std::endl;
        return easy;
    }
}

void BaseMissionManager::reseed()
{
    const auto count = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    rng.seed(static_cast<std::uint32_t>(count));
}

int BaseMissionManager::random()
{
    return static_cast<int>(static_cast<std::int32_t>(rng()));
}

void BaseMissionManager::loadCatalogue(const std::string& assetFolder)
{
    const std::string mainFolder = "missions/json/";
    for (const std::string& name : Qor::getJsonFiles(assetFolder + mainFolder)) {
        Mission mission;
        if (!mission.loadFromFile(assetFolder + mainFolder + name, mainFolder + name)) {
            continue;
        }
        const std::string type = mission.getDetails("Mission Type");
        if (mission.storyOrder != 0) {
            storyMissions.push_back(mission);
            allStoryMissions.push_back(mission);
        } else if (type == "food" || type == "fuel") {
            eventMissions.push_back(mission);
            allEventMissions.push_back(mission);
        } else {
            sideMissions.push_back(mission);
            allSideMissions.push_back(mission);
        }
    }

    const std::string randomFolder = "missions/random/json/";
    for (const std::string& name : Qor::getJsonFiles(assetFolder + randomFolder)) {
        Mission mission;
        if (mission.loadFromFile(assetFolder + randomFolder + name, randomFolder + name)) {
            randomMissions.push_back(mission);
            allRandomMissions.push_back(mission);
        }
    }

    const std::string eventsFolder = "missions/events/json/";
    for (const std::string& name : Qor::getJsonFiles(assetFolder + eventsFolder)) {
        Mission mission;
        if (mission.loadFromFile(assetFolder + eventsFolder + name, eventsFolder + name)) {
            eventsByFile[name] = std::move(mission);
        }
    }
}

void BaseMissionManager::startNewGame(std::uint32_t seats)
{
    storyMissions = allStoryMissions;
    sideMissions = allSideMissions;
    eventMissions = allEventMissions;
    randomMissions = allRandomMissions;
    questItems.clear();
    difficulty = seats;
    gameOver = false;
}

Mission* BaseMissionManager::eventByFile(const std::string& fileName)
{
    const auto found = eventsByFile.find(fileName);
    if (found != eventsByFile.end()) {
        return &found->second;
    }
    if (std::find(missingEventsLogged.begin(), missingEventsLogged.end(), fileName) == missingEventsLogged.end()) {
        missingEventsLogged.push_back(fileName);
        getStarlog() << "Event mission missions/events/json/" << fileName << " is missing" << std::endl;
    }
    return nullptr;
}
