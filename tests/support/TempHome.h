#pragma once

// A fresh HOME for one test, restored and removed at the end.

#include "platform/LoggerManager.h"
#include "support/TempFolder.h"

#include <filesystem>

class TempHome {
public:
    TempHome() : logOpened(LoggerManager::getInstance() != nullptr), env("HOME", folder.path().c_str()) {}

    const std::filesystem::path& path() const { return folder.path(); }

private:
    // The run log opens in the HOME of its first use and stays there for the whole program. Opened
    // before HOME moves, it stays in the test program's own HOME: opened inside this folder, it
    // would go with it, and every later test that reads the log would read nothing.
    bool logOpened;
    TempFolder folder;
    ScopedEnv env;
};
