#pragma once

#include <optional>
#include <string>

// Where a mission's script may come from. A mission file names its script by a path below the
// asset folder ("Lua file", e.g. "missions/lua/beacon.lua"); mission files are assets anyone can
// replace, so the path must stay inside the asset folder's "missions/" folder: relative, and no
// ".." that would climb out of it. The answer is the full path, or nothing when it leaves.
std::optional<std::string> missionScriptPath(const std::string& assetFolder, const std::string& luaFile);
