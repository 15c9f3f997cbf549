/*
 * Tests for Sector::generate, run on a SectorWorld that supplies a campaign, ship and recording
 * surroundings. They cover which cells may hold a planet, golden seeds that freeze the exact
 * sequence of draws, determinism, the multiplanet counter, the rules for choosing missions, and
 * what happens when there is nothing to place. A true second argument to generate only builds the
 * grid: no planets, no jump, no recap. A false one also enters the ship into the sector. Each test
 * generates first and then reads tiles, spaceTiles, counters and the recorded surroundings.
 */
#include "support/LogCapture.h"
#include "support/SectorWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

class SectorGenerationTest : public ::testing::Test {
protected:
    // Collects the mission file of each planet cell in tile-vector order, so comparisons depend on
    // the grid's ordering. It dereferences the mission pointer, so every tile flagged isMission
    // must carry one.
    std::vector<std::string> placedFiles() const
    {
        std::vector<std::string> files;
        for (const Tile& tile : sector.tiles) {
            if (tile.isMission) files.push_back(tile.mission->loadedFilename);
        }
        return files;
    }

    SectorWorld world;
    // These references are bound after `world` is built because members initialise in declaration
    // order, so `world` must stay declared above them.
    Sector& sector = world.sector;
    Ship& ship = world.ship;
};

