/*
 * Turns a script file name into a path under the asset folder. Gives nothing when the normalized
 * name is empty, absolute or rooted, does not start with "missions", contains "..", or names
 * nothing below "missions".
 */
#include "missions/MissionScriptPath.h"

#include <filesystem>

std::optional<std::string> missionScriptPath(const std::string& assetFolder, const std::string& luaFile)
{
    const std::filesystem::path relative = std::filesystem::path(luaFile).lexically_normal();
    if (luaFile.empty() || relative.is_absolute() || relative.has_root_name()) {
        return std::nullopt;
    }
    auto part = relative.begin();
    if (part == relative.end() || *part != "missions") {
        return std::nullopt;
    }
    bool named = false; // something below "missions/" itself
    for (++part; part != relative.end(); ++part) {
        if (*part == "..") {
            return std::nullopt;
        }
        named = named || !part->empty();
    }
    if (!named) {
        return std::nullopt;
    }
    return assetFolder + luaFile;
}
