#pragma once

#include <string>

// Where the game's files live. Every answer ends in "/", so callers append a file name directly.
// The user-side lookups create the folder they name on every call (without a shell), so a folder
// deleted while the game runs comes back at its next lookup; a folder that cannot be created is
// simply absent and the file operation that follows fails and reports in its own place.
namespace Qor {

// The working directory + "/assets/" (read-only game data).
std::string getAssetFolder();

// Linux: $HOME/.local/share/Farwatch/ ; macOS: ~/Library/Application Support/Farwatch/.
std::string getUserFolder();
std::string getLogFolder();        // user folder + "logs/"
std::string getScreenshotFolder(); // user folder + "screenshots/"
std::string getSaveFolder();       // user folder + "saved/"
std::string getCharImagesFolder(); // user folder + "charImages/"
std::string getModFolder();        // user folder + "mods/" (and its "characters/")
std::string getTempFolder();       // user folder + "/temp/" (the doubled slash is kept as callers use it)

// The home folder the user folder lies in, and where it came from: HOME; the password database
// when HOME is unset or empty; the working directory when neither is available. A fallback is
// noted in the run log when the log opens.
enum class HomeSource { Environment, PasswordDatabase, WorkingDirectory };
struct HomeFolder {
    std::string path;
    HomeSource source;
};
HomeFolder findHomeFolder();

// Points the run log at the log folder, with a note when the home folder was a fallback. Run
// first thing at start-up.
void useLogFolderForRunLog();

} // namespace Qor
