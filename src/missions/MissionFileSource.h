#pragma once

#include <string>

// The one way the missions subsystem reads a data file (mission files of the catalogue). Every
// reader of the subsystem goes through it, so the whole subsystem can be pointed at another
// file source in one place.
namespace Missions {

// Reads the whole file into `content` through the game's safe reading path (regular files only,
// within the size limit of a mission file); false (and `content` empty) when it cannot be read.
bool readMissionFile(const std::string& path, std::string& content);

} // namespace Missions
