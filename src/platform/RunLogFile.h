#pragma once

#include "platform/LogWhereabouts.h"

#include <fstream>
#include <mutex>
#include <ostream>
#include <string>

// The file behind the run log. Whole lines are appended under a mutex, from any thread. When the
// file cannot be created, or a write to it fails (its folder unusable, a full disk), the player
// is told once on `complaints` (standard error in the game), since the log itself cannot say
// so; the lines are dropped and the game runs on.
class RunLogFile {
public:
    explicit RunLogFile(std::ostream& complaints);
    RunLogFile(const RunLogFile&) = delete;
    RunLogFile& operator=(const RunLogFile&) = delete;

    // Opens `path` for appending; false (and told) when it cannot be created.
    bool open(const std::string& path);
    void append(const std::string& lines);
    // Flushes and closes the file; later lines are dropped without a word.
    void close();
    bool isClosed();
    LogWhereabouts whereabouts();

private:
    void complainOnce(const std::string& complaint);

    std::mutex mutex;
    std::ostream& complaints;
    std::ofstream file;
    LogWhereabouts where;
    bool closed = false;
    bool complained = false;
};
