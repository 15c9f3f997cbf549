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

namespace {

// Loads every JSON file of one mission folder (relative to the asset folder) in listing order
// and hands each mission that could be read to `file`; the rest are logged and left out.
template <class File>
void loadFolder(const std::string& assetFolder, const std::string& folder, File file)
{
    for (const std::string& name : Qor::getJsonFiles(assetFolder + folder)) {
        Mission mission;
        if (mission.loadFromFile(assetFolder + folder + name, folder + name)) {
            file(name, std::move(mission));
        }
    }
}

} // namespace

void BaseMissionManager::loadCatalogue(const std::string& assetFolder)
{
    loadFolder(assetFolder, "missions/json/", [this](const std::string&, Mission mission) {
        const std::string type = mission.getDetails("Mission Type");
        if (mission.storyOrder != 0) {
            storyMissions.push_back(mission);
            allStoryMissions.push_back(std::move(mission));
        } else if (type == "food" || type == "fuel") {
            eventMissions.push_back(mission);
            allEventMissions.push_back(std::move(mission));
        } else {
            sideMissions.push_back(mission);
            allSideMissions.push_back(std::move(mission));
        }
    });
    loadFolder(assetFolder, "missions/random/json/", [this](const std::string&, Mission mission) {
        randomMissions.push_back(mission);
        allRandomMissions.push_back(std::move(mission));
    });
    loadFolder(assetFolder, "missions/events/json/", [this](const std::string& name, Mission mission) {
        eventsByFile[name] = std::move(mission);
    });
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
