/*
 * Decides whether a character file may be deleted. It resolves the mod's characters folder and the
 * file's own folder, and requires the second to sit directly inside the first. Each failed check
 * returns a refusal with a readable reason.
 */
#include "crew/OwnCharacterFolder.h"

#include <system_error>

namespace {

namespace fs = std::filesystem;

OwnCharacterFolder refusedFolder(std::string reason)
{
    OwnCharacterFolder result;
    result.refusal = std::move(reason);
    return result;
}

} // namespace

OwnCharacterFolder findOwnCharacterFolder(const std::string& modFolder, const std::string& characterFile)
{
    if (characterFile.empty()) {
        return refusedFolder("it was not read from a file of its own");
    }
    std::error_code error;
    // canonical resolves links and ".." and fails when the folder is missing, so a mod without
    // characters/ refuses every delete.
    const fs::path characters = fs::canonical(fs::path(modFolder) / "characters", error);
    if (error) {
        return refusedFolder("the characters folder " + modFolder + "characters/ cannot be reached (" + error.message() + ")");
    }
    const fs::path file = fs::absolute(fs::path(characterFile), error);
    if (error) {
        return refusedFolder("its path cannot be resolved (" + error.message() + ")");
    }
    // symlink_status looks at a link in the file's place itself, so a dangling link still counts
    // as present.
    const fs::file_status fileStatus = fs::symlink_status(file, error);
    if (error || !fs::exists(fileStatus) || fs::is_directory(fileStatus)) {
        return refusedFolder("its file " + characterFile + " is not there");
    }
    const fs::path literal = file.parent_path();
    // A link in the folder's own place would make the delete remove the link's target's
    // neighbour or nothing at all: such a folder is not the character's own.
    const fs::file_status own = fs::symlink_status(literal, error);
    if (error || !fs::exists(own)) {
        return refusedFolder("its folder " + literal.string() + " does not exist");
    }
    if (fs::is_symlink(own)) {
        return refusedFolder("its folder " + literal.string() + " is a link, not a folder of its own");
    }
    if (!fs::is_directory(own)) {
        return refusedFolder("its folder " + literal.string() + " is not a folder");
    }
    const fs::path real = fs::canonical(literal, error);
    if (error) {
        return refusedFolder("its folder " + literal.string() + " cannot be resolved (" + error.message() + ")");
    }
    // With mod /m/, the file /m/characters/Ann/Ann.json passes. /m/characters/Ann.json is refused
    // because its folder equals characters, and /m/characters/a/b/x.json is refused because its
    // parent is a.
    if (real == characters || real.parent_path() != characters) {
        return refusedFolder("its file is not in a folder of its own directly inside " + characters.string());
    }
    OwnCharacterFolder result;
    result.folder = real;
    // The file keeps its own name under the resolved folder.
    result.file = real / file.filename();
    return result;
}
