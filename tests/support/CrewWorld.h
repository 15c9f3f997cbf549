#pragma once

// A throw-away game world for crew tests: a working directory whose "assets/" holds the files a
// test writes, and a HOME whose user folder holds the player's mods. Both are restored at the end.

#include "platform/LoggerManager.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>

class CrewWorld {
public:
    CrewWorld()
        : logOpened(LoggerManager::getInstance() != nullptr), home((folder.path() / "home").string()), homeEnv("HOME", home.c_str()),
          workingDirectory((std::filesystem::create_directories(folder.path() / "assets"), folder.path()))
    {
    }

    // Writes a file below the asset folder and answers its full path.
    std::string asset(const std::string& relative, const std::string& content) const
    {
        return folder.write("assets/" + relative, content).string();
    }
    // Writes a file below the user folder's "mods/characters/" and answers its full path.
    std::string modCharacter(const std::string& relative, const std::string& content) const
    {
        return folder.write("home/.local/share/Farwatch/mods/characters/" + relative, content).string();
    }
    std::filesystem::path modCharactersFolder() const
    {
        return folder.path() / "home/.local/share/Farwatch/mods/characters";
    }
    const std::filesystem::path& root() const { return folder.path(); }

private:
    bool logOpened; // the run log stays in the test program's own HOME, not in this world's
    TempFolder folder;
    std::string home;
    ScopedEnv homeEnv;
    ScopedWorkingDirectory workingDirectory;
};
