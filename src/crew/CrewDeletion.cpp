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
    // The folder is first renamed out of the pool's sight, so that a removal the system refuses
    // part-way (a folder that cannot be written) never leaves a character with files missing:
    // when the rename fails nothing was touched, and when the removal fails the folder goes back.
    const fs::path aside = own.folder.parent_path() / ("." + own.folder.filename().string() + ".deleting");
    std::error_code error;
    fs::remove_all(aside, error); // what an interrupted delete may have left
    fs::rename(own.folder, aside, error);
    if (!error) {
        // remove_all removes links themselves, never what they point at.
        fs::remove_all(aside, error);
        if (error) {
            std::error_code ignored;
            fs::rename(aside, own.folder, ignored);
        }
    }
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
