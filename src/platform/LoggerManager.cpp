/*
 * Implements the run log as a lazily created singleton over one RunLogFile that is never
 * destroyed. Each thread writes into its own thread_local stream. The stream's LineBuffer holds
 * text until a newline, then appends whole lines to the file. The first getInstance call asks the
 * location source for a folder, claims a fresh file name there and opens it. After closeLog,
 * getInstance answers an instance that opens nothing.
 */
#include "platform/LoggerManager.h"

#include "platform/RunLogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <mutex>
#include <streambuf>

namespace {

// The one log file of the process. It is never destroyed, so that threads finishing late (and
// their line buffers) can still hand over their last line during shutdown.
RunLogFile& logFile()
{
    static RunLogFile* file = new RunLogFile(std::cerr); // intentionally immortal, see above
    return *file;
}

// Collects one thread's output and hands every completed line to the log file in one piece.
class LineBuffer : public std::streambuf {
public:
    ~LineBuffer() override
    {
        // A thread that ends mid-line still hands over its partial text. A closing newline is
        // added so that text stays a line of its own.
        if (!pending.empty()) {
            pending.push_back('\n');
            logFile().append(pending);
        }
    }

protected:
    int_type overflow(int_type ch) override
    {
        // LineBuffer sets no put area, so every single character written to the stream arrives
        // here.
        if (ch != traits_type::eof()) {
            pending.push_back(static_cast<char>(ch));
            if (ch == '\n') {
                handOverCompleteLines();
            }
        }
        // not_eof turns an eof argument into a non-eof value, so the stream does not treat the
        // call as a failure.
        return traits_type::not_eof(ch);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        // Text arrives in pieces, one per << operand, so a line is complete only once its newline
        // has arrived.
        pending.append(text, static_cast<std::size_t>(count));
        handOverCompleteLines();
        return count;
    }

    int sync() override
    {
        // std::endl and flush call sync. Text without a newline stays pending even then.
        handOverCompleteLines();
        return 0;
    }

private:
    void handOverCompleteLines()
    {
        // rfind hands over every complete line in one append. With pending "a\nb\nc", the text
        // "a\nb\n" goes to the file and "c" waits.
        const std::size_t end = pending.rfind('\n');
        if (end == std::string::npos) {
            return;
        }
        logFile().append(pending.substr(0, end + 1));
        pending.erase(0, end + 1);
    }

    std::string pending;
};

struct ThreadLog {
    LineBuffer buffer;
    std::ostream stream{&buffer};
};

ThreadLog& threadLog()
{
    // Created at the thread's first log write and destroyed when the thread exits, which runs the
    // LineBuffer destructor.
    thread_local ThreadLog log;
    return log;
}

// Guards the singleton pointer and the location source. File writes use the RunLogFile's own mutex
// instead.
std::mutex instanceMutex;

std::function<LoggerManager::Location()>& locationSource()
{
    static std::function<LoggerManager::Location()> source;
    return source;
}

} // namespace

void LoggerManager::setLocationSource(std::function<Location()> source)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    locationSource() = std::move(source);
}

LoggerManager* LoggerManager::instance = nullptr;

LoggerManager* LoggerManager::getInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (instance == nullptr) {
        // Tested under instanceMutex, so a closeLog cannot slip in between this test and the
        // construction.
        if (logFile().isClosed()) {
            // After closeLog the log stays closed: answer an instance that opens nothing.
            static LoggerManager* closedInstance = new LoggerManager(false);
            return closedInstance;
        }
        // The constructor runs under the mutex, so only the first caller asks the location source.
        instance = new LoggerManager(true);
    }
    return instance;
}

LoggerManager::LoggerManager(bool openFile)
{
    if (!openFile) {
        return;
    }
    // Without a source no path is made and the file stays unopened, so appended lines are dropped.
    if (!locationSource()) {
        return;
    }
    const Location location = locationSource()();
    // freshLogPath already creates the file, and RunLogFile then opens it for appending.
    logPath = freshLogPath(location.folder, std::time(nullptr));
    if (logFile().open(logPath)) {
        // Only a successful open is announced here; a failure has already been reported by
        // RunLogFile.
        std::cout << "Starting new log at " << logPath << std::endl;
    }
    if (!location.note.empty()) {
        // This write takes only the file's mutex, so doing it while instanceMutex is held cannot
        // deadlock.
        threadLog().stream << location.note << std::endl;
    }
}

LogWhereabouts LoggerManager::whereabouts()
{
    // getInstance opens the log if nothing has yet, so the answer reflects what really happened.
    getInstance();
    return logFile().whereabouts();
}

std::ostream& LoggerManager::getStarlog()
{
    return threadLog().stream;
}

void LoggerManager::closeLog()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    // Only the calling thread's pending text is flushed here.
    threadLog().stream.flush();
    logFile().close();
    // With the pointer cleared and the file closed, the next getInstance returns the instance that
    // opens nothing.
    delete instance;
    instance = nullptr;
}

std::string LoggerManager::logFileName(std::time_t startTime)
{
    std::tm local{};
    // localtime_r writes into local rather than into a shared static result, so concurrent calls
    // do not clash.
    localtime_r(&startTime, &local);
    char formatted[30] = {};
    // Periods stand in for colons in the time part. For a four-digit year the result has 19
    // characters, well inside the buffer.
    std::strftime(formatted, sizeof formatted, "%FT%H.%M.%S", &local);
    return std::string("starlog-") + formatted + ".log";
}

std::string LoggerManager::freshLogPath(const std::string& folder, std::time_t startTime)
{
    const std::string name = logFileName(startTime);
    // Drops ".log" so that a run number can go before it.
    const std::string stem = name.substr(0, name.size() - std::string(".log").size());
    for (int run = 1; run < 100; ++run) {
        const std::string path = folder + (run == 1 ? name : stem + "-" + std::to_string(run) + ".log");
        // O_EXCL makes creation fail with EEXIST when the name is taken, so two runs racing for
        // one name cannot both get it. The file is left empty for RunLogFile to append to.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0664);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) {
            return path; // the log's own opening tells why it cannot be made
        }
    }
    // When 99 names are taken, the plain name is answered and the run appends to that existing
    // file.
    return folder + name;
}
