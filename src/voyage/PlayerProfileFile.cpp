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
        if (file.damaged()) {
            getStarlog() << "Could not read player save " << filePath << ": " << file.error << std::endl;
            Qor::moveAside(filePath); // logs where it went
        } else {
            getStarlog() << "Could not open player save! " << filePath << std::endl;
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
    const std::string bytes = Json::FastWriter().write(player.toJson());
    if (bytes.size() > Qor::maxFileSize(Qor::FileKind::Profile)) {
        getStarlog() << "Player save not written: " << bytes.size() << " bytes would be too large to read back "
                     << filePath << std::endl;
        return false;
    }
    return Qor::writeFileAtomically(filePath, bytes);
}
