#include "voyage/RunningGameSave.h"

#include "crew/CharacterManager.h"
#include "missions/MissionManager.h"
#include "platform/Folders.h"
#include "platform/LoggerManager.h"
#include "platform/SavedObjectFile.h"
#include "voyage/Player.h"
#include "voyage/PlayerProfileFile.h"

#include <json/value.h>

namespace {

const char kSaveName[] = "sessionSave.json";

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
    root["Ship"] = player.ship.toJson();
    return Qor::writeObjectFile(path, root, Qor::FileKind::RunningGame);
}

void RunningGameSave::loadProfile()
{
    profileRead = true;
    PlayerProfileFile().load(player);
}

bool RunningGameSave::saveProfile()
{
    if (missions.deployed) {
        getStarlog() << "The player profile is not saved while a landing party is deployed" << std::endl;
        return false;
    }
    if (!profileRead) {
        getStarlog() << "The player profile is not saved before the stored one was read" << std::endl;
        return false;
    }
    return PlayerProfileFile().save(player);
}
