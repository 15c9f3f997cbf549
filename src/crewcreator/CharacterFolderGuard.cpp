/*
 * Canonicalises the mod's "characters" folder and the given file, and answers false on any
 * resolution error or when the file is not a regular file.
 */
#include "crewcreator/CharacterFolderGuard.h"

#include <filesystem>
#include <system_error>

bool isOwnCharacterFolder(const std::string& modFolder, const std::string& characterFile)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path characters = fs::canonical(fs::path(modFolder) / "characters", error);
    if (error) {
        return false;
    }
    const fs::path file = fs::canonical(characterFile, error);
    if (error || !fs::is_regular_file(file, error)) {
        return false;
    }
    const fs::path folder = file.parent_path();
    // A file lying directly in "characters/" has that folder as its folder, so the second test
    // refuses it.
    return folder.parent_path() == characters && folder != characters;
}
