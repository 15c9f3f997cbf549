/*
 * Tests that Sector::toJson and fromJson round-trip a played sector, together with the fog-of-war
 * file that a voyage save writes beside it. SetUp plays one sector: it generates it, flies the
 * ship across it so fog clears, and marks one planet as detected. savedCells reduces a grid to the
 * cells the section stores, so saved and loaded grids can be compared field by field. Other tests
 * remove keys, damage value types, add unusual cell entries or block the fog file, to show which
 * defaults apply and when loading or saving fails.
 */
#include "support/LogCapture.h"
#include "support/SectorWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Binary mode, so the file's bytes are compared exactly, with no newline translation.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct CellState {
    int x, y;
    std::string texture, name, mission;
    bool isMission, detected;
    int speed;
    // The defaulted operator== (C++20) compares every field in declaration order.
    bool operator==(const CellState&) const = default;
};

std::vector<CellState> savedCells(const Sector& sector)
{
    std::vector<CellState> cells;
    for (const Tile& t : sector.tiles) {
        // Only planet cells and slowing cells are kept, because those are the only ones the
        // section stores.
        if (!t.isMission && t.tileSpeed == 0) continue;
        cells.push_back({t.gridPosition.x, t.gridPosition.y, t.textureName, t.name,
                         t.mission ? t.mission->loadedFilename : "", t.isMission, t.shouldDrawNameText, t.tileSpeed});
    }
    return cells;
}

class SectorSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both worlds use the same fog mode, so their vertex colours can be compared like for
        // like.
        saved.sector.fog.setShaderMode(true);
        loaded.sector.fog.setShaderMode(true);
        // Seed 2024 with a high counter gives a section that has planets to save.
        saved.sector.jumpsSinceLastMultiplanetSector = 40;
        saved.sector.generate(2024, false);
        // Played: the ship flew over part of the map and found a planet.
        for (float x = 60; x < 500; x += 40) {
            saved.ship.setPosition({x, 200});
            saved.sector.update(50000);
        }
        for (Tile& tile : saved.sector.tiles) {
            // Marking the first planet as detected gives the saved section a detection flag that
            // differs from a fresh grid.
            if (tile.isMission) {
                tile.shouldDrawNameText = true;
                break;
            }
        }
    }

    // The temporary folder with a trailing separator, the form used both as the save folder and as
    // the folder fromJson reads the fog file from.
    std::string folder() const { return home.path().string() + "/"; }

    // Saves the played voyage into `into` as the game does, its fog file with it.
    bool saveVoyage(const std::string& into)
    {
        // Only the running game save's folder is redirected before the whole voyage is saved.
        saved.voyage.getRunningGameSave().setSaveFolder(into);
        return saved.voyage.save();
    }

    TempFolder home;
    SectorWorld saved;
    SectorWorld loaded;
};

TEST_F(SectorSaveTest, PlayedSectorComesBackWithItsPlanetsDetectionAndFog)
{
    const Json::Value section = saved.sector.toJson();
    ASSERT_TRUE(saveVoyage(folder()));
    EXPECT_EQ(readFile(home.path() / "fow.save"), saved.sector.fogFileText());

    // The loaded world starts with a different jump log and a non-parked marker, so the test shows
    // the load overwrites both.
    loaded.sector.jumpLog = "older";
    loaded.ship.destinationMarker.setPosition(100, 100);
    ASSERT_TRUE(loaded.sector.fromJson(section, folder()));
    EXPECT_EQ(loaded.sector.seed, 2024u);
    EXPECT_EQ(savedCells(loaded.sector), savedCells(saved.sector));
    EXPECT_EQ(loaded.sector.jumpLog, saved.sector.jumpLog);
    EXPECT_EQ(loaded.sector.jumpsSinceLastMultiplanetSector, saved.sector.jumpsSinceLastMultiplanetSector);
    EXPECT_EQ(loaded.sector.spaceTiles, saved.sector.spaceTiles);
    EXPECT_EQ(loaded.sector.fogFileText(), saved.sector.fogFileText());
    // Each fog vertex must come back with the colour it had when saved.
    for (std::size_t i = 0; i < FogOfWar::vertexCount; ++i) {
        ASSERT_EQ(loaded.sector.fog.vertices()[i].color, saved.sector.fog.vertices()[i].color) << i;
    }
    EXPECT_EQ(loaded.ship.jumpCount, 0u) << "the jump count belongs to the ship's own section";
    // Loading refreshes the clock once and records one recap, which shows the saved jump log.
    EXPECT_EQ(loaded.surroundings.clockUpdates, 1);
    ASSERT_EQ(loaded.surroundings.recaps.size(), 1u);
    EXPECT_EQ(loaded.surroundings.recaps[0][0], saved.sector.jumpLog);
    EXPECT_EQ(loaded.ship.destinationMarker.getPosition(), sf::Vector2f(-50, -50)) << "the marker is parked";
}

