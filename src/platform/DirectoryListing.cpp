/*
 * Lists a folder's entries through one shared routine. Each public getter passes it two things: a
 * test on the entry's name or type, and where to report a folder that cannot be opened. listFolder
 * opens the folder and drops the "." and ".." entries. It keeps the entries the test accepts and
 * sorts their names before returning them.
 */
#include "platform/DirectoryListing.h"

#include "platform/LoggerManager.h"

#include <algorithm>
#include <dirent.h>
#include <functional>
#include <iostream>
#include <sys/stat.h>

namespace {

// Chooses where the single complaint about an unopenable folder goes.
enum class Complaint { StandardOutput, RunLog };

using EntryTest = std::function<bool(const std::string& folder, const dirent& entry)>;

std::vector<std::string> listFolder(const std::string& folder, const EntryTest& test, Complaint complaint)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        if (complaint == Complaint::StandardOutput) {
            std::cout << "Couldn't open the directory." << std::endl;
        } else {
            getStarlog() << "Couldn't open directory " << folder << std::endl;
        }
        return names;
    }
    // readdir answers null at the end of the listing, which ends the loop. The dirent it points to
    // may be reused by the next call, so the name is copied into a string at once.
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        if (test(folder, *entry)) {
            names.push_back(name);
        }
    }
    closedir(dir);
    // readdir gives no defined order. std::sort compares bytes, so "B.png" comes before "a.png".
    std::sort(names.begin(), names.end());
    return names;
}

EntryTest nameContains(const std::string& text)
{
    // The text is captured by value, so the test stays valid after the caller's string is gone.
    return [text](const std::string&, const dirent& entry) {
        return std::string(entry.d_name).find(text) != std::string::npos;
    };
}

bool isRegularFile(const std::string& folder, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN) {
        return entry.d_type == DT_REG;
    }
    // Some file systems give no type in the listing: ask the file system for the entry's status.
    struct stat status {};
    // Joins folder and name with exactly one slash: "fonts/" and "fonts" both give "fonts/a.ttf".
    const std::string path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + entry.d_name;
    // A failed stat counts as not a regular file, so the entry is left out.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

namespace Qor {

std::vector<std::string> getJsonFiles(std::string folder)
{
    return listFolder(folder, nameContains(".json"), Complaint::StandardOutput);
}

std::vector<std::string> getWavFiles(std::string folder)
{
    return listFolder(folder, nameContains(".wav"), Complaint::StandardOutput);
}

std::vector<std::string> getOggFiles(std::string folder)
{
    return listFolder(folder, nameContains(".ogg"), Complaint::StandardOutput);
}

std::vector<std::string> getPNGFiles(std::string folder)
{
    return listFolder(folder, nameContains(".png"), Complaint::RunLog);
}

std::vector<std::string> getFontFiles(std::string folder)
{
    return listFolder(folder, isRegularFile, Complaint::RunLog);
}

} // namespace Qor
