#pragma once

#include <optional>
#include <string>
#include <vector>

// What must hold before the game opens any window: its asset folder is there with the files that
// start-up reads, and a display can be reached. Each check answers the one message that tells the
// player what is wrong and what to do, or nothing when all is well. They only look; nothing is
// created or opened for longer than the check.
class StartupChecks {
public:
    // The files, relative to the asset folder, that start-up reads before the title menu shows.
    static std::vector<std::string> filesReadAtStartup();

    // `assetFolder` ends in "/". Names the folder and the first missing file.
    static std::optional<std::string> assetFolderProblem(const std::string& assetFolder);

    // Tries to connect to the display that DISPLAY names.
    static std::optional<std::string> displayProblem();

    // Runs both checks in order; the first problem goes to standard error and to the run log.
    // Answers false when the game must not go on.
    static bool passed(const std::string& assetFolder);
};
