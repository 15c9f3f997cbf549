// Program entry: announces the version, opens the run log, shows the splash while the game
// loads, runs the game and closes the log last, after everything that might write to it is gone.
#include "app/Game.h"
#include "achievements/VoidAchievementManager.h"
#include "platform/LoggerManager.h"
#include "core/Version.h"
#include "app/StartupChecks.h"
#include "app/StartupSplash.h"
#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "platform/UserFolderLock.h"

#include <X11/Xlib.h>

#include <iostream>

int main(int argc, char** argv)
{
    // Defensive: SFML stays on the main thread, but Xlib must be told before any other X call.
    XInitThreads();
    Qor::useLogFolderForRunLog();

    // Before anything reads or writes the user folder: a second copy on the same folder would
    // write its voyage and profile over the first one's. Held until the process ends.
    const Qor::UserFolderLock userFolderLock(Qor::getUserFolder());
    if (!StartupChecks::userFolderFree(userFolderLock)) {
        LoggerManager::closeLog();
        return 1;
    }

    std::cout << "Engine version: " << Qor::engineVersion << std::endl;
    getStarlog() << "Engine version: " << Qor::engineVersion << ".\n";

    // Before any window: a missing asset folder or display would otherwise end in a black
    // window or an abort inside the windowing library. The check's display connection stays
    // open for the whole run, so the display never sees its last client leave before the game
    // window exists.
    DisplayConnection display;
    if (!StartupChecks::passed(Qor::getAssetFolder(), display)) {
        LoggerManager::closeLog();
        return 1;
    }

    {
        StartupSplash splash;
        splash.show();
        getStarlog() << "Folding fruit." << std::endl;
        getStarlog() << "Loading..." << std::endl;

        for (int i = 0; i < argc; ++i) {
            Qor::argv.emplace_back(argv[i]);
        }

        // Scoped so that the game and everything it owns are gone before the log closes.
        // Built before the game and kept until it is gone: screens and reports hold it.
        VoidAchievementManager achievements;
        Game game(achievements);
        splash.close();
        game.start();
    }

    getStarlog() << "Signing off..." << std::endl;
    LoggerManager::closeLog();
    return 0;
}
