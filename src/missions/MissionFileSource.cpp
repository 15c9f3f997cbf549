#include "missions/MissionFileSource.h"

#include <fstream>
#include <iterator>

namespace Missions {

bool readMissionFile(const std::string& path, std::string& content)
{
    content.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        content.clear();
        return false;
    }
    return true;
}

} // namespace Missions