// A grid built by keep-only generation has no planets, so this checks only the fixed exclusions.
// Fourteen of its 98 cells are refused: the seven listed here plus all of column 0.
TEST_F(SectorGenerationTest, EightyFourCellsAreValidOnAnEmptyGrid)
{
    sector.generate(1, true);
    std::set<std::pair<int, int>> invalid;
    for (const Tile& tile : sector.tiles) {
        if (!sector.isValidMissionTile(tile)) invalid.emplace(tile.gridPosition.x, tile.gridPosition.y);
    }
    std::set<std::pair<int, int>> expected = {{5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {13, 0}, {12, 6}};
    // Adds the seven cells of column 0 (y from 0 to 6), bringing the refused set to fourteen.
    for (int y = 0; y < 7; ++y) expected.emplace(0, y);
    EXPECT_EQ(invalid, expected);
    // The arithmetic is on size_t, so it compares as unsigned: 98 - 14 = 84.
    EXPECT_EQ(98 - invalid.size(), 84u);
}

TEST_F(SectorGenerationTest, NoPlanetNextToAnotherIncludingDiagonals)
{
    sector.generate(1, true);
    // Only the isMission flag is set, without placeMission, so the neighbour rule is shown to
    // depend on that flag alone.
    sector.tiles[static_cast<std::size_t>(SectorGeometry::tileIndex(4, 4))].isMission = true;
    for (const Tile& tile : sector.tiles) {
        const int dx = std::abs(tile.gridPosition.x - 4);
        const int dy = std::abs(tile.gridPosition.y - 4);
        // Picks the eight cells around (4,4). `dx | dy` is zero only for the centre cell itself.
        if (dx <= 1 && dy <= 1 && (dx | dy) != 0) {
            EXPECT_FALSE(sector.isValidMissionTile(tile)) << tile.gridPosition.x << "," << tile.gridPosition.y;
        }
    }
    // (6,4) is two columns away and stays valid, so the exclusion reaches exactly one cell around
    // a planet.
    EXPECT_TRUE(sector.isValidMissionTile(sector.tiles[static_cast<std::size_t>(SectorGeometry::tileIndex(6, 4))]));
}

TEST_F(SectorGenerationTest, GoldenSeedsGiveTheirPlanetsAndMissions)
{
    // Frozen from this generator: any change to the order or number of draws shows here.
    struct Golden {
        // Each golden case gives the counter before generation, the expected planet cells, their
        // mission files in tile order, the fifteen spaceTiles values and the counter afterwards.
        std::uint32_t seed;
        int counterBefore;
        std::vector<std::pair<int, int>> cells;
        std::vector<std::string> files;
        std::vector<int> spaceTiles;
        int counterAfter;
    };
    const Golden goldens[] = {
        {123456789u, 0, {{1, 4}}, {"missions/json/story1.json"}, {8, 12, 2, 9, 10, 13, 12, 7, 10, 4, 15, 3, 13, 12, 4}, 1},
        {987654321u, 6, {{12, 5}}, {"missions/json/side3.json"}, {7, 2, 7, 6, 0, 1, 9, 7, 9, 3, 15, 6, 1, 6, 12}, 7},
        // The sixteenth draw of this seed is positive with remainder 2 modulo 3: two planets.
        {555010u, 0, {{4, 3}, {6, 4}}, {"missions/json/fuel.json", "missions/json/story1.json"},
         {9, 10, 10, 2, 15, 5, 5, 1, 13, 15, 0, 2, 7, 15, 6}, 0},
    };
    for (const Golden& g : goldens) {
        // The side list, event index and counter are reset on every iteration so each seed starts
        // from the same campaign state, whatever the previous seed consumed.
        world.campaign.sideMissions = world.campaign.allSideMissions;
        sector.eventMissionIndex = 0;
        sector.jumpsSinceLastMultiplanetSector = g.counterBefore;
        // Traced from the table: seed 987654321 starts with the counter at 6, places one planet
        // and leaves the counter at 7. Seed 555010 starts at 0, places two planets and resets the
        // counter to 0.
        sector.generate(g.seed, false);
        EXPECT_EQ(world.planetCells(), g.cells) << g.seed;
        EXPECT_EQ(placedFiles(), g.files) << g.seed;
        EXPECT_EQ(std::vector<int>(sector.spaceTiles.begin(), sector.spaceTiles.end()), g.spaceTiles) << g.seed;
        EXPECT_EQ(sector.jumpsSinceLastMultiplanetSector, g.counterAfter) << g.seed;
    }
}

// A second, independent SectorWorld given the same seed must reproduce the same planet cells and
// every tile's speed.
TEST_F(SectorGenerationTest, SameSeedAndCountersGiveTheSameSector)
{
    sector.generate(99, false);
    const auto cells = world.planetCells();
    const auto files = placedFiles();
    std::vector<int> speeds;
    for (const Tile& tile : sector.tiles) speeds.push_back(tile.tileSpeed);

    SectorWorld again;
    again.sector.generate(99, false);
    EXPECT_EQ(again.planetCells(), cells);
    std::vector<int> againSpeeds;
    for (const Tile& tile : again.sector.tiles) againSpeeds.push_back(tile.tileSpeed);
    EXPECT_EQ(againSpeeds, speeds);
}

// Runs 600 consecutive seeds on one fixture, so the counter carries over from each sector to the
// next.
TEST_F(SectorGenerationTest, PlanetCountFollowsTheMultiplanetCounter)
{
    // Over many seeds: one or two planets, never neighbours, never on a forbidden cell; a
    // two-planet sector resets the counter, a one-planet sector raises it.
    std::map<std::size_t, int> counts;
    for (std::uint32_t seed = 0; seed < 600; ++seed) {
        const int before = sector.jumpsSinceLastMultiplanetSector;
        world.campaign.sideMissions = world.campaign.allSideMissions;
        sector.generate(seed, false);
        const auto cells = world.planetCells();
        ASSERT_GE(cells.size(), 1u);
        ASSERT_LE(cells.size(), 2u);
        ++counts[cells.size()];
        // Counter rule: a two-planet sector sets it to 0; otherwise it becomes the previous value
        // plus 1.
        EXPECT_EQ(sector.jumpsSinceLastMultiplanetSector, cells.size() == 2 ? 0 : before + 1) << seed;
        for (const auto& [x, y] : cells) {
            // Column 0 is forbidden, as shown by the empty-grid test.
            EXPECT_NE(x, 0);
        }
        if (cells.size() == 2) {
            // Two planets must not touch, diagonals included: if both axes differ by at most 1,
            // the pair is rejected.
            EXPECT_FALSE(std::abs(cells[0].first - cells[1].first) <= 1 && std::abs(cells[0].second - cells[1].second) <= 1);
        }
    }
    // The threshold requires more than 60 of the 600 sectors (over 10%) to have two planets.
    EXPECT_GT(counts[2], 60) << "about one sector in five to four has two planets as the counter grows";
    EXPECT_GT(counts[1], counts[2]);
}

TEST_F(SectorGenerationTest, StoryMissionsOfTheNextOrderOnlyAndNeverTheSameMissionTwice)
{
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        world.campaign.sideMissions = world.campaign.allSideMissions;
        // A high counter is set before every seed so that almost every sector tests two
        // placements.
        sector.jumpsSinceLastMultiplanetSector = 40; // two planets nearly always
        sector.generate(seed, false);
        std::set<std::string> seen;
        for (const Tile& tile : sector.tiles) {
            if (!tile.isMission) continue;
            const std::string& file = tile.mission->loadedFilename;
            // story1 is the first uncompleted story mission, so a mission of order 2 must never be
            // chosen.
            EXPECT_NE(file, "missions/json/story2.json") << "story order 2 is not next";
            // Only side and story files must be unique within a sector. Event files such as
            // food.json may legitimately appear on both planets.
            if (file.find("/side") != std::string::npos || file.find("/story") != std::string::npos) {
                EXPECT_TRUE(seen.insert(file).second) << "the same mission twice, seed " << seed;
            }
        }
    }
}

