/*
 * Reads a whole text file, refusing anything but a regular file within its kind's size limit.
 * readTextFile checks the path's metadata before opening, opens without blocking, and checks the
 * opened descriptor again. It then reads in a loop that copes with the file growing or shrinking
 * meanwhile and stops at the limit. Every failure becomes a TextReadResult with a status and a
 * reason. maxFileSize and describeKind supply the limit and wording for each FileKind, and
 * isDamaged tells unusable existing files from missing or non-regular ones.
 */
#include "platform/SafeFileReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t MB = 1024 * 1024;

std::string systemError(int error)
{
    return std::strerror(error);
}

// Why a file of this type is not read.
std::string describeNonRegular(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return "is a folder, not a regular file";
    }
    if (S_ISFIFO(mode)) {
        return "is a FIFO, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "is a device, not a regular file";
    }
    if (S_ISSOCK(mode)) {
        return "is a socket, not a regular file";
    }
    return "is not a regular file";
}

Qor::TextReadResult failure(Qor::FileReadStatus status, std::string error)
{
    Qor::TextReadResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// atLeast marks a size found by reading, when only "more than" is known. A settings file grown
// past its limit reads "is more than 4194304 bytes, more than the limit of 4194304 for a settings
// file".
std::string tooLarge(std::uint64_t size, Qor::FileKind kind, bool atLeast)
{
    return std::string("is ") + (atLeast ? "more than " : "") + std::to_string(size) + " bytes, more than the limit of "
           + std::to_string(Qor::maxFileSize(kind)) + " for a " + Qor::describeKind(kind);
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor()
    {
        // A failed open leaves a negative value, which is never closed.
        if (fd >= 0) {
            close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }

private:
    int fd;
};

} // namespace

namespace Qor {

// Gives the byte limit that readTextFile enforces for each kind.
std::uint64_t maxFileSize(FileKind kind)
{
    switch (kind) {
    case FileKind::Settings:
        return 4 * MB;
    case FileKind::Character:
    case FileKind::Memento:
        return 64 * MB;
    case FileKind::Mission:
    case FileKind::Profile:
    case FileKind::Script:
        return 16 * MB;
    case FileKind::RunningGame:
        return 256 * MB;
    case FileKind::Fog:
        return 64 * MB;
    case FileKind::NameList:
    case FileKind::ShipSystems:
    case FileKind::Palette:
        return 4 * MB;
    case FileKind::Picture:
    case FileKind::Sound:
        return 128 * MB;
    }
    // A value outside the listed kinds gets the smallest limit.
    return 4 * MB;
}

const char* describeKind(FileKind kind)
{
    switch (kind) {
    case FileKind::Settings:
        return "settings file";
    case FileKind::Character:
        return "character file";
    case FileKind::Memento:
        return "memento file";
    case FileKind::Mission:
        return "mission file";
    case FileKind::Profile:
        return "profile save";
    case FileKind::RunningGame:
        return "running game save";
    case FileKind::Fog:
        return "fog file";
    case FileKind::NameList:
        return "name list";
    case FileKind::ShipSystems:
        return "ship systems file";
    case FileKind::Palette:
        return "palette file";
    case FileKind::Picture:
        return "picture";
    case FileKind::Script:
        return "script";
    case FileKind::Sound:
        return "sound effect";
    }
    return "file";
}

// Read, Missing and NotRegularFile count as undamaged.
bool isDamaged(FileReadStatus status)
{
    return status == FileReadStatus::TooLarge || status == FileReadStatus::Unreadable
           || status == FileReadStatus::Malformed;
}

bool TextReadResult::damaged() const
{
    return isDamaged(status);
}

TextReadResult readTextFile(const std::string& path, FileKind kind)
{
    // The metadata first: a FIFO, device or folder is refused without being opened.
    struct stat before {};
    // stat follows symbolic links, so a link to a regular file is read, and a dangling link
    // reports Missing.
    if (stat(path.c_str(), &before) != 0) {
        const int error = errno;
        // ENOTDIR means some path component is a file, as in "save.json/x", so nothing can exist
        // there.
        if (error == ENOENT || error == ENOTDIR) {
            return failure(FileReadStatus::Missing, "does not exist");
        }
        if (error == ELOOP) {
            return failure(FileReadStatus::NotRegularFile, "is a symbolic link that loops");
        }
        return failure(FileReadStatus::Unreadable, systemError(error));
    }
    if (!S_ISREG(before.st_mode)) {
        return failure(FileReadStatus::NotRegularFile, describeNonRegular(before.st_mode));
    }
    const std::uint64_t limit = maxFileSize(kind);
    if (static_cast<std::uint64_t>(before.st_size) > limit) {
        return failure(FileReadStatus::TooLarge, tooLarge(static_cast<std::uint64_t>(before.st_size), kind, false));
    }

    // O_NONBLOCK: should the path have become a FIFO since the look above, opening it still
    // cannot wait for a writer; the check below then refuses it.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // The open can still fail after stat succeeded, for example when the file was removed in
    // between, so Missing is checked again.
    if (file.get() < 0) {
        const int error = errno;
        if (error == ENOENT) {
            return failure(FileReadStatus::Missing, "does not exist");
        }
        return failure(FileReadStatus::Unreadable, systemError(error));
    }
    struct stat opened {};
    if (fstat(file.get(), &opened) != 0) {
        return failure(FileReadStatus::Unreadable, systemError(errno));
    }
    // The path may have been replaced between stat and open, so the opened file's type and size
    // are checked again. From here on only the descriptor is used.
    if (!S_ISREG(opened.st_mode)) {
        return failure(FileReadStatus::NotRegularFile, describeNonRegular(opened.st_mode));
    }
    if (static_cast<std::uint64_t>(opened.st_size) > limit) {
        return failure(FileReadStatus::TooLarge, tooLarge(static_cast<std::uint64_t>(opened.st_size), kind, false));
    }

    TextReadResult result;
    try {
        // One byte more than the size said, so that the read which finds the end needs no
        // larger buffer: growing one would copy the whole file once more.
        result.text.resize(static_cast<std::size_t>(opened.st_size) + 1);
        // Bytes of result.text actually holding file data; the rest is spare room for the next
        // read.
        std::size_t filled = 0;
        // Reads until the end, which may come sooner or later than the size said (a file
        // written meanwhile); never past the limit.
        for (;;) {
            // A full buffer means the file is longer than its stated size, or the extra byte has
            // been filled, so more room is needed before the next read.
            if (filled == result.text.size()) {
                // filled > limit means limit + 1 bytes were read, one more than allowed, so
                // reading stops and the file is refused.
                if (filled > limit) {
                    return failure(FileReadStatus::TooLarge, tooLarge(limit, kind, true));
                }
                // Grows by at most 64 KiB and never past limit + 1 in total, so one byte beyond
                // the limit can be detected. For example, with exactly the limit read, the buffer
                // grows by a single byte.
                result.text.resize(filled + std::min<std::size_t>(64 * 1024, limit + 1 - filled));
            }
            const ssize_t count = read(file.get(), result.text.data() + filled, result.text.size() - filled);
            if (count < 0) {
                // A read interrupted by a signal is retried.
                if (errno == EINTR) {
                    continue;
                }
                return failure(FileReadStatus::Unreadable, systemError(errno));
            }
            // Zero bytes read marks the end of the file.
            if (count == 0) {
                break;
            }
            filled += static_cast<std::size_t>(count);
        }
        // Drops the unused tail, so a file that shrank is returned at its actual length.
        result.text.resize(filled);
    } catch (const std::bad_alloc&) {
        return failure(FileReadStatus::Unreadable, "not enough memory to read it");
    }
    result.ok = true;
    result.status = FileReadStatus::Read;
    return result;
}

} // namespace Qor
