#pragma once

// Things that can sit where the game expects a file, for tests of the reading path: each
// function puts one at `path` (which must not exist yet).

#include <cstdint>
#include <filesystem>
#include <string>

namespace HostileFiles {

void makeFifo(const std::filesystem::path& path);
void makeFolder(const std::filesystem::path& path);
// A symbolic link to a character device (/dev/zero: endless bytes if it were ever read).
void makeDeviceLink(const std::filesystem::path& path);
// A symbolic link that points, through a second link, back at itself.
void makeSymlinkLoop(const std::filesystem::path& path);
// A regular file of the given size that takes no disk space.
void makeSparseFile(const std::filesystem::path& path, std::uint64_t size);

// JSON text: `depth` nested arrays, closed or left open.
std::string nestedArrays(int depth, bool closed);

} // namespace HostileFiles
