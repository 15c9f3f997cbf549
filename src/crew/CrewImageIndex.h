#pragma once

#include <map>
#include <string>
#include <vector>

// Where every character picture lies, by the bare file name that character files name it by.
// Pictures are found one sub-folder deep (sub-folders without a dot in their name) in the asset
// folder's "general/character_related/" and in the user's "charImages/"; the first folder read
// wins a name, and the asset folder is read first. Textures are made from these paths on the
// main thread; the save form reads the bytes of the very file that was registered.
class CrewImageIndex {
public:
    // Adds the sub-folders of `folder` (ending in "/"), in listing order.
    void addFolder(const std::string& folder);
    void clear();

    // The full path registered under `bareName`; "" when none.
    std::string pathOf(const std::string& bareName) const;

    // Sub-folder name -> its PNG names, and the sub-folder names in the order read.
    std::map<std::string, std::vector<std::string>> imageFolders;
    std::vector<std::string> imageFolderNames;

private:
    std::map<std::string, std::string> paths;
};

namespace Crew {
// The index the game's crew uses (filled by the crew manager).
CrewImageIndex& imageIndex();
// The file a picture layer key reads from: the registered path, else a path below the asset
// folder's "general/character_related/characters/".
std::string characterImagePath(const std::string& key);
// The sub-folders of `folder` whose names contain no dot (symbolic links are not followed), in
// byte order.
std::vector<std::string> plainSubFolders(const std::string& folder);
} // namespace Crew
