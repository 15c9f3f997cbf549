#include "crewcreator/CharacterFolderGuard.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(CharacterFolderGuard, AllowsOnlyACharactersOwnFolderInTheModFolder)
{
    TempFolder root;
    const std::string mods = (root.path() / "mods").string() + "/";
    root.write("mods/characters/Ada_Orr/Ada_Orr.json", "{}");
    root.write("mods/characters/loose.json", "{}");
    root.write("mods/characters/Deep/nested/Bo.json", "{}");
    root.write("elsewhere/Vey/Vey.json", "{}");
    fs::create_directory_symlink(root.path() / "elsewhere" / "Vey", root.path() / "mods" / "characters" / "Linked");
    fs::create_directories(root.path() / "mods" / "characters" / "Empty");

    struct Case {
        std::string file;
        bool allowed;
    };
    const std::string characters = mods + "characters/";
    const Case cases[] = {
        {characters + "Ada_Orr/Ada_Orr.json", true},
        {characters + "Empty/../Ada_Orr/Ada_Orr.json", true},
        {characters + "loose.json", false},                 // would remove "characters/" itself
        {characters + "Deep/nested/Bo.json", false},        // two levels down
        {characters + "Linked/Vey.json", false},            // a link out of the mod folder
        {(root.path() / "elsewhere/Vey/Vey.json").string(), false},
        {characters + "Missing/Missing.json", false},
        {characters + "Empty", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isOwnCharacterFolder(mods, c.file), c.allowed) << c.file;
    }
    EXPECT_FALSE(isOwnCharacterFolder((root.path() / "nomods").string() + "/", characters + "Ada_Orr/Ada_Orr.json"));
}

} // namespace
