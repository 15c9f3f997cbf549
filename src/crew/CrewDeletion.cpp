// Deleting a player's own character: its folder below the mod folder's "characters/", and
// nothing else.
#include "crew/CharacterManager.h"

#include "platform/Folders.h"
#include "platform/LoggerManager.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The folder that holds the character's file, when that folder is itself a real (not linked)
// direct sub-folder of the mod characters folder, reached without "." or ".." or links; empty
// otherwise.
fs::path ownCharacterFolder(const std::string& filePath, const std::string& modFolder)
{
    std::error_code error;
    if (filePath.empty()) {
        return {};
    }
    const fs::path folder = fs::absolute(fs::path(filePath), error).parent_path();
    if (error || folder.lexically_normal() != folder || fs::is_symlink(folder, error)) {
        return {};
    }
    const fs::path real = fs::canonical(folder, error);
    if (error || real != folder) {
        return {}; // some folder on the way is a link
    }
    const fs::path characters = fs::canonical(fs::path(modFolder) / "characters", error);
    if (error || real.parent_path() != characters || real == characters) {
        return {};
    }
    return real;
}

} // namespace

void CharacterManager::deleteCharacterFromDisk(const Character* character)
{
    const std::string path = character != nullptr ? character->filePath : std::string();
    const std::string modFolder = Qor::getModFolder();
    const fs::path folder = ownCharacterFolder(path, modFolder);
    if (folder.empty()) {
        getStarlog() << "Tried to delete character without the mod folder in it. Path: " << path
                     << "Mod folder path: " << modFolder << std::endl;
        return;
    }
    getStarlog() << "Removing character from " << path << std::endl;
    // remove_all removes links themselves, never what they point at.
    std::error_code error;
    fs::remove_all(folder, error);
    if (error) {
        getStarlog() << "Error removing character folder " << path << std::endl;
    }
    loadCharactersFromDisk();
}
