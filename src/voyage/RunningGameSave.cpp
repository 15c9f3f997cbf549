#include "voyage/RunningGameSave.h"

#include "crew/CharacterManager.h"
#include "missions/MissionManager.h"
#include "platform/Folders.h"
#include "platform/LoggerManager.h"
#include "platform/SavedObjectFile.h"
#include "voyage/VoyageProfileValues.h"

#include <json/value.h>

namespace {

const char kSaveName[] = "sessionSave.json";
const char kProfileName[] = "playerSave.json";

} // namespace

bool RunningGameSave::saveRunningGame()
{
    if (missions.deployed || missions.gameOver) {
        getStarlog() << "The running game is not saved while a landing party is deployed or after the game is over"
                     << std::endl;
        return false;
    }
    const std::string path = Qor::getSaveFolder() + kSaveName;
    Json::Value root = Qor::readObjectForRewrite(path, Qor::FileKind::RunningGame);
    root["Characters"] = crew.toJson();
    root["Missions"] = missions.toJson();
    return Qor::writeObjectFile(path, root, Qor::FileKind::RunningGame);
}

bool RunningGameSave::saveProfile()
{
    if (missions.deployed) {
        getStarlog() << "The player profile is not saved while a landing party is deployed" << std::endl;
        return false;
    }
    const std::string path = Qor::getSaveFolder() + kProfileName;
    Json::Value root = Qor::readObjectForRewrite(path, Qor::FileKind::Profile);
    profile.addTo(root);
    return Qor::writeObjectFile(path, root, Qor::FileKind::Profile);
}
