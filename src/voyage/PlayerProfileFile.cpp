#include "voyage/PlayerProfileFile.h"

#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/JsonFileReader.h"
#include "platform/LoggerManager.h"
#include "voyage/Player.h"

#include <json/writer.h>

#include <exception>
#include <utility>

PlayerProfileFile::PlayerProfileFile() : PlayerProfileFile(Qor::getSaveFolder() + "playerSave.json") {}

PlayerProfileFile::PlayerProfileFile(std::string path) : filePath(std::move(path)) {}

bool PlayerProfileFile::load(Player& player) const
{
    const Qor::JsonReadResult file = Qor::readJsonFile(filePath, Qor::FileKind::Profile);
    if (!file.ok) {
        // A missing file is a first start and needs no log line.
        if (file.status != Qor::FileReadStatus::Missing) {
            getStarlog() << "Could not open player save! " << filePath << ": " << file.error << std::endl;
        }
        if (file.damaged()) {
            Qor::moveAside(filePath); // logs where it went
        }
        // Nothing stored: a profile of zeros, with the achievement flags applied.
        player.fromJson(Json::Value());
        return false;
    }
    try {
        if (player.fromJson(file.value)) {
            return true;
        }
        getStarlog() << "Failed to load saved player save." << std::endl;
    } catch (const std::exception& error) {
        getStarlog() << "Player Load failed, Give this to a developer: " << error.what() << std::endl;
    }
    Qor::moveAside(filePath);
    return false;
}

bool PlayerProfileFile::save(Player& player) const
{
    return Qor::writeFileAtomically(filePath, Json::FastWriter().write(player.toJson()), Qor::FileKind::Profile);
}
