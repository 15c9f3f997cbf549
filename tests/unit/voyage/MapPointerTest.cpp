/*
 * Checks MapPointer's pointer-driven ship control: the heading toward a clicked point, whether a
 * point lies over the ship, a move order and a stop order on a fixture ship, and which sector cell
 * the pointer hovers.
 */
#include "voyage/MapPointer.h"

#include "support/SectorWorld.h"
#include "support/VoyageFakes.h"

#include <gtest/gtest.h>

namespace {

TEST(MapPointerTest, HeadingUsesTheShipsOwnDegreeFactor)
{
    struct Case {
        sf::Vector2f target;
        float heading;
    };
    const sf::Vector2f ship(300, 200);
    // The expected values sit a little off whole right angles (down reads -90.045654, right
    // 180.09131, left 0), so any change to how the heading becomes degrees shows up here.
    const Case cases[] = {{{300, 260}, -90.045654f}, {{300, 140}, 90.045654f}, {{360, 200}, 180.09131f}, {{240, 200}, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MapPointer::headingTowards(ship, c.target), c.heading) << c.target.x << ", " << c.target.y;
    }
}

TEST(MapPointerTest, OverTheShipComparesWholeUnits)
{
    struct Case {
        sf::Vector2f point;
        bool over;
    };
    const sf::Vector2f ship(300, 200);
    const sf::Vector2f size(45, 40);
    // The expectations fit an offset cut to whole units and kept below half the size. 22.9 cuts to
    // 22, which is under 22.5, while 23 is not. 19.9 is under 20, while 20 is not.
    const Case cases[] = {{{322.9f, 200}, true},  {{277.1f, 200}, true},  {{323, 200}, false},
                          {{300, 219.9f}, true},  {{300, 220}, false},     {{322.9f, 219.9f}, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(MapPointer::isOverShip(ship, size, c.point), c.over) << c.point.x << ", " << c.point.y;
    }
}

class MapPointerShipTest : public ShipFixture {};

TEST_F(MapPointerShipTest, MoveOrderTurnsAndFliesAndAClickOnTheShipStopsIt)
{
    ship.setPosition({300, 200});
    // Both hold flags start raised, to show that a move order clears them.
    ship.turnHeld = true;
    ship.turnHoldUsed = true;
    MapPointer::sendShip(ship, {300, 260});
    EXPECT_TRUE(ship.turning);
    EXPECT_FALSE(ship.turnHeld);
    EXPECT_FALSE(ship.turnHoldUsed);
    EXPECT_FLOAT_EQ(ship.targetAngle, -90.045654f);
    EXPECT_EQ(ship.destination, sf::Vector2f(300, 260));
    EXPECT_TRUE(ship.moving);
    steps(10);

    const sf::Vector2f stoppedAt = ship.getPosition();
    MapPointer::stopShip(ship);
    EXPECT_FALSE(ship.moving);
    EXPECT_FALSE(ship.turning);
    EXPECT_EQ(ship.getPosition(), stoppedAt);
    // The marker is parked at (-50, -50) rather than left at the old destination.
    EXPECT_EQ(ship.destinationMarker.getPosition(), sf::Vector2f(-50, -50));
}

TEST(SectorHoverTest, OnlyTheCellUnderThePointerIsHovered)
{
    SectorWorld world;
    world.sector.generate(1, true);
    world.sector.onMouseMoved(45, 115.5f); // on the left edge of column 1: column 0's cell
    for (const Tile& tile : world.sector.tiles) {
        EXPECT_EQ(tile.hover, tile.gridPosition == sf::Vector2i(0, 2)) << tile.gridPosition.x << "," << tile.gridPosition.y;
    }
    world.sector.onMouseMoved(10, 10); // above the grid
    for (const Tile& tile : world.sector.tiles) EXPECT_FALSE(tile.hover);
}

} // namespace
