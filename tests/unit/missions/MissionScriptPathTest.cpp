/*
 * Checks that missionScriptPath joins a game root with a script path only when the script lies
 * inside the root's missions folder, and gives nullopt otherwise. Accepted paths come back as the
 * root followed by the path unchanged, with any "." or ".." segments still in it.
 */
#include "missions/MissionScriptPath.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(MissionScriptPath, StaysInsideTheMissionsFolder)
{
    // "missions/lua/../beacon.lua" is accepted because its ".." only climbs back to missions,
    // while "missions/lua/../../secret.lua" climbs one level above it; an absolute path is refused
    // even when it points into the missions folder, and so is the bare folder with no file in it.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"missions/lua/beacon.lua", "/game/assets/missions/lua/beacon.lua"},
        {"missions/beacon.lua", "/game/assets/missions/beacon.lua"},
        {"missions/lua/../beacon.lua", "/game/assets/missions/lua/../beacon.lua"},
        {"missions/./lua/beacon.lua", "/game/assets/missions/./lua/beacon.lua"},
        {"missions/../secret.lua", std::nullopt},
        {"missions/lua/../../secret.lua", std::nullopt},
        {"missions/../missions/../../etc/passwd", std::nullopt},
        {"../assets/missions/lua/beacon.lua", std::nullopt},
        {"secret.lua", std::nullopt},
        {"missionsx/beacon.lua", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"/game/assets/missions/lua/beacon.lua", std::nullopt},
        {"missions", std::nullopt},
        {"missions/", std::nullopt},
        {"missions/.", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [luaFile, expected] : cases) {
        SCOPED_TRACE(luaFile);
        // Every case uses the same root with its trailing slash, so each expected path is that
        // root followed by the input exactly.
        EXPECT_EQ(missionScriptPath("/game/assets/", luaFile), expected);
    }
}

} // namespace
