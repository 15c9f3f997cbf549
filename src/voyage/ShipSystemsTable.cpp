/*
 * Turns the ship systems JSON file into a table: load passes the asset path to read, read parses
 * the file and hands the root to fromJson, and each failure is logged and answered with an empty
 * or partly filled table.
 */
#include "voyage/ShipSystemsTable.h"

#include "platform/Folders.h"
#include "platform/JsonFileReader.h"
#include "platform/LoggerManager.h"

#include <exception>

ShipSystemsTable ShipSystemsTable::load() { return read(Qor::getAssetFolder() + "ship_systems/systems.json"); }

ShipSystemsTable ShipSystemsTable::read(const std::string& path)
{
    const Qor::JsonReadResult file = Qor::readJsonFile(path, Qor::FileKind::ShipSystems);
    if (!file.ok) {
        getStarlog() << file.error << std::endl;
        getStarlog() << "Could not parse ship systems file " << path << " it will not be loaded!" << std::endl;
        return {};
    }
    return fromJson(file.value, path);
}

ShipSystemsTable ShipSystemsTable::fromJson(const Json::Value& root, const std::string& path)
{
    ShipSystemsTable table;
    if (!root.isObject()) {
        getStarlog() << "Failed to load ship systems file: " << path << " at: the table is not an object" << std::endl;
        return table;
    }
    const Json::Value& systems = root["Systems"];
    // Only a non-empty object is logged as the wrong shape; a missing "Systems", an empty object
    // or any other non-array gives an empty table without a log line.
    if (systems.isObject() && !systems.empty()) {
        getStarlog() << "Failed to load ship systems file: " << path << " at: \"Systems\" is not a list" << std::endl;
        return table;
    }
    if (!systems.isArray()) {
        return table;
    }
    for (Json::ArrayIndex i = 0; i < systems.size(); ++i) {
        // Checked before each entry, so a list of ten keeps entries 0 to 7 and logs the count ten.
        if (table.systems.size() == maxSystems) {
            getStarlog() << "Ship systems file " << path << " lists " << systems.size() << " systems; only the first "
                         << maxSystems << " fit the popup" << std::endl;
            break;
        }
        const Json::Value& entry = systems[i];
        // A null entry passes and yields a system with empty sprite and details.
        if (!entry.isObject() && !entry.isNull()) {
            getStarlog() << "Failed to load ship systems file: " << path << " at: entry " << i << " is not an object"
                         << std::endl;
            break;
        }
        // A value asString cannot turn into text throws; the entries read so far are kept.
        try {
            table.systems.push_back({entry["Sprite"].asString(), entry["Details"].asString()});
        } catch (const std::exception& error) {
            getStarlog() << "Failed to load ship systems file: " << path << " at: " << error.what() << std::endl;
            break;
        }
    }
    return table;
}
