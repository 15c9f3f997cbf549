/*
 * Drives a sector's generation with chosen seeds and checks where its asteroid field falls. The
 * `fieldCells` helper collects the grid positions of slowing tiles (tileSpeed 1), or of every tile
 * that is slowing or has a background picture. The tests pin the field to the seed modulo 13 and
 * check picture indices against their ranges. They also check that setting both picture counts to
 * zero changes neither the layout nor the random generator's next draw.
 */
#include "support/SectorWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Cells = std::set<std::pair<int, int>>;

// A std::set removes duplicate positions and orders them, so two layouts compare directly.
Cells fieldCells(const Sector& sector, bool slowingOnly)
{
    Cells cells;
    for (const Tile& tile : sector.tiles) {
        const bool inField = tile.tileSpeed == 1 || tile.asteroidBgPicture != Tile::noPicture;
        if (slowingOnly ? tile.tileSpeed == 1 : inField) cells.emplace(tile.gridPosition.x, tile.gridPosition.y);
    }
    return cells;
}

class AsteroidFieldTest : public ::testing::Test {
protected:
    SectorWorld world;
    Sector& sector = world.sector;
};

TEST_F(AsteroidFieldTest, SeedDivisibleByThirteenGivesTheEighteenKnownCells)
{
    const Cells expected = {{8, 0},  {8, 1},  {9, 0},  {9, 1},  {9, 2},  {9, 3},  {9, 6},  {10, 0}, {10, 1},
                            {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6}, {11, 0}, {11, 1}, {11, 4}, {11, 5}};
    // The last seed is the largest multiple of 13 that fits in 32 bits. It is computed as the
    // maximum minus its remainder mod 13.
    for (std::uint32_t seed : {0u, 13u, 1300u, 4294967295u - 4294967295u % 13u}) {
        sector.generate(seed, false);
        EXPECT_EQ(fieldCells(sector, true), expected) << seed;
    }
}

// Seed 7 gives 30 pictured or slowing cells, of which 28 slow. Cells (0, 2) and (0, 3) are shown
// but do not slow.
TEST_F(AsteroidFieldTest, RemainderSevenGivesThirtyCellsOfWhichTwoDoNotSlow)
{
    sector.generate(7, false);
    const Cells shown = fieldCells(sector, false);
    const Cells slowing = fieldCells(sector, true);
    EXPECT_EQ(shown.size(), 30u);
    EXPECT_EQ(slowing.size(), 28u);
    EXPECT_TRUE(shown.count({0, 2}) && shown.count({0, 3}));
    EXPECT_FALSE(slowing.count({0, 2}) || slowing.count({0, 3}));

    sector.generate(7 + 13 * 1000, false);
    EXPECT_EQ(fieldCells(sector, true), slowing) << "the layout depends only on the seed modulo 13";
}

// Across 200 seeds, slowing tiles have background pictures 0 to 2 and foreground pictures 0 or 1.
// Mission tiles have no foreground picture, and the count guards against the test passing with no
// such tile.
TEST_F(AsteroidFieldTest, PlanetCellsInAFieldHaveNoForegroundAndPicturesStayInRange)
{
    int planetsInFields = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        sector.generate(seed, false);
        for (const Tile& tile : sector.tiles) {
            if (tile.tileSpeed != 1) continue;
            EXPECT_GE(tile.asteroidBgPicture, 0);
            EXPECT_LT(tile.asteroidBgPicture, 3);
            if (tile.isMission) {
                ++planetsInFields;
                EXPECT_EQ(tile.asteroidFgPicture, Tile::noPicture);
            } else {
                EXPECT_GE(tile.asteroidFgPicture, 0);
                EXPECT_LT(tile.asteroidFgPicture, 2);
            }
        }
    }
    EXPECT_GT(planetsInFields, 0) << "some seed must put a planet in a field for this test to mean anything";
}

TEST_F(AsteroidFieldTest, WithoutPicturesTheFieldsAndTheRestOfTheSectorStayThoseOfTheSeed)
{
    sector.generate(7, false);
    const auto planets = world.planetCells();
    const Cells slowing = fieldCells(sector, true);
    // Taking the next draw captures the generator's state after generation. The bare sector must
    // then yield the same value.
    const std::uint32_t nextDraw = sector.rng();

    SectorWorld bare;
    bare.sector.setAsteroidPictureCounts(0, 0);
    bare.sector.generate(7, false);
    EXPECT_EQ(bare.planetCells(), planets);
    EXPECT_EQ(fieldCells(bare.sector, true), slowing);
    for (const Tile& tile : bare.sector.tiles) {
        EXPECT_EQ(tile.asteroidBgPicture, Tile::noPicture);
        EXPECT_EQ(tile.asteroidFgPicture, Tile::noPicture);
    }
    EXPECT_EQ(bare.sector.rng(), nextDraw);
}

} // namespace
