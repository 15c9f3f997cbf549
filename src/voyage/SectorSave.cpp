/*
 * Saves and restores a Sector's part of the game save. toJson writes the seed, the jump log, the
 * jump counter and only those tiles that carry a mission or a nonzero speed. The fog goes out
 * separately as text for its own file. fromJson checks each field's type, regenerates the sector
 * from the seed and then lays each saved tile over it; any bad field empties the grid and fails
 * the load. The fog file is read only after the section is restored, and if it is missing or
 * damaged the load only logs it and goes on.
 */
#include "missions/MissionCampaign.h"
#include "voyage/Sector.h"

#include "missions/BaseMissionManager.h"
#include "platform/LoggerManager.h"
#include "platform/SafeFileReader.h"
#include "voyage/FogFile.h"
#include "voyage/SectorRecap.h"
#include "voyage/SectorGeometry.h"
#include "voyage/SectorSurroundings.h"

namespace {

const char* const fogFileName = "fow.save";

} // namespace

Json::Value Sector::toJson() const
{
    Json::Value value(Json::objectValue);
    value["Seed"] = Json::UInt(seed);
    for (const Tile& tile : tiles) {
        // Tiles with no mission and speed 0 are not written; the load rebuilds them through
        // generate from the seed.
        if (!tile.isMission && tile.tileSpeed == 0) continue;
        Json::Value entry = tile.toJson();
        // Only the mission's file name is stored, and savedMission looks it up again by that name
        // on load.
        if (tile.mission != nullptr && tile.isMission) {
            entry["Mission"] = tile.mission->loadedFilename;
        }
        value["Tiles"].append(entry);
    }
    value["JumpLog"] = jumpLog;
    value["JumpsSinceLastMultiplanetSector"] = jumpsSinceLastMultiplanetSector;
    return value;
}

std::string Sector::fogFileText() const { return FogFile::write(fog); }

Mission* Sector::savedMission(const std::string& loadedFilename) const
{
    // A mission found in a later list takes the place of one found in an earlier list.
    Mission* found = nullptr;
    for (std::vector<Mission>* list :
         {&missionManager.getCampaign().storyMissions, &missionManager.getCampaign().sideMissions, &missionManager.getCampaign().eventMissions}) {
        for (Mission& mission : *list) {
            if (mission.loadedFilename == loadedFilename) {
                found = &mission;
                // This break ends only the search in the current list; the outer loop still goes
                // on to the next list.
                break;
            }
        }
    }
    return found;
}

bool Sector::restoreTile(const Json::Value& entry)
{
    // Every type is checked before the grid is touched, so a malformed entry changes nothing here.
    // A Mission or TileSpeed that is absent is accepted.
    if (!entry.isObject()) return false;
    const Json::Value& grid = entry["GridPosition"];
    if (!grid.isArray() || grid.size() != 2 || !grid[0].isInt() || !grid[1].isInt()) return false;
    const Json::Value& missionName = entry["Mission"];
    if (!missionName.isNull() && !missionName.isString()) return false;
    const Json::Value& speed = entry["TileSpeed"];
    if (!speed.isNull() && !speed.isInt()) return false;

    const int x = grid[0].asInt();
    const int y = grid[1].asInt();
    // An off-grid cell such as (14, 0) (columns run 0 to 13) is skipped with true, so the rest of
    // the save still loads.
    if (!SectorGeometry::isOnGrid(x, y)) return true; // names no cell of the grid: nothing to restore
    // Column-major order: the cell (2, 3) is tiles[2 * 7 + 3] = tiles[17].
    Tile& tile = tiles[static_cast<std::size_t>(SectorGeometry::tileIndex(x, y))];
    if (!tile.fromJson(entry)) return false;

    // An entry with no Mission looks up the empty name.
    tile.mission = savedMission(missionName.isString() ? missionName.asString() : std::string());
    if (tile.mission != nullptr) {
        tile.placeMission(*tile.mission);
    }
    // An absent TileSpeed means 0. Speed 1 marks an asteroid field, whose pictures are picked
    // again here.
    tile.tileSpeed = speed.isInt() ? speed.asInt() : 0;
    if (tile.tileSpeed == 1) {
        pickAsteroidPictures(tile);
    }
    return true;
}

bool Sector::restoreSection(const Json::Value& value)
{
    if (!value.isObject()) {
        clearGrid();
        return false;
    }
    const Json::Value& log = value["JumpLog"];
    const Json::Value& seedValue = value["Seed"];
    const Json::Value& entries = value["Tiles"];
    const Json::Value& counter = value["JumpsSinceLastMultiplanetSector"];
    // All four fields are checked before anything is assigned, so a wrong type leaves jumpLog as
    // it was.
    if ((!log.isNull() && !log.isString()) || (!seedValue.isNull() && !seedValue.isUInt()) ||
        (!entries.isNull() && !entries.isArray()) || (!counter.isNull() && !counter.isInt())) {
        clearGrid();
        return false;
    }

    // An absent log keeps the sector's current jumpLog.
    if (log.isString()) {
        jumpLog = SectorRecap::boundedJumpLog(log.asString());
        // boundedJumpLog returns a log that fits at its own length, so any difference in size
        // means lines were dropped or cut.
        if (jumpLog.size() != log.asString().size()) {
            getStarlog() << "The saved jump log is longer than the recap shows; only its first lines are kept."
                         << std::endl;
        }
    }
    // Generation must come first, because the saved tiles are written over the grid it builds. An
    // absent seed generates from 0.
    generate(seedValue.isNull() ? 0u : seedValue.asUInt(), true);
    // A null Tiles value has no elements, so a save without tiles restores only the generated
    // grid.
    for (const Json::Value& entry : entries) {
        if (!restoreTile(entry)) {
            // Tiles overlaid before the bad entry are thrown away with the rest of the grid.
            clearGrid();
            return false;
        }
    }
    jumpsSinceLastMultiplanetSector = counter.isInt() ? counter.asInt() : 0;
    // The clock and the sector message are updated only once the grid is complete.
    surroundings.updateClock();
    updateSectorMessage(false);
    return true;
}

void Sector::restoreFog(const std::string& fogText)
{
    const FogFile::ReadReport report = FogFile::read(fogText, fog);
    if (report.skipped > 0) {
        getStarlog() << "Skipped " << report.skipped << " damaged line" << (report.skipped == 1 ? "" : "s")
                     << " of the saved fog of war." << std::endl;
    }
}

bool Sector::fromJson(const Json::Value& value, const std::string& saveFolder)
{
    // A failed section fails the whole load before the fog file is read.
    if (!restoreSection(value)) return false;

    // The fog is only what the crew has seen: without its file the sector is still playable,
    // unexplored again, and the voyage goes on.
    const Qor::TextReadResult file = Qor::readTextFile(saveFolder + fogFileName, Qor::FileKind::Fog);
    if (file.ok) {
        restoreFog(file.text);
    } else {
        getStarlog() << "Failed to load saved fog of war." << std::endl;
        // A missing file logs only the generic line; any other failure also names the path and the
        // reader's error.
        if (file.status != Qor::FileReadStatus::Missing) {
            getStarlog() << "The fog of war file " << saveFolder << fogFileName << " " << file.error << "."
                         << std::endl;
        }
    }
    displaySectorMessage();
    return true;
}
