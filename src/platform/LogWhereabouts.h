#pragma once

#include <string>

// Where this run's log really is, for whoever sends the player to it: the file's path, or none
// when no file could be created; and, when lines were dropped (no file, a full disk), the
// system's reason in a few words.
struct LogWhereabouts {
    std::string path;
    std::string problem;

    bool exists() const { return !path.empty(); }
};
