/*
 * Turns each start-up check into an optional message. report prints and logs a message and turns
 * it into go or stop. passed runs the asset check before opening the display, so no connection is
 * made for a game that cannot load.
 */
#include "app/StartupChecks.h"

#include "platform/LoggerManager.h"
#include "presentation/resources/StartupTextures.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

namespace {

// Appended to both asset messages, since either one means the game was started from the wrong
// place or from an incomplete build.
const char* const kHowToStart =
    "The game reads its assets from the folder it is started in: start it from its build folder "
    "(cd build && ./farwatch), or with ./scripts/play.sh from the repository.";

// Tells the player what stops the game: standard error and the run log. Answers whether the
// game may go on.
bool report(const std::optional<std::string>& problem)
{
    if (problem) {
        std::cerr << *problem << std::endl;
        getStarlog() << *problem << std::endl;
        return false;
    }
    return true;
}

} // namespace

std::vector<std::string> StartupChecks::filesReadAtStartup()
{
    // The fixed files come first and table rows follow in table order; a file named twice is kept
    // once, at its first place.
    std::vector<std::string> files{"splashScreen/splash_new.png", "fonts/monofur.ttf", "fonts/gtfo.ttf", "icon.png"};
    std::set<std::string> seen(files.begin(), files.end());
    for (const StartupTexture& row : startupTextureTable()) {
        std::string file(row.file);
        if (seen.insert(file).second) {
            files.push_back(std::move(file));
        }
    }
    return files;
}

std::optional<std::string> StartupChecks::assetFolderProblem(const std::string& assetFolder)
{
    namespace fs = std::filesystem;
    // The error_code overloads answer false on a filesystem error instead of throwing, so an
    // unreadable path reads as missing.
    std::error_code error;
    if (!fs::is_directory(assetFolder, error)) {
        return "Cannot start: there is no asset folder at " + assetFolder + ". " + kHowToStart;
    }
    for (const std::string& file : filesReadAtStartup()) {
        // Plain concatenation, so the folder must end in a separator: "assets" + "icon.png" would
        // test "assetsicon.png".
        if (!fs::is_regular_file(assetFolder + file, error)) {
            return "Cannot start: the asset folder " + assetFolder + " has no " + file +
                   " (the folder is incomplete; build the game again). " + kHowToStart;
        }
    }
    return std::nullopt;
}

std::optional<std::string> StartupChecks::displayProblem(const DisplayConnection& display)
{
    if (display.isOpen()) {
        return std::nullopt;
    }
    const char* named = std::getenv("DISPLAY");
    // An unset or empty DISPLAY is named as such rather than shown as empty quotes.
    const std::string tried = named != nullptr && *named != '\0' ? std::string("\"") + named + "\"" : "(DISPLAY is not set)";
    return "Cannot start: no display could be reached at " + tried +
           ". The game needs a graphical desktop session; start it from one.";
}

std::optional<std::string> StartupChecks::userFolderProblem(const Qor::UserFolderLock& lock)
{
    if (lock.outcome() != Qor::UserFolderLock::Outcome::HeldElsewhere) {
        return std::nullopt;
    }
    // A holder id of 0 or below is left out of the message.
    const std::string holder = lock.holder() > 0 ? " (process " + std::to_string(lock.holder()) + ")" : "";
    return "Cannot start: the game is already running" + holder + " on the user folder " +
           std::filesystem::path(lock.path()).parent_path().string() +
           ". Only one copy can run at a time: switch to the running one, or close it first.";
}

bool StartupChecks::userFolderFree(const Qor::UserFolderLock& lock)
{
    // Going on without a lock is only logged, never written to standard error.
    if (lock.outcome() == Qor::UserFolderLock::Outcome::Unavailable) {
        getStarlog() << "Warning: could not lock the user folder (" << lock.path() << ": " << lock.reason()
                     << "); a second copy of the game would not be stopped" << std::endl;
        return true;
    }
    return report(userFolderProblem(lock));
}

bool StartupChecks::passed(const std::string& assetFolder, DisplayConnection& display)
{
    std::optional<std::string> problem = assetFolderProblem(assetFolder);
    if (!problem) {
        // Opened only once the assets pass, and assigned into the caller's object so the
        // connection outlives this call.
        display = DisplayConnection::open();
        problem = displayProblem(display);
    }
    return report(problem);
}
