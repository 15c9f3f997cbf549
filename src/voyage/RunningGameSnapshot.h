#pragma once

#include <json/value.h>

#include <optional>
#include <string>

// The running game as it stood at the moment a save was asked for: the whole "sessionSave.json"
// document and the fog file's text. It is built on the main thread, which owns the game data,
// and owns copies only, so another thread may write it while the game goes on.
struct RunningGameSnapshot {
    Json::Value document{Json::objectValue};
    // Absent while the game has no sector map: the fog file on disk is then left as it is.
    std::optional<std::string> fogText;
};
