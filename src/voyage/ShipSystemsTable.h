#pragma once

#include <json/value.h>

#include <cstddef>
#include <string>
#include <vector>

// One system of the ship systems popup: the texture key base of its button and its description.
struct ShipSystem {
    std::string sprite;
    std::string details;
};

// The ship systems table, "ship_systems/systems.json" in the asset folder: the popup's system
// buttons from left to right. Read whenever the popup is built; whatever the file holds, the
// answer is a usable table (possibly empty), and what went wrong is logged.
class ShipSystemsTable {
public:
    // The row has room for eight systems beside the upgrade log's button; more would run off
    // the screen and push the log's button out of reach.
    static constexpr std::size_t maxSystems = 8;

    // The table of the asset folder.
    static ShipSystemsTable load();
    // The table at path (missing, unreadable and malformed files give an empty table).
    static ShipSystemsTable read(const std::string& path);
    // The systems of a parsed table: from "Systems"[i]."Sprite" and ."Details" (missing values
    // read ""), stopping at the first entry that is not an object or holds a value that is not
    // text. path only names the file in the log.
    static ShipSystemsTable fromJson(const Json::Value& root, const std::string& path);

    std::vector<ShipSystem> systems;
};
