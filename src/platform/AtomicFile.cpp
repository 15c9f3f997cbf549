#include "platform/AtomicFile.h"

#include "platform/LoggerManager.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

std::atomic<unsigned int> temporaryCounter{0};

std::string describeError(int error)
{
    return std::strerror(error);
}

// Opens a fresh temporary file next to `path`; answers the descriptor (or -1, errno set) and
// its name. O_EXCL keeps two writers of the same file from sharing one temporary file.
int openTemporaryFile(const std::string& path, std::string& temporaryPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(temporaryCounter++);
        const int fd = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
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

} // namespace

namespace Qor {

bool writeFileAtomically(const std::string& path, const std::string& bytes)
{
    std::string temporaryPath;
    const int fd = openTemporaryFile(path, temporaryPath);
    if (fd < 0) {
        getStarlog() << "Unable to write " << path << ": could not create a temporary file: "
                     << describeError(errno) << std::endl;
        return false;
    }

    const auto fail = [&](const char* step, int error) {
        getStarlog() << "Unable to write " << path << ": " << step << " failed: " << describeError(error)
                     << std::endl;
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
    return true;
}

std::string moveAside(const std::string& path)
{
    return moveAside(path, std::time(nullptr));
}

std::string moveAside(const std::string& path, std::time_t epochSeconds)
{
    const std::string base = path + ".bad-" + std::to_string(static_cast<long long>(epochSeconds));
    std::string target = base;
    std::error_code error;
    for (int suffix = 1; std::filesystem::exists(std::filesystem::symlink_status(target, error)); ++suffix) {
        target = base + "-" + std::to_string(suffix);
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        getStarlog() << "Unable to move the damaged file " << path << " aside: " << describeError(errno) << std::endl;
        return "";
    }
    getStarlog() << "Moved the damaged file " << path << " aside to " << target << std::endl;
    return target;
}

} // namespace Qor
