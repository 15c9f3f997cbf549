#pragma once

#include <string>

// Whether the folder holding `characterFile` may be removed as that character's own folder: it
// must be, after resolving links and "..", a direct sub-folder of the mod folder's "characters/"
// (never "characters/" itself, never anything outside it). `modFolder` ends in "/".
bool isOwnCharacterFolder(const std::string& modFolder, const std::string& characterFile);
