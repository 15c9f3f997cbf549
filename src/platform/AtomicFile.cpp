#include "platform/AtomicFile.h"

#include "platform/LoggerManager.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <system_error>
#include <unistd.h>

namespace {

std::atomic<unsigned int> temporaryCounter{0};

// Per thread: the pause menu's save writes on a worker while the main thread may write others.
thread_local std::string lastFailure;

Qor::FolderSync& folderSync()
{
    static Qor::FolderSync sync;
    return sync;
}

// Makes the rename into the target's folder durable. A failure changes nothing on disk now, so
// it is a warning, not a failed write.
void flushFolderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        getStarlog() << "Warning: could not open the folder " << folder << " to flush it after writing " << path
                     << ": " << std::strerror(errno) << std::endl;
        return;
    }
    const int result = folderSync() ? folderSync()(fd) : fsync(fd);
    const int error = errno;
    close(fd);
    if (result != 0) {
        getStarlog() << "Warning: could not flush the folder " << folder << " after writing " << path << ": "
                     << std::strerror(error) << std::endl;
    }
}

const char* const kTemporaryMarker = ".tmp-";

std::string describeError(int error)
{
    return std::strerror(error);
}

// The names of the temporary files this process is writing right now (a background save and a
// foreground one may run at once): the only files of its own number that are not stale. Names
// are unique within the process (its counter), so the name alone tells them apart.
std::mutex inFlightMutex;
std::set<std::string>& inFlight()
{
    static std::set<std::string> names;
    return names;
}

void markInFlight(const std::string& temporaryPath, bool writing)
{
    const std::string name = std::filesystem::path(temporaryPath).filename().string();
    std::lock_guard<std::mutex> lock(inFlightMutex);
    if (writing) {
        inFlight().insert(name);
    } else {
        inFlight().erase(name);
    }
}

bool isInFlight(const std::string& name)
{
    std::lock_guard<std::mutex> lock(inFlightMutex);
    return inFlight().count(name) != 0;
}

// Opens a fresh temporary file next to `path`; answers the descriptor (or -1, errno set) and
// its name. O_EXCL keeps two writers of the same file from sharing one temporary file.
int openTemporaryFile(const std::string& path, std::string& temporaryPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = path + kTemporaryMarker + std::to_string(getpid()) + "-" + std::to_string(temporaryCounter++);
        // Marked before it exists, so a clean-up in another thread never takes it for stale.
        markInFlight(temporaryPath, true);
        const int fd = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        const int error = errno;
        markInFlight(temporaryPath, false);
        errno = error;
        if (error != EEXIST) {
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

// The process id in a temporary file name of ours for `targetName`, or -1 for any other name.
long temporaryFileOwner(const std::string& name, const std::string& targetName)
{
    const std::string prefix = targetName + kTemporaryMarker;
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return -1;
    }
    const std::string rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    const auto allDigits = [](const std::string& text) {
        return !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos || !allDigits(rest.substr(0, dash)) || !allDigits(rest.substr(dash + 1))) {
        return -1;
    }
    return std::stol(rest.substr(0, dash));
}

std::string programOf(const std::string& process)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/" + process + "/exe", error);
    return error ? std::string() : program.string();
}

// Whether process `pid` may be a copy of this game writing now. A process that is gone, or has
// died and waits to be reaped (a zombie writes nothing), is not; nor is a live process of another
// program that was given the same number after the writer was killed. A process whose program
// cannot be read (another user's) is taken as a writer.
bool mayBeWriting(long pid)
{
    if (pid <= 0 || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)) {
        return false;
    }
    const std::string process = std::to_string(pid);
    std::ifstream stat("/proc/" + process + "/stat");
    std::string line;
    if (std::getline(stat, line)) {
        // "pid (name) state ...": the name may hold spaces and parentheses, the state follows the last ")".
        const std::size_t close = line.rfind(')');
        if (close != std::string::npos && close + 2 < line.size() &&
            (line[close + 2] == 'Z' || line[close + 2] == 'X')) {
            return false;
        }
    }
    const std::string theirs = programOf(process);
    return theirs.empty() || theirs == programOf("self");
}

