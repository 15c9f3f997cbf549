/*
 * Works out the game's folders and creates the user-side ones on demand. findHome picks the home
 * folder from HOME, then the password database, then the working directory. userFolderPath appends
 * the platform's data folder to that home folder. Every user-side getter recomputes this path and
 * calls makeFolder, which builds missing parents recursively. useLogFolderForRunLog gives the run
 * log a callback that finds the log folder and notes which home fallback was used; the callback
 * runs only when the log first opens.
 */
#include "platform/Folders.h"

#include "platform/LoggerManager.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

Qor::HomeFolder findHome()
{
    // An empty HOME is treated like an unset one and falls through to the password database.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return {home, Qor::HomeSource::Environment};
    }
    // sysconf answers -1 when the system sets no limit, and a 16384-byte buffer is used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r reports an error through its return value and a missing account by leaving found
    // null. Both are checked, and an empty home field is refused too.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return {found->pw_dir, Qor::HomeSource::PasswordDatabase};
    }
    std::error_code error;
    std::string cwd = std::filesystem::current_path(error).string();
    // With no working directory either, "." keeps the paths relative instead of failing.
    return {error ? std::string(".") : cwd, Qor::HomeSource::WorkingDirectory};
}

// Creates one folder level with mode 0775 narrowed by the umask, its missing parents first. The
// mode is never widened afterwards: a user whose umask keeps the group out of their files keeps
// it out of the saves and mods too.
bool makeFolderLevel(const std::filesystem::path& folder)
{
    // An existing folder counts as success. ENOENT means a parent is missing, so the parents are
    // made first and this level is tried once more.
    if (mkdir(folder.c_str(), 0775) == 0 || errno == EEXIST) {
        return true;
    }
    const std::filesystem::path parent = folder.parent_path();
    // parent == folder ends the recursion at the root, because the parent of "/" is "/" again. An
    // empty parent ends it at the first level of a relative path.
    if (errno != ENOENT || parent.empty() || parent == folder || !makeFolderLevel(parent)) {
        return false;
    }
    return mkdir(folder.c_str(), 0775) == 0 || errno == EEXIST;
}

// Creates the folder and any missing parents; failures are ignored on purpose (see the header).
void makeFolder(std::string path)
{
    // Trailing slashes are trimmed so that parent_path climbs one level: "a/b/" becomes "a/b",
    // whose parent is "a". A lone "/" is kept as it is.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    makeFolderLevel(path);
}

// Computes the path only; creating it is left to the caller.
std::string userFolderPath()
{
#ifdef __APPLE__
    return findHome().path + "/Library/Application Support/Farwatch/";
#else
    return findHome().path + "/.local/share/Farwatch/";
#endif
}

std::string subFolder(const std::string& name)
{
    // getUserFolder creates the user folder first, then the sub-folder is made below it. Both are
    // checked again on every call.
    const std::string path = Qor::getUserFolder() + name;
    makeFolder(path);
    return path;
}

} // namespace

namespace Qor {

std::string getAssetFolder()
{
    std::error_code error;
    const std::filesystem::path cwd = std::filesystem::current_path(error);
    if (error) {
        getStarlog() << "Error getting asset folder path." << std::endl;
        // This relative fallback is resolved against whatever the working directory is when the
        // path is used.
        return "./assets/";
    }
    return cwd.string() + "/assets/";
}

std::string getUserFolder()
{
    const std::string path = userFolderPath();
    makeFolder(path);
    return path;
}

std::string getLogFolder() { return subFolder("logs/"); }
std::string getScreenshotFolder() { return subFolder("screenshots/"); }
std::string getSaveFolder() { return subFolder("saved/"); }
std::string getCharImagesFolder() { return subFolder("charImages/"); }

std::string getModFolder()
{
    const std::string path = subFolder("mods/");
    // The characters sub-folder is made on every lookup, but the answer stays the mods folder
    // itself.
    makeFolder(path + "characters/");
    return path;
}

std::string getTempFolder()
{
    const std::string path = userFolderPath() + "/temp/";
    makeFolder(path);
    return path;
}

HomeFolder findHomeFolder() { return findHome(); }

void useLogFolderForRunLog()
{
    // The lambda runs when the log first opens, not now, so getLogFolder and findHome see the
    // environment of that moment. findHome is called a second time to learn the source.
    LoggerManager::setLocationSource([] {
        LoggerManager::Location location;
        location.folder = getLogFolder();
        // A home folder from HOME adds no note. Each fallback writes its reason as a line of its
        // own.
        switch (findHome().source) {
        case HomeSource::Environment:
            break;
        case HomeSource::PasswordDatabase:
            location.note = "HOME is not set: using the home folder of the user account";
            break;
        case HomeSource::WorkingDirectory:
            location.note = "HOME is not set and the user account has no home folder: using the working directory";
            break;
        }
        return location;
    });
}

} // namespace Qor
