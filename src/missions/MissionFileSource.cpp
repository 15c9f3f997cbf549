/*
 * Reads a whole mission file through the platform's text reader; the output is cleared first, so
 * it stays empty when the read fails.
 */
#include "missions/MissionFileSource.h"

#include "platform/SafeFileReader.h"

namespace Missions {

bool readMissionFile(const std::string& path, std::string& content)
{
    content.clear();
    Qor::TextReadResult file = Qor::readTextFile(path, Qor::FileKind::Mission);
    if (!file.ok) {
        return false;
    }
    content = std::move(file.text);
    return true;
}

} // namespace Missions
