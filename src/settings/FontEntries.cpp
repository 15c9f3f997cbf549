/*
 * Turns font file names into dropdown entries, one per name and in the same order, each name cut
 * at its first dot.
 */
#include "settings/FontEntries.h"

namespace FontEntries {

std::string entryFor(const std::string& fileName)
{
    // "a.b.ttf" gives "a"; find returning npos makes substr keep a dotless name whole.
    return fileName.substr(0, fileName.find('.'));
}

std::vector<std::string> entriesFor(const std::vector<std::string>& fileNames)
{
    std::vector<std::string> entries;
    entries.reserve(fileNames.size());
    for (const std::string& name : fileNames) {
        entries.push_back(entryFor(name));
    }
    return entries;
}

} // namespace FontEntries
