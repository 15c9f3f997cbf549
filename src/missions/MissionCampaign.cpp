/*
 * Keeps the mission catalogue and the campaign's progress. loadCatalogue fills master lists from
 * three mission folders; the working lists are copies of these, reset by startNewGame or rebuilt
 * from a save by fromJson. Both steps look only in the master lists, so the catalogue must be
 * loaded first. Progress is saved per mission as its file name and completed flag, together with
 * the quest items and the difficulty. Difficulty holds the crew seat count. Quest items whose name
 * contains "_research" are also passed to the profile. Random draws come from one generator that
 * reseed reseeds from the clock.
 */
#include "missions/MissionCampaign.h"

#include "missions/MissionProfile.h"
#include "platform/DirectoryListing.h"
#include "platform/LogText.h"
#include "platform/LoggerManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <unordered_set>

// The generator starts from a fixed seed until reseed is called; `profile` is held by reference.
MissionCampaign::MissionCampaign(MissionProfile& profile) : rng(5489u), profile(profile) {}

std::string MissionCampaign::getDifficulty() const
{
    // Difficulty holds the seat count given to startNewGame: 8 is Easy, 6 Medium, 4 Hard. Any
    // other value, such as 5 read from a save, logs a warning and counts as Easy.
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

int MissionCampaign::getDiffScale(int easy, int medium, int hard) const
{
    // For example, with difficulty 6, getDiffScale(10, 7, 5) answers 7.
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

void MissionCampaign::reseed()
{
    // The seed is the steady clock's tick count cut to its low 32 bits.
    const auto count = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    rng.seed(static_cast<std::uint32_t>(count));
}

int MissionCampaign::random()
{
    // The draw is cast to a signed 32-bit value, so it can be negative.
    return static_cast<int>(static_cast<std::int32_t>(rng()));
}

namespace {

// Loads every JSON file of one mission folder (relative to the asset folder) in listing order
// and hands each mission that could be read to `file`; the rest are logged and left out.
template <class File>
void loadFolder(const std::string& assetFolder, const std::string& folder, File file)
{
    // Each file is read from assetFolder + folder + name, but is identified by folder + name, such
    // as "missions/json/a.json", which is the name matched in saves.
    for (const std::string& name : Qor::getJsonFiles(assetFolder + folder)) {
        Mission mission;
        // loadFromFile answers true even for a partly read file, so such a mission is kept with
        // whatever fields it reached.
        if (mission.loadFromFile(assetFolder + folder + name, folder + name)) {
            file(name, std::move(mission));
        }
    }
}

} // namespace

void MissionCampaign::loadCatalogue(const std::string& assetFolder)
{
    loadFolder(assetFolder, "missions/json/", [this](const std::string&, Mission mission) {
        const std::string type = mission.getDetails("Mission Type");
        // A non-zero story order takes precedence over the type: a "food" mission with story order
        // 2 goes to the story lists. Each mission lands in both its working list and its master
        // list.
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
    // Every file of the random folder counts as a random mission, whatever its type.
    loadFolder(assetFolder, "missions/random/json/", [this](const std::string&, Mission mission) {
        randomMissions.push_back(mission);
        allRandomMissions.push_back(std::move(mission));
    });
    loadFolder(assetFolder, "missions/events/json/", [this](const std::string& name, Mission mission) {
        // Events are keyed by bare file name, without the folder, which is the form eventByFile
        // expects.
        eventsByFile[name] = std::move(mission);
    });
}

void MissionCampaign::startNewGame(std::uint32_t seats)
{
    // Working lists are recopied from the masters, which drops every completed flag. Quest items
    // are cleared, and difficulty takes the seat count.
    storyMissions = allStoryMissions;
    sideMissions = allSideMissions;
    eventMissions = allEventMissions;
    randomMissions = allRandomMissions;
    questItems.clear();
    difficulty = seats;
}

Mission* MissionCampaign::eventByFile(const std::string& fileName)
{
    const auto found = eventsByFile.find(fileName);
    if (found != eventsByFile.end()) {
        return &found->second;
    }
    // Each missing name is logged once; later misses of the same name return null silently.
    if (std::find(missingEventsLogged.begin(), missingEventsLogged.end(), fileName) == missingEventsLogged.end()) {
        missingEventsLogged.push_back(fileName);
        getStarlog() << "Event mission missions/events/json/" << fileName << " is missing" << std::endl;
    }
    return nullptr;
}

void MissionCampaign::addQuestItem(const std::string& name)
{
    // A duplicate is refused with a log line, so the list holds each name at most once when filled
    // this way.
    if (hasQuestItem(name)) {
        getStarlog() << "We already had the quest item: " << Qor::logSafe(name) << std::endl;
        return;
    }
    keepQuestItem(name);
}

void MissionCampaign::keepQuestItem(const std::string& name)
{
    questItems.push_back(name);
    // For example, "engine_research" is also added to the profile; removeQuestItem does not undo
    // that.
    if (name.find("_research") != std::string::npos) {
        profile.addResearch(name);
    }
}

void MissionCampaign::removeQuestItem(const std::string& name)
{
    // Erases every copy of the name.
    questItems.erase(std::remove(questItems.begin(), questItems.end(), name), questItems.end());
}

bool MissionCampaign::hasQuestItem(const std::string& name) const
{
    return std::find(questItems.begin(), questItems.end(), name) != questItems.end();
}

int MissionCampaign::getRandomMission()
{
    // Candidates are indices into randomMissions; an empty list or one where all are completed
    // yields -1.
    std::vector<int> candidates;
    for (std::size_t i = 0; i < randomMissions.size(); ++i) {
        if (!randomMissions[i].isCompleted) {
            candidates.push_back(static_cast<int>(i));
        }
    }
    if (candidates.empty()) {
        return -1;
    }
    // A negative draw becomes a large unsigned number, and the modulo still keeps it in range. For
    // example, with candidates [1, 3, 4] and a draw of 7, 7 % 3 = 1, which picks mission 3.
    const auto draw = static_cast<std::uint64_t>(static_cast<std::int64_t>(random()));
    return candidates[draw % candidates.size()];
}

std::uint32_t MissionCampaign::getNextStoryOrder() const
{
    // The highest completed story order plus one, or 1 when none is completed. For example,
    // completed orders 1 and 3 give 4 even if order 2 is still open.
    std::uint32_t highest = 0;
    for (const Mission& mission : storyMissions) {
        if (mission.isCompleted) {
            highest = std::max(highest, mission.storyOrder);
        }
    }
    return highest + 1;
}

Json::Value MissionCampaign::toJson() const
{
    Json::Value section;
    // A list with no missions writes no key at all; fromJson then skips it and leaves that working
    // list empty.
    const auto writeList = [&](const char* key, const std::vector<Mission>& list) {
        for (const Mission& mission : list) {
            section[key].append(mission.toJson());
        }
    };
    writeList("StoryMissions", storyMissions);
    writeList("SideMissions", sideMissions);
    writeList("EventMissions", eventMissions);
    writeList("RandomMissions", randomMissions);
    for (const std::string& item : questItems) {
        section["QuestItems"].append(item);
    }
    section["Difficulty"] = static_cast<Json::UInt>(difficulty);
    return section;
}

bool MissionCampaign::fromJson(const Json::Value& value)
{
    // Cleared before reading, so a failure part-way returns false with the lists only partly
    // rebuilt.
    storyMissions.clear();
    sideMissions.clear();
    eventMissions.clear();
    randomMissions.clear();
    questItems.clear();
    try {
        // Pairs each save key with the master list it is matched against and the working list it
        // fills.
        const struct {
            const char* key;
            const std::vector<Mission>& master;
            std::vector<Mission>& working;
        } lists[] = {{"StoryMissions", allStoryMissions, storyMissions},
                     {"SideMissions", allSideMissions, sideMissions},
                     {"EventMissions", allEventMissions, eventMissions},
                     {"RandomMissions", allRandomMissions, randomMissions}};
        for (const auto& list : lists) {
            const Json::Value& entries = value[list.key];
            // A missing or non-array key leaves that working list empty.
            if (!entries.isArray()) {
                continue;
            }
            for (const Json::Value& entry : entries) {
                const std::string name = entry["LoadedFilename"].asString();
                const auto found = std::find_if(list.master.begin(), list.master.end(),
                                                [&](const Mission& m) { return m.loadedFilename == name; });
                // Entries naming a file absent from the master list are dropped without a log
                // line. Kept missions follow the save's order.
                if (found != list.master.end()) {
                    Mission copy = *found;
                    // Only the completed flag comes from the save; if it cannot be read, the
                    // master's flag stays.
                    copy.fromJson(entry);
                    list.working.push_back(std::move(copy));
                }
            }
        }
        const Json::Value& items = value["QuestItems"];
        if (items.isArray()) {
            // One look-up per item in a set: a search of the list for each would make a long
            // list take quadratic time.
            std::unordered_set<std::string> held;
            for (const Json::Value& item : items) {
                const std::string name = item.asString();
                // A name repeated in the save is logged and kept only once.
                if (!held.insert(name).second) {
                    getStarlog() << "We already had the quest item: " << Qor::logSafe(name) << std::endl;
                    continue;
                }
                // Goes through keepQuestItem, so research items are passed to the profile again on
                // each load.
                keepQuestItem(name);
            }
        }
        // A value that cannot be read as unsigned throws, and the catch below answers false.
        difficulty = value["Difficulty"].asUInt();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
