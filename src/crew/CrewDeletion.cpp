// Deleting a player's own character: its folder below the mod folder's "characters/", and
// nothing else.
#include "crew/CharacterManager.h"
#include "crew/OwnCharacterFolder.h"

#include "platform/Folders.h"
#include "platform/LoggerManager.h"

#include <filesystem>

CharacterDeletion CharacterManager::deleteCharacterFromDisk(const Character* character)
{
    namespace fs = std::filesystem;
    const std::string path = character != nullptr ? character->filePath : std::string();
    const std::string modFolder = Qor::getModFolder();
    const OwnCharacterFolder own = findOwnCharacterFolder(modFolder, path);
    CharacterDeletion result;
    if (!own.allowed()) {
        getStarlog() << "Tried to delete character without the mod folder in it. Path: " << path
                     << " Mod folder path: " << modFolder << " (" << own.refusal << ")" << std::endl;
        result.reason = own.refusal;
        return result;
    }
    getStarlog() << "Removing character from " << path << std::endl;
    // remove_all removes links themselves, never what they point at.
    std::error_code error;
    fs::remove_all(own.folder, error);
    if (error) {
        getStarlog() << "Error removing character folder " << own.folder.string() << " of " << path << ": "
                     << error.message() << std::endl;
        result.reason = "its folder " + own.folder.string() + " could not be removed (" + error.message() + ")";
    } else {
        result.deleted = true;
    }
    loadCharactersFromDisk();
    return result;
}
