// The one rule for what deleting a player's character may remove, with the home folder reached
// through a link as on systems where "/home" points at "/var/home".
#include "crew/OwnCharacterFolder.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Builds a home folder reached through a link, with home pointing at var/home. It adds a character
// folder, a loose file, a nested file, an empty folder and two links inside characters: one
// leading out of the mod folder and one to Ada_Orr. adasFolder is the canonical folder every
// allowed case must resolve to.
TEST(OwnCharacterFolder, OnlyACharactersOwnFolderDirectlyInsideTheModCharactersFolderMayGo)
{
    TempFolder root;
    root.write("var/home/u/mods/characters/Ada_Orr/Ada_Orr.json", "{}");
    root.write("var/home/u/mods/characters/loose.json", "{}");
    root.write("var/home/u/mods/characters/Deep/nested/Bo.json", "{}");
    root.write("var/home/u/elsewhere/Vey/Vey.json", "{}");
    fs::create_directories(root.path() / "var/home/u/mods/characters/Empty");
    fs::create_directory_symlink(root.path() / "var/home", root.path() / "home");
    // canonical resolves the link, so the expected paths are the real ones while the cases spell
    // paths through the link.
    const fs::path real = fs::canonical(root.path() / "var/home/u");
    const std::string home = (root.path() / "home/u").string();
    const std::string mods = home + "/mods/";
    const std::string characters = mods + "characters/";
    fs::create_directory_symlink(real / "elsewhere/Vey", characters + "Linked");
    fs::create_directory_symlink(characters + "Ada_Orr", characters + "Alias");
    const fs::path adasFolder = real / "mods/characters/Ada_Orr";

    const struct {
        std::string file;
        bool allowed;
    } cases[] = {
        {characters + "Ada_Orr/Ada_Orr.json", true}, // the home behind a link
        {(adasFolder / "Ada_Orr.json").string(), true},
        {characters + "Empty/../Ada_Orr/Ada_Orr.json", true},
        {characters + "../characters/Ada_Orr/Ada_Orr.json", true},
        {characters + "Ada_Orr/./Ada_Orr.json", true},
        {home + "/./mods//characters/Ada_Orr/Ada_Orr.json", true},
        {characters + "loose.json", false},          // would remove "characters/" itself
        {characters + "Deep/nested/Bo.json", false}, // two levels down
        {characters + "Linked/Vey.json", false},     // a link out of the mod folder
        {characters + "Alias/Ada_Orr.json", false},  // a link to another character's folder
        {home + "/elsewhere/Vey/Vey.json", false},
        {characters + "../../elsewhere/Vey/Vey.json", false},
        {characters + "Ada_Orr/../../../elsewhere/Vey/Vey.json", false},
        {characters + "Missing/Missing.json", false},
        {characters + "Ada_Orr/Missing.json", false},
        {characters + "Empty", false}, // a folder, not a file
        {characters + "Empty/..", false},
        {"", false},
    };
    // Allowed files, however they are spelled with dots, double slashes or the link, must give
    // exactly adasFolder and its file. Refused files give empty paths and a non-empty refusal.
    for (const auto& c : cases) {
        const OwnCharacterFolder own = findOwnCharacterFolder(mods, c.file);
        EXPECT_EQ(own.allowed(), c.allowed) << c.file << ": " << own.refusal;
        EXPECT_EQ(own.folder, c.allowed ? adasFolder : fs::path()) << c.file;
        EXPECT_EQ(own.file, c.allowed ? adasFolder / "Ada_Orr.json" : fs::path()) << c.file;
        EXPECT_EQ(own.refusal.empty(), c.allowed) << c.file << ": a refusal says why";
    }

    // A mods folder with no characters folder inside is refused, and the refusal names the folder
    // it looked for.
    const OwnCharacterFolder noCharacters = findOwnCharacterFolder(home + "/nomods/", characters + "Ada_Orr/Ada_Orr.json");
    EXPECT_FALSE(noCharacters.allowed());
    EXPECT_NE(noCharacters.refusal.find("nomods/characters/"), std::string::npos) << noCharacters.refusal;
    // A link to another character's folder is refused with a reason that says it is a link.
    EXPECT_NE(findOwnCharacterFolder(mods, characters + "Alias/Ada_Orr.json").refusal.find("is a link"), std::string::npos);
}

} // namespace
