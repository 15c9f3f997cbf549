#pragma once

#include <string>
#include <vector>

// The font dropdown's entries: each file name of the font folder cut before its first "." (a
// name without a dot is kept whole; a dot file gives an empty entry), in the listing's order.
namespace FontEntries {

std::string entryFor(const std::string& fileName);
std::vector<std::string> entriesFor(const std::vector<std::string>& fileNames);

} // namespace FontEntries
