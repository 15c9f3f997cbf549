#include "voyage/RunningGameLoad.h"

#include "crew/CharacterManager.h"
#include "missions/BaseMissionManager.h"
#include "missions/MissionCampaign.h"
#include "platform/AtomicFile.h"
#include "platform/JsonFileReader.h"
#include "platform/LoggerManager.h"
#include "voyage/SavedSections.h"
#include "voyage/Sector.h"
#include "voyage/Ship.h"
#include "voyage/ShipRules.h"

#include <exception>

namespace {

const char kLoadedSaveName[] = "sessionSave.json";
const char kFailedLoad[] =
    "Failed to load save! ;_; I'm so sorry I failed you. Please contact me and I will make this right!";

} // namespace

bool RunningGameLoad::restoreSections(const Json::Value& document, const std::string& saveFolder)
{
    // A section missing or emptied is refused like one that cannot be read; a missing member
    // reads as null, which every section refuses anyway.
    const Json::Value none;
    auto present = [&](const char* key) {
        const std::string missing = SavedSections::missingOf(document, key);
        if (!missing.empty()) {
            getStarlog() << "The saved game's \"" << key << "\" section: " << missing << "." << std::endl;
        }
        return missing.empty();
    };
    auto section = [&](const char* key) -> const Json::Value& {
        return document.isObject() && document.isMember(key) ? document[key] : none;
    };
    bool complete = present("Ship") && ship.fromJson(section("Ship"));
    if (!complete) getStarlog() << "Failed to load saved ship state." << std::endl;
    complete = present("Characters") && crew.fromJson(section("Characters")) && complete;
    if (!complete) getStarlog() << "Failed to load saved character state." << std::endl;
    complete = present("Missions") && missions.fromJson(section("Missions")) && complete;
    if (!complete) getStarlog() << "Failed to load saved mission state." << std::endl;
    complete = present("Sector") && sector.fromJson(section("Sector"), saveFolder) && complete;
    if (!complete) getStarlog() << "Failed to load saved sector state." << std::endl;
    return complete;
}

bool RunningGameLoad::restoredWhole()
{
    // The sections were there, but what they named may not be: members that could not be read
    // and missions of files the catalogue does not hold are dropped. A voyage left with nobody to
    // fly it or no mission to fly to is as damaged as one whose section is missing, and it would be
    // refused the next time it is read back.
    if (crew.crewRoster.empty()) {
        getStarlog() << "The saved game's \"Characters\" section: no living crew could be read." << std::endl;
        return false;
    }
    const MissionCampaign& campaign = missions.getCampaign();
    if (campaign.storyMissions.empty() && campaign.sideMissions.empty() && campaign.eventMissions.empty() &&
        campaign.randomMissions.empty()) {
        getStarlog() << "The saved game's \"Missions\" section: none of its missions could be read." << std::endl;
        return false;
    }
    return true;
}

void RunningGameLoad::completeShipStartValues()
{
    // A save written without the start values: the sensors' is the seat count / 2, as a new game
    // sets it, known only now that the missions (with the difficulty) are loaded. Kept in the
    // sensors' range like every loaded value: the recap divides by it.
    if (!ship.baseValuesRead) {
        ship.baseSensors = ShipRules::clampSensors(static_cast<float>(missions.getCampaign().difficulty) / 2.0f);
        ship.baseValuesRead = true;
    }
}

bool RunningGameLoad::restore(const Json::Value& document, const std::string& saveFolder)
{
    try {
        if (!restoreSections(document, saveFolder)) {
            // The title stays: no half-restored sector may be shown or saved later.
            sector.clearGrid();
            return false;
        }
        if (!restoredWhole()) {
            sector.clearGrid();
            return false;
        }
        completeShipStartValues();
        missions.gameOver = false;
        return true;
    } catch (const std::exception& error) {
        getStarlog() << "Load failed, Give this to a developer: " << error.what() << std::endl;
        sector.clearGrid();
        return false;
    }
}

RunningGameLoad::Outcome RunningGameLoad::loadFile(const std::string& saveFolder)
{
    asidePath.clear();
    const std::string path = saveFolder + kLoadedSaveName;
    const Qor::JsonReadResult file = Qor::readJsonFile(path, Qor::FileKind::RunningGame);
    if (!file.ok) {
        getStarlog() << "Could not read the running game save " << path << ": " << file.error << std::endl;
    }
    if (!file.ok && !file.damaged()) {
        getStarlog() << kFailedLoad << std::endl;
        return Outcome::NoSave;
    }
    if (file.ok && restore(file.value, saveFolder)) {
        return Outcome::Loaded;
    }
    getStarlog() << kFailedLoad << std::endl;
    asidePath = Qor::moveAside(path);
    return asidePath.empty() ? Outcome::Unreadable : Outcome::SetAside;
}
