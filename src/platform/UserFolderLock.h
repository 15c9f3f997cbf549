#pragma once

#include <string>

namespace Qor {

// One running copy of the game per user folder. Two copies on the same folder would each write
// the voyage and the profile over the other's; the second one must stop before it touches a
// file. The lock is an exclusive flock on "farwatch.lock" in the folder, held as long as the
// object lives; the system lets go of it when the process ends in any way, a kill included, so
// a crash never leaves the folder locked. The descriptor is closed on exec, so a program the
// game starts (the opener) never holds it for the game.
class UserFolderLock {
public:
    enum class Outcome {
        Held,           // this process holds the lock
        HeldElsewhere,  // another process holds it: the game is already running on the folder
        Unavailable,    // the lock file could not be opened or locked (the reason says why)
    };

    // Tries once to take the lock of `folder` (ending in "/"), without waiting; creates the lock
    // file, not the folder.
    explicit UserFolderLock(const std::string& folder);
    ~UserFolderLock();
    UserFolderLock(const UserFolderLock&) = delete;
    UserFolderLock& operator=(const UserFolderLock&) = delete;

    Outcome outcome() const { return result; }
    bool held() const { return result == Outcome::Held; }
    // The lock file's path.
    const std::string& path() const { return lockPath; }
    // The process that holds the lock, as it wrote itself into the file (0 when unknown), for
    // HeldElsewhere.
    long holder() const { return holderId; }
    // Why the lock could not be taken (the system's words), for Unavailable.
    const std::string& reason() const { return failure; }

    static constexpr const char* kFileName = "farwatch.lock";

private:
    std::string lockPath;
    int descriptor = -1;
    Outcome result = Outcome::Unavailable;
    long holderId = 0;
    std::string failure;
};

} // namespace Qor