TEST_F(SectorSaveTest, SectionKeepsOnlyPlanetAndSlowingCellsWithTheirKeys)
{
    const Json::Value section = saved.sector.toJson();
    ASSERT_TRUE(section["Tiles"].isArray());
    for (const Json::Value& entry : section["Tiles"]) {
        const int x = entry["GridPosition"][0].asInt();
        const int y = entry["GridPosition"][1].asInt();
        const Tile& tile = saved.sector.tiles[static_cast<std::size_t>(SectorGeometry::tileIndex(x, y))];
        EXPECT_TRUE(tile.isMission || tile.tileSpeed != 0);
        // A "Mission" key is present exactly when the cell holds a planet.
        EXPECT_EQ(entry.isMember("Mission"), tile.isMission);
        for (const char* key : {"TextureName", "IsMission", "ShouldDrawNameText", "NameText", "TileSpeed"}) {
            EXPECT_TRUE(entry.isMember(key)) << key;
        }
    }
    EXPECT_EQ(section["Seed"].asUInt(), 2024u);
    EXPECT_TRUE(section.isMember("JumpLog"));
    EXPECT_TRUE(section.isMember("JumpsSinceLastMultiplanetSector"));
}

TEST_F(SectorSaveTest, AbsentKeysTakeTheirDefaults)
{
    Json::Value full = saved.sector.toJson();
    ASSERT_TRUE(saveVoyage(folder()));
    struct Case {
        const char* missingKey;
        std::uint32_t seed;
        std::string jumpLog;
        int counter;
        bool planets;
    };
    // What each missing key falls back to: no counter gives 0, no seed gives 0, and no tiles
    // leaves a full grid without planets. A missing jump log keeps whatever was in memory.
    const Case cases[] = {
        {"JumpsSinceLastMultiplanetSector", 2024, saved.sector.jumpLog, 0, true},
        {"JumpLog", 2024, "kept from memory", saved.sector.jumpsSinceLastMultiplanetSector, true},
        {"Seed", 0, saved.sector.jumpLog, saved.sector.jumpsSinceLastMultiplanetSector, true},
        {"Tiles", 2024, saved.sector.jumpLog, saved.sector.jumpsSinceLastMultiplanetSector, false},
    };
    for (const Case& c : cases) {
        SectorWorld target;
        target.sector.jumpLog = "kept from memory";
        // Each case works on its own copy, so only one key is missing at a time.
        Json::Value section = full;
        section.removeMember(c.missingKey);
        ASSERT_TRUE(target.sector.fromJson(section, folder())) << c.missingKey;
        EXPECT_EQ(target.sector.seed, c.seed) << c.missingKey;
        EXPECT_EQ(target.sector.jumpLog, c.jumpLog) << c.missingKey;
        EXPECT_EQ(target.sector.jumpsSinceLastMultiplanetSector, c.counter) << c.missingKey;
        EXPECT_EQ(!target.planetCells().empty(), c.planets) << c.missingKey;
        EXPECT_EQ(target.sector.tiles.size(), 98u);
    }
}

TEST_F(SectorSaveTest, ValuesOfTheWrongTypeFailTheLoadAndLeaveNoGrid)
{
    const Json::Value full = saved.sector.toJson();
    ASSERT_TRUE(saveVoyage(folder()));
    std::vector<std::pair<const char*, std::function<void(Json::Value&)>>> damage = {
        {"seed as text", [](Json::Value& v) { v["Seed"] = "lots"; }},
        {"negative seed", [](Json::Value& v) { v["Seed"] = -4; }},
        {"tiles as object", [](Json::Value& v) { v["Tiles"] = Json::Value(Json::objectValue); }},
        {"jump log as number", [](Json::Value& v) { v["JumpLog"] = 3; }},
        {"counter as text", [](Json::Value& v) { v["JumpsSinceLastMultiplanetSector"] = "x"; }},
        {"grid position short", [](Json::Value& v) { v["Tiles"][0]["GridPosition"].resize(1); }},
        {"mission as number", [](Json::Value& v) { v["Tiles"][0]["Mission"] = 5; }},
        {"is mission as text", [](Json::Value& v) { v["Tiles"][0]["IsMission"] = "yes"; }},
        {"tile as number", [](Json::Value& v) { v["Tiles"][0] = 1; }},
        {"section as array", [](Json::Value& v) { v = Json::Value(Json::arrayValue); }},
    };
    for (auto& [what, change] : damage) {
        SectorWorld target;
        // The target is generated first, so an empty tile vector after the failed load shows that
        // the old grid was dropped.
        target.sector.generate(5, false);
        Json::Value section = full;
        change(section);
        EXPECT_FALSE(target.sector.fromJson(section, folder())) << what;
        EXPECT_TRUE(target.sector.tiles.empty()) << what;
    }
}

