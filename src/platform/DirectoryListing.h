#pragma once

#include <string>
#include <vector>

// Folder listings through which the loaders find their data files. Each answers the bare entry
// names in byte order (so pools, playlists and seeded picks are the same on every machine).
// An entry is listed when its name contains the extension anywhere, case-sensitively ("a.json.bak"
// counts, "B.PNG" does not, a sub-folder named "d.wav" does). An unreadable folder gives an empty
// list and one message: on standard output for ".json", ".wav" and ".ogg", in the run log for
// ".png" and fonts.
namespace Qor {

std::vector<std::string> getJsonFiles(std::string folder);
std::vector<std::string> getWavFiles(std::string folder);
std::vector<std::string> getOggFiles(std::string folder);
std::vector<std::string> getPNGFiles(std::string folder);
// Every regular file (links, folders and devices are skipped).
std::vector<std::string> getFontFiles(std::string folder);

} // namespace Qor
