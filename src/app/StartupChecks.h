#pragma once

#include "app/DisplayConnection.h"
#include "platform/UserFolderLock.h"

#include <optional>
#include <string>
#include <vector>

// What must hold before the game opens any window: its asset folder is there with the files that
// start-up reads, and a display can be reached. Each check answers the one message that tells the
// player what is wrong and what to do, or nothing when all is well. They only look and create
// nothing; the one thing they leave open is the display connection, for the caller to keep.
class StartupChecks {
public:
    // The files, relative to the asset folder, that start-up reads before the title menu shows.
    static std::vector<std::string> filesReadAtStartup();

    // `assetFolder` ends in "/". Names the folder and the first missing file.
    static std::optional<std::string> assetFolderProblem(const std::string& assetFolder);

    // What the player is told when `display` (connected to the display that DISPLAY names) is
    // not open.
    static std::optional<std::string> displayProblem(const DisplayConnection& display);

    // What the player is told when another copy of the game holds the user folder's lock;
    // nothing when this copy holds it, or when no lock could be taken at all (the game then goes
    // on: a folder it cannot lock is one it will mostly fail to write, which its saves report).
    static std::optional<std::string> userFolderProblem(const Qor::UserFolderLock& lock);

    // The user folder's check: the problem goes to standard error and to the run log, and the
    // answer is false, when the game must not go on; a lock that could not be taken is logged.
    static bool userFolderFree(const Qor::UserFolderLock& lock);

    // Runs both checks in order; the first problem goes to standard error and to the run log.
    // Answers false when the game must not go on. When the checks pass, `display` holds the
    // connection the display check opened: keep it until the game window exists. An X server
    // that resets when its last client leaves (as xvfb-run's does) would reset in the moment
    // between a closed check and the first window, and refuse that window.
    static bool passed(const std::string& assetFolder, DisplayConnection& display);
};