TEST_F(SectorSaveTest, CellEntriesAreAppliedInOrderAndUnknownCellsOrMissionsAreTolerated)
{
    Json::Value section = saved.sector.toJson();
    ASSERT_TRUE(saveVoyage(folder()));
    // A copy of the first entry, moved to column 40, which is off the 14-column grid. Loading must
    // skip it without failing.
    Json::Value offGrid = section["Tiles"][0];
    offGrid["GridPosition"][0] = 40;
    section["Tiles"].append(offGrid);
    // A cell the section does not mention, so only the entries below touch it.
    int freeCell = 0;
    // Finds the first cell that is neither a planet nor slowing. This relies on such a cell
    // existing, which it does on a grid with at most two planets.
    while (saved.sector.tiles[static_cast<std::size_t>(freeCell)].isMission ||
           saved.sector.tiles[static_cast<std::size_t>(freeCell)].tileSpeed != 0) {
        ++freeCell;
    }
    const Tile& before = saved.sector.tiles[static_cast<std::size_t>(freeCell)];
    Json::Value lost(Json::objectValue);
    lost["GridPosition"].append(before.gridPosition.x);
    lost["GridPosition"].append(before.gridPosition.y);
    lost["IsMission"] = true;
    lost["TextureName"] = "gone.png";
    lost["NameText"] = "Gone";
    lost["Mission"] = "missions/json/removed.json";
    section["Tiles"].append(lost);
    // A later entry for the same cell overrides the name and adds a speed. The texture stays
    // because both entries carry "gone.png".
    Json::Value later = lost;
    later["NameText"] = "Gone Twice";
    later["TileSpeed"] = 1;
    section["Tiles"].append(later);

    ASSERT_TRUE(loaded.sector.fromJson(section, folder()));
    const Tile& tile = loaded.sector.tiles[static_cast<std::size_t>(freeCell)];
    EXPECT_TRUE(tile.isMission);
    // The mission file is not in the campaign, so the cell stays flagged as a planet but has no
    // mission pointer.
    EXPECT_EQ(tile.mission, nullptr);
    EXPECT_EQ(tile.name, "Gone Twice");
    EXPECT_EQ(tile.textureName, "gone.png");
    EXPECT_EQ(tile.tileSpeed, 1);
    // Speed 1 gives the cell a background asteroid picture, but no foreground one because it is a
    // planet cell.
    EXPECT_NE(tile.asteroidBgPicture, Tile::noPicture);
    EXPECT_EQ(tile.asteroidFgPicture, Tile::noPicture) << "a planet cell shows no foreground asteroids";
}

TEST_F(SectorSaveTest, MissingFogFileLeavesTheVoyagePlayableAndUnexplored)
{
    // Nothing was saved into the folder, so the fog file is missing when loading.
    const Json::Value section = saved.sector.toJson();
    LogCapture log;
    ASSERT_TRUE(loaded.sector.fromJson(section, folder()));
    EXPECT_TRUE(log.contains("Failed to load saved fog of war."));
    EXPECT_EQ(loaded.sector.fogFileText(), "");
    EXPECT_EQ(savedCells(loaded.sector), savedCells(saved.sector));
    EXPECT_EQ(loaded.surroundings.recaps.size(), 1u);
}

TEST_F(SectorSaveTest, AFogFileThatCannotBeWrittenIsReportedAsFailure)
{
    // A directory placed at the fog file's path makes the file impossible to write. The save must
    // return false, and the directory must be left in place.
    std::filesystem::create_directories(home.path() / "fow.save");
    LogCapture log;
    EXPECT_FALSE(saveVoyage(folder()));
    EXPECT_TRUE(log.contains("The fog of war could not be saved; the sector will load unexplored."));
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "fow.save"));
}

} // namespace
