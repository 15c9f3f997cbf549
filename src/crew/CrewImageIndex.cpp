/*
 * Builds and answers the index of character pictures. addFolder walks each dot-free sub-folder of
 * a root and maps each PNG's bare name to its full path, and the first registration of a name
 * wins. It also records each folder's file list and the order folders were read, for pickers.
 * clear empties all three containers together. imageIndex hands out one shared instance, and
 * characterImagePath falls back to the characters folder for keys that were never registered.
 */
#include "crew/CrewImageIndex.h"

#include "platform/DirectoryListing.h"
#include "platform/Folders.h"

#include <algorithm>
#include <filesystem>

void CrewImageIndex::addFolder(const std::string& folder)
{
    // Sub-folders arrive sorted, so when two sub-folders of one root hold the same file name, the
    // one whose name sorts first keeps it.
    for (const std::string& name : Crew::plainSubFolders(folder)) {
        std::vector<std::string> files = Qor::getPNGFiles(folder + name);
        for (const std::string& file : files) {
            paths.emplace(file, folder + name + "/" + file); // the first registration keeps the name
        }
        // A sub-folder name met again under a later root replaces its file list here and is
        // appended to imageFolderNames a second time.
        imageFolders[name] = std::move(files);
        imageFolderNames.push_back(name);
    }
}

void CrewImageIndex::clear()
{
    paths.clear();
    imageFolders.clear();
    imageFolderNames.clear();
}

std::string CrewImageIndex::pathOf(const std::string& bareName) const
{
    const auto found = paths.find(bareName);
    return found != paths.end() ? found->second : std::string();
}

namespace Crew {

CrewImageIndex& imageIndex()
{
    // A function-local static, built on the first call and shared by every caller afterwards.
    static CrewImageIndex index;
    return index;
}

std::string characterImagePath(const std::string& key)
{
    const std::string registered = imageIndex().pathOf(key);
    if (!registered.empty()) {
        return registered;
    }
    // An unregistered key still gets a path; whether a file exists there is left to whoever opens
    // it.
    return Qor::getAssetFolder() + "general/character_related/characters/" + key;
}

std::vector<std::string> plainSubFolders(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error_code form never throws, so a missing or unreadable folder just yields an empty
    // list.
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return names;
    }
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        // If an entry's kind cannot be read, the is_directory test answers false and the entry is
        // skipped.
        std::error_code kindError;
        // is_directory follows links, so the is_symlink test is what keeps links to directories
        // out.
        if (name.find('.') == std::string::npos && entry.is_directory(kindError) && !entry.is_symlink(kindError)) {
            names.push_back(name);
        }
    }
    // Sorting makes the registration order independent of the order the file system lists entries
    // in.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Crew
