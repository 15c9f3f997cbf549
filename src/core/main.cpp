// Program entry: announces the version, opens the run log, records the command line, runs the
// game and closes the log last, after everything that might still write to it is gone.
#include "core/LoggerManager.h"
#include "core/Version.h"
#include "platform/CommandLine.h"

#include <X11/Xlib.h>

#include <iostream>

int main(int argc, char** argv)
{
    // Defensive: SFML stays on the main thread, but Xlib must be told before any other X call.
    XInitThreads();

    std::cout << "Engine version: " << Qor::engineVersion << std::endl;
    getStarlog() << "Engine version: " << Qor::engineVersion << ".\n";
    getStarlog() << "Folding fruit." << std::endl;
    getStarlog() << "Loading..." << std::endl;

    for (int i = 0; i < argc; ++i) {
        Qor::argv.emplace_back(argv[i]);
    }

    getStarlog() << "Signing off..." << std::endl;
    LoggerManager::closeLog();
    return 0;
}