bool writeAll(int fd, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

std::string renameAside(const std::string& path, std::time_t epochSeconds, std::string& failure)
{
    const std::string base = path + ".bad-" + std::to_string(static_cast<long long>(epochSeconds));
    std::string target = base;
    std::error_code error;
    for (int suffix = 1; std::filesystem::exists(std::filesystem::symlink_status(target, error)); ++suffix) {
        target = base + "-" + std::to_string(suffix);
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        failure = describeError(errno);
        return "";
    }
    return target;
}

} // namespace

namespace Qor {

void removeStaleTemporaryFiles(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string targetName = target.filename().string();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const long owner = temporaryFileOwner(it->path().filename().string(), targetName);
        if (owner < 0) {
            continue;
        }
        std::error_code ignored;
        const bool regular = it->symlink_status(ignored).type() == fs::file_type::regular;
        // A file of this process's own number is stale unless this process is writing it now (an
        // earlier process had the same number: in a fresh process namespace the game gets the
        // same one each time). Another number's file is stale once no copy of the game runs
        // under it, or when it is older than any write takes.
        const bool stale = owner == static_cast<long>(getpid())
                               ? !isInFlight(it->path().filename().string())
                               : !mayBeWriting(owner) || it->last_write_time(ignored) < anHourAgo;
        if (regular && stale) {
            fs::remove(it->path(), ignored);
        }
    }
}

const std::string& lastWriteFailure()
{
    return lastFailure;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes)
{
    lastFailure.clear();
    removeStaleTemporaryFiles(path);
    std::string temporaryPath;
    const int fd = openTemporaryFile(path, temporaryPath);
    // However the write ends, the temporary file has been renamed or removed by then.
    struct Unmark {
        const std::string* written;
        ~Unmark()
        {
            if (written != nullptr) {
                markInFlight(*written, false);
            }
        }
    } const unmark{fd >= 0 ? &temporaryPath : nullptr};
    if (fd < 0) {
        lastFailure = "could not create a temporary file: " + describeError(errno);
        getStarlog() << "Unable to write " << path << ": " << lastFailure << std::endl;
        return false;
    }

    const auto fail = [&](const char* step, int error) {
        lastFailure = std::string(step) + " failed: " + describeError(error);
        getStarlog() << "Unable to write " << path << ": " << lastFailure << std::endl;
        std::remove(temporaryPath.c_str());
        return false;
    };

    if (!writeAll(fd, bytes)) {
        const int error = errno;
        close(fd);
        return fail("writing", error);
    }
    if (fsync(fd) != 0) {
        const int error = errno;
        close(fd);
        return fail("flushing", error);
    }
    if (close(fd) != 0) {
        return fail("closing", errno);
    }
    if (std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        return fail("replacing the old file", errno);
    }
    flushFolderOf(path);
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, FileKind kind)
{
    if (bytes.size() > maxFileSize(kind)) {
        lastFailure = "it would be " + std::to_string(bytes.size()) + " bytes, more than the limit of " +
                      std::to_string(maxFileSize(kind)) + " for a " + describeKind(kind);
        getStarlog() << "Unable to write " << path << ": " << lastFailure << "; the stored file is kept" << std::endl;
        return false;
    }
    return writeFileAtomically(path, bytes);
}

void setFolderSync(FolderSync sync)
{
    folderSync() = std::move(sync);
}

std::string moveAside(const std::string& path)
{
    return moveAside(path, std::time(nullptr));
}

std::string moveAside(const std::string& path, std::time_t epochSeconds)
{
    std::string failure;
    const std::string target = renameAside(path, epochSeconds, failure);
    if (target.empty()) {
        getStarlog() << "Unable to move the damaged file " << path << " aside: " << failure << std::endl;
        return "";
    }
    getStarlog() << "Moved the damaged file " << path << " aside to " << target << std::endl;
    return target;
}

std::string moveAsideQuietly(const std::string& path, std::string& failure)
{
    return renameAside(path, std::time(nullptr), failure);
}

} // namespace Qor