TEST_F(SectorGenerationTest, EventMissionsRotateAndTheirCompletedFlagsAreCleared)
{
    world.campaign.storyMissions.clear();
    world.campaign.allSideMissions.clear();
    world.campaign.sideMissions.clear();
    // Both event missions start completed, so the test can check that generation resets their
    // flags.
    world.campaign.eventMissions[0].isCompleted = true;
    world.campaign.eventMissions[1].isCompleted = true;
    sector.maxPlanets = 1; // one planet a sector, so the grid shows the order of placing
    std::vector<std::string> order;
    for (std::uint32_t seed = 0; seed < 12; ++seed) {
        sector.generate(seed, false);
        for (const Tile& tile : sector.tiles) {
            if (tile.isMission) order.push_back(tile.mission->loadedFilename);
        }
    }
    // GE rather than EQ: each of the 12 seeds must place at least one planet.
    ASSERT_GE(order.size(), 12u);
    // The index is advanced before use: the second of the list comes first after start-up.
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Consecutive placements alternate between the two event files, starting with fuel.json.
        EXPECT_EQ(order[i], i % 2 == 0 ? "missions/json/fuel.json" : "missions/json/food.json") << i;
    }
    EXPECT_FALSE(world.campaign.eventMissions[0].isCompleted);
    EXPECT_FALSE(world.campaign.eventMissions[1].isCompleted);
}

// The index starts larger than the two-entry event list. Generation must still pick food.json and
// leave the index inside the list.
TEST_F(SectorGenerationTest, EventIndexBeyondAShrunkListWrapsInsteadOfReadingPastIt)
{
    world.campaign.storyMissions.clear();
    world.campaign.allSideMissions.clear();
    world.campaign.sideMissions.clear();
    sector.eventMissionIndex = 7;
    sector.generate(5, false);
    for (const Tile& tile : sector.tiles) {
        if (tile.isMission) {
            EXPECT_EQ(tile.mission->loadedFilename, "missions/json/food.json");
            break;
        }
    }
    EXPECT_LT(sector.eventMissionIndex, 2);
}

// With every mission list empty, no planet is placed and a log line is written. The jump still
// happens: jumpCount reaches 1 and one recap is recorded.
TEST_F(SectorGenerationTest, NothingToPlaceFinishesWithFewerPlanetsAndOneLogLine)
{
    world.campaign.storyMissions.clear();
    world.campaign.allSideMissions.clear();
    world.campaign.sideMissions.clear();
    world.campaign.eventMissions.clear();
    LogCapture log;
    sector.generate(3, false);
    EXPECT_TRUE(world.planetCells().empty());
    EXPECT_TRUE(log.contains("No mission is left to place on planet 1 of"));
    EXPECT_EQ(ship.jumpCount, 1u) << "the sector is still entered";
    ASSERT_EQ(world.surroundings.recaps.size(), 1u);
}

// The only candidates are the default story missions and one event mission (food.json). The side
// list is emptied before every seed.
TEST_F(SectorGenerationTest, SingleStoryCandidateLeavesOnlyAnEventForTheSecondPlanet)
{
    world.campaign.allSideMissions.clear();
    world.campaign.eventMissions.resize(1);
    int storySectors = 0;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        world.campaign.sideMissions.clear();
        sector.jumpsSinceLastMultiplanetSector = 40;
        sector.generate(seed, false);
        std::vector<std::string> files = placedFiles();
        if (files.size() != 2) continue;
        // After sorting, "missions/json/food.json" comes before "missions/json/story1.json", so a
        // story mission, if present, always ends up in files[1].
        std::sort(files.begin(), files.end());
        if (files[1] == "missions/json/story1.json") {
            ++storySectors;
            EXPECT_EQ(files[0], "missions/json/food.json") << seed;
        } else {
            // A two-planet sector without the story mission must carry the single event mission on
            // both planets.
            EXPECT_EQ(files, (std::vector<std::string>{"missions/json/food.json", "missions/json/food.json"})) << seed;
        }
    }
    EXPECT_GT(storySectors, 0);
}

