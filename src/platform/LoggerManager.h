#pragma once

#include "platform/LogWhereabouts.h"

#include <ctime>
#include <functional>
#include <ostream>
#include <string>

// The run log: one plain-text file per run in the user folder's "logs/", named
// "starlog-" + local start time ("%FT%H.%M.%S") + ".log".
//
// Callers write whole messages and end each with std::endl:
//     LoggerManager::getInstance()->getStarlog() << "Loaded " << n << " missions" << std::endl;
// Every thread gets its own line buffer; a completed line is appended to the file under a
// mutex, so lines from different threads never interleave. The file is opened in append mode,
// so a second start within the same second adds to the first run's log instead of wiping it.
// Once closed, the log is a silent sink: later writes are dropped and no second file is opened.
class LoggerManager {
public:
    // Where the log goes: its folder, and a line to write first about how it was found (empty
    // for none).
    struct Location {
        std::string folder;
        std::string note;
    };
    // Tells the log where to open, once, at start-up (the folder getters know; the log does not
    // include them). Asked on the log's first use, so it sees the environment of that moment.
    // Without a source the log opens no file and drops its lines.
    static void setLocationSource(std::function<Location()> source);

    static LoggerManager* getInstance();

    // The log stream of the calling thread.
    std::ostream& getStarlog();

    // Flushes and closes the file and deletes the singleton. Later log writes are dropped.
    static void closeLog();

    // The file name for a run started at the given time (local time).
    static std::string logFileName(std::time_t startTime);
    // The path of a run log in `folder` that no other run has: the file of logFileName, or, when
    // a run started in the same second already made it, "starlog-<time>-2.log", "-3", ... The
    // file is created here (exclusively), so two copies started together never share one log.
    static std::string freshLogPath(const std::string& folder, std::time_t startTime);

    // Where this run's log really is (opening it first): none when its file could not be
    // created, and the reason when lines were dropped. Such a failure was also told once on
    // standard error, not claimed as "Starting new log at".
    static LogWhereabouts whereabouts();

    // The full path of this run's log file (meant, whether or not it could be created).
    std::string logPath;

private:
    explicit LoggerManager(bool openFile);
    ~LoggerManager() = default;

    static LoggerManager* instance;
};

// Shorthand used throughout the game.
inline std::ostream& getStarlog()
{
    return LoggerManager::getInstance()->getStarlog();
}
