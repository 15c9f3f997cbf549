/*
 * Owns the ofstream behind the run log and serializes every operation on it with one mutex. State
 * moves one way only: once closed, the file is never opened or written again. Only the first
 * failure, whether of opening or of writing, is reported on the complaints stream.
 */
#include "platform/RunLogFile.h"

#include <cerrno>
#include <cstring>

namespace {

// The system's reason for the last failure, or a plain word when the library left none.
std::string lastSystemError()
{
    return errno != 0 ? std::strerror(errno) : "unknown error";
}

} // namespace

RunLogFile::RunLogFile(std::ostream& complaints) : complaints(complaints) {}

bool RunLogFile::open(const std::string& path)
{
    std::lock_guard<std::mutex> lock(mutex);
    // A second open keeps the first file and only reports whether a file is open.
    if (closed || file.is_open()) {
        return file.is_open();
    }
    // errno is cleared so that a failure the library leaves unexplained reads "unknown error"
    // rather than a stale reason.
    errno = 0;
    file.open(path, std::ios::out | std::ios::app);
    if (!file.is_open()) {
        where.problem = lastSystemError();
        complainOnce("Warning: the run log cannot be created at " + path + " (" + where.problem
                     + "): this run keeps no log.");
        return false;
    }
    where.path = path;
    return true;
}

void RunLogFile::append(const std::string& lines)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (closed || !file.is_open()) {
        return;
    }
    errno = 0;
    file << lines;
    file.flush();
    if (!file) {
        const std::string reason = lastSystemError();
        // The first reason is kept; later failures do not overwrite it.
        if (where.problem.empty()) {
            where.problem = reason;
        }
        complainOnce("Warning: the run log " + where.path + " cannot be written (" + reason
                     + "): some of its lines are lost.");
        // Keep trying: once there is room again, later lines arrive.
        file.clear();
    }
}

void RunLogFile::close()
{
    std::lock_guard<std::mutex> lock(mutex);
    closed = true;
    if (file.is_open()) {
        file.flush();
        file.close();
    }
}

bool RunLogFile::isClosed()
{
    std::lock_guard<std::mutex> lock(mutex);
    return closed;
}

LogWhereabouts RunLogFile::whereabouts()
{
    std::lock_guard<std::mutex> lock(mutex);
    return where;
}

void RunLogFile::complainOnce(const std::string& complaint)
{
    // Called only with the mutex held, so the flag needs no lock of its own.
    if (!complained) {
        complained = true;
        complaints << complaint << std::endl;
    }
}
