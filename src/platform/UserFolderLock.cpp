#include "platform/UserFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Qor {

namespace {

// The holder's process id as it wrote it: digits only, at most 20 bytes; 0 for anything else.
long readHolder(int fd)
{
    char text[21] = {};
    const ssize_t got = pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) {
        return 0;
    }
    long value = 0;
    for (ssize_t i = 0; i < got; ++i) {
        if (text[i] == '\n') {
            break;
        }
        if (text[i] < '0' || text[i] > '9' || value > 100000000L) {
            return 0;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

UserFolderLock::UserFolderLock(const std::string& folder) : lockPath(folder + kFileName)
{
    descriptor = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0) {
        failure = std::strerror(errno);
        return;
    }
    int locked;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (errno == EWOULDBLOCK) {
            result = Outcome::HeldElsewhere;
            holderId = readHolder(descriptor);
        } else {
            failure = std::strerror(errno);
        }
        close(descriptor);
        descriptor = -1;
        return;
    }
    result = Outcome::Held;
    // Who holds it, for the message a second copy shows; the lock does not depend on it.
    const std::string self = std::to_string(static_cast<long>(getpid())) + "\n";
    if (ftruncate(descriptor, 0) == 0) {
        const ssize_t written = pwrite(descriptor, self.data(), self.size(), 0);
        (void)written;
    }
}

UserFolderLock::~UserFolderLock()
{
    if (descriptor >= 0) {
        close(descriptor);
    }
}

} // namespace Qor
