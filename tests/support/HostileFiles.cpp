/*
 * Each function builds one unusual filesystem object at a path and throws when a system call
 * fails. nestedArrays builds deeply nested JSON text.
 */
#include "support/HostileFiles.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace HostileFiles {

void makeFifo(const std::filesystem::path& path)
{
    if (mkfifo(path.c_str(), 0644) != 0) {
        throw std::runtime_error("mkfifo failed: " + path.string());
    }
}

void makeFolder(const std::filesystem::path& path)
{
    // The inner folder makes the directory non-empty.
    std::filesystem::create_directories(path / "inside");
}

void makeDeviceLink(const std::filesystem::path& path)
{
    std::filesystem::create_symlink("/dev/zero", path);
}

void makeSymlinkLoop(const std::filesystem::path& path)
{
    const std::filesystem::path other = path.string() + ".other";
    // Both targets are bare file names, so they resolve in the same folder: path leads to
    // path.other and back again.
    std::filesystem::create_symlink(other.filename(), path);
    std::filesystem::create_symlink(path.filename(), other);
}

void makeSparseFile(const std::filesystem::path& path, std::uint64_t size)
{
    // O_EXCL fails if the path already exists, and ftruncate then sets the size without writing
    // any data.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
        if (fd >= 0) {
            close(fd);
        }
        throw std::runtime_error("cannot make a sparse file: " + path.string());
    }
    close(fd);
}

std::string nestedArrays(int depth, bool closed)
{
    // A depth of 3 gives "[[[", or "[[[]]]" when closed.
    std::string text(static_cast<std::size_t>(depth), '[');
    if (closed) {
        text.append(static_cast<std::size_t>(depth), ']');
    }
    return text;
}

} // namespace HostileFiles
