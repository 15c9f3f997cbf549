#include "support/SectorWorld.h"
#include "support/VoyageFakes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The sector map driving the real ship: generation places it, a flight reaches a planet, the
// map's step lifts the fog on the way and hands the planet's mission over on arrival.
class SectorWithShipTest : public ::testing::Test {
protected:
    SectorWithShipTest()
    {
        ship.setStatistics(&statistics);
        ship.setSurroundings(&shipSurroundings);
        world.campaign.sideMissions.clear();
        world.campaign.allSideMissions.clear();
    }

    // What a click on the map does to the ship (a turn toward the point, then the flight).
    void sendShipTo(sf::Vector2f target)
    {
        const sf::Vector2f at = ship.getPosition();
        const auto a = static_cast<float>(std::atan2(static_cast<double>(at.y - target.y), static_cast<double>(at.x - target.x)));
        ship.turning = true;
        ship.turnHeld = false;
        ship.turnHoldUsed = false;
        ship.targetAngle = static_cast<float>(std::fmod(static_cast<double>(a * 57.32484f), 360.0));
        ship.turnTime = 0;
        ship.moveShip(target);
    }

    // Fixed steps until the map asks for the deployment screen; answers how many it took.
    int stepUntilDeploy(int limit)
    {
        for (int step = 1; step <= limit; ++step) {
            world.clock.advanceMilliseconds(50);
            sector.update(50000);
            if (sector.deployRequested) return step;
            ship.fixedUpdate();
        }
        return -1;
    }

    // Before the world, so that they outlive the ship that points at them.
    RecordingShipStatistics statistics;
    FakeShipSurroundings shipSurroundings;
    SectorWorld world;
    Ship& ship = world.ship;
    Sector& sector = world.sector;
};

TEST_F(SectorWithShipTest, ShipFliesToAPlanetAndItsMissionIsHandedOver)
{
    const std::uint32_t jumpsBefore = ship.jumpCount;
    ship.setPosition({20, 300});
    sector.generate(123456789, false); // one planet, on cell (1, 4), with the first story mission
    EXPECT_EQ(ship.getPosition(), sf::Vector2f(315, 160));
    EXPECT_EQ(ship.jumpCount, jumpsBefore + 1) << "one more than before the sector";
    const Tile& planet = sector.tiles[static_cast<std::size_t>(SectorGeometry::tileIndex(1, 4))];
    ASSERT_TRUE(planet.isMission);
    EXPECT_FALSE(planet.shouldDrawNameText);

    sendShipTo({67, 227});
    const int steps = stepUntilDeploy(1000);
    ASSERT_GT(steps, 0) << "the planet's mission never triggered";
    ASSERT_EQ(world.surroundings.handOvers.size(), 1u);
    EXPECT_EQ(world.surroundings.handOvers[0].mission->loadedFilename, "missions/json/story1.json");
    EXPECT_EQ(world.surroundings.handOvers[0].imageKey, planet.textureName);
    EXPECT_TRUE(planet.bounds.contains(ship.getPosition().x, ship.getPosition().y));
    EXPECT_FALSE(ship.moving) << "the ship stops at the planet";
    EXPECT_TRUE(planet.shouldDrawNameText) << "the sensors found the planet on the way";
    // About 255 units at 1.25 a step, plus the turn.
    EXPECT_GT(steps, 150);
    EXPECT_LT(steps, 260);

    // The fog lifted along the course and nowhere near the far corner.
    const sf::VertexArray& fog = sector.fog.vertices();
    EXPECT_EQ(fog[FogOfWar::firstVertexOf(4, 3, 0, 0)].color, FogOfWar::clearColor);
    EXPECT_EQ(fog[FogOfWar::firstVertexOf(14, 0, 0, 0)].color, FogOfWar::fogColor);
}

TEST_F(SectorWithShipTest, AsteroidFieldHalvesTheShipsSpeed)
{
    sector.generate(13, false); // fields on columns 8 to 11
    const Tile& field = sector.tiles[static_cast<std::size_t>(SectorGeometry::tileIndex(10, 2))];
    ASSERT_EQ(field.tileSpeed, 1);
    ship.setPosition({470, 140});
    world.clock.advanceMilliseconds(50);
    sector.update(50000);
    EXPECT_FLOAT_EQ(ship.getEngineSpeed(), 0.025f);
    ship.setPosition({300, 300});
    sector.update(50000);
    EXPECT_FLOAT_EQ(ship.getEngineSpeed(), 0.05f);
}

} // namespace
