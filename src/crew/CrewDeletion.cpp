// Deleting a player's own character: its file in its folder below the mod folder's
// "characters/", and nothing else.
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
    // The character's picture is embedded in its file, so the file is all of it. Its folder may
    // hold other characters of the same pack and the player's own notes: it stays, unless the
    // file was the last thing in it (removing a folder fails harmlessly when it is not empty).
    std::error_code error;
    if (!fs::remove(own.file, error) && !error) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    if (error) {
        getStarlog() << "Error removing character file " << own.file.string() << ": " << error.message() << std::endl;
        result.reason = "its file " + own.file.string() + " could not be removed (" + error.message() + ")";
    } else {
        std::error_code notEmpty;
        fs::remove(own.folder, notEmpty);
        result.deleted = true;
    }
    loadCharactersFromDisk();
    return result;
}
