#pragma once

#include <filesystem>
#include <string>

// The one rule for what deleting a player's character may remove, used both by the picker before
// it offers the delete and by the delete itself, so the two never disagree.
//
// `characterFile` may go when the folder that holds it is a real folder (not a link) whose
// resolved path is a direct sub-folder of the resolved mod folder's "characters/": links above
// it (a home folder reached through "/home -> /var/home") and ".." in the path are resolved
// first, so they neither block a delete nor lead one outside. "characters/" itself, deeper
// folders and anything outside it are refused. The folder is a pack: every character file in it
// is loaded, and it may hold the player's other files, so only the one file goes. `modFolder`
// ends in "/".
struct OwnCharacterFolder {
    // The resolved folder that holds the file; empty when refused.
    std::filesystem::path folder;
    // The file to remove, inside `folder`; empty when refused.
    std::filesystem::path file;
    // Why the folder may not be removed, in words a player can read; empty when it may.
    std::string refusal;

    bool allowed() const { return refusal.empty(); }
};

OwnCharacterFolder findOwnCharacterFolder(const std::string& modFolder, const std::string& characterFile);