// First a keep-only generation, which must leave the ship's position, jump count and mission
// markers alone, park the destination marker and give every tile speed 0. Then a normal
// generation, which must enter the ship into the sector.
TEST_F(SectorGenerationTest, NewSectorEntersTheShipAndKeepOnlyBuildsTheGrid)
{
    ship.setPosition({20, 300});
    ship.destinationMarker.setPosition(100, 100);
    ship.addMissionMarker("beacon");
    sector.generate(42, true);
    EXPECT_EQ(sector.tiles.size(), 98u);
    EXPECT_TRUE(world.planetCells().empty());
    EXPECT_EQ(ship.getPosition(), sf::Vector2f(20, 300));
    EXPECT_EQ(ship.jumpCount, 0u);
    EXPECT_EQ(ship.destinationMarker.getPosition(), sf::Vector2f(-50, -50)) << "the destination marker is parked";
    EXPECT_EQ(ship.missionMarkers.size(), 1u) << "a kept sector keeps its markers";
    EXPECT_TRUE(world.surroundings.recaps.empty());
    for (const Tile& tile : sector.tiles) EXPECT_EQ(tile.tileSpeed, 0);

    sector.generate(42, false);
    EXPECT_EQ(ship.getPosition(), SectorGeometry::shipStart());
    EXPECT_EQ(ship.jumpCount, 1u);
    EXPECT_TRUE(ship.missionMarkers.empty()) << "the last sector's markers are taken off";
    EXPECT_EQ(world.surroundings.clockUpdates, 1);
    ASSERT_EQ(world.surroundings.recaps.size(), 1u);
    // `rfind(prefix, 0) == 0` is a starts-with check: the first recap string must begin with the
    // jump-log header for jump 1.
    EXPECT_EQ(world.surroundings.recaps[0][0].rfind("Jump Count: 1\n", 0), 0u);
    EXPECT_FLOAT_EQ(sector.missionDelay, 2.0f);
}

// The expected bounds follow 45-unit cells, with left at 45·x and top at 45·y + 25. For (3,2) that
// gives left 135, top 115, right 180, bottom 160. The planet sits 4 units in from the corner, at
// (139,119).
TEST_F(SectorGenerationTest, TileGeometryAndPlanetDressing)
{
    sector.generate(1, true);
    const Tile& cell = sector.tiles[static_cast<std::size_t>(SectorGeometry::tileIndex(3, 2))];
    EXPECT_EQ(cell.gridPosition, sf::Vector2i(3, 2));
    EXPECT_FLOAT_EQ(cell.bounds.left, 135);
    EXPECT_FLOAT_EQ(cell.bounds.top, 115);
    EXPECT_FLOAT_EQ(cell.bounds.right, 180);
    EXPECT_FLOAT_EQ(cell.bounds.bottom, 160);

    struct Dressing {
        const char* image;
        sf::Vector2f origin;
    };
    // Each planet image has its own drawing origin; any other image, such as planet_a.png, uses
    // (0,0).
    const Dressing dressings[] = {{"barren_moon.png", {6, 0}},
                                  {"spacestation.png", {8, 0}},
                                  {"spacestation_2.png", {0, -8}},
                                  {"planet_a.png", {0, 0}}};
    for (const Dressing& d : dressings) {
        Tile tile(3, 2);
        Mission mission = makeMission("m.json", "Somewhere", 0, d.image);
        tile.placeMission(mission);
        EXPECT_EQ(tile.textureName, d.image);
        EXPECT_EQ(tile.name, "Somewhere");
        EXPECT_TRUE(tile.isMission);
        EXPECT_EQ(tile.planetOrigin(), d.origin) << d.image;
        EXPECT_EQ(tile.planetPosition(), sf::Vector2f(139, 119));
    }
}

} // namespace
