// The opening sequence's field and ship without a display: the same tiles in every run, the
// ship's drift from the upper left and its return to the start on a reset, the distance the
// drift adds like any ship's.
#include "screens/intro/Intro.h"
#include "support/VoyageFakes.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(OpeningField, TheSameTilesInEveryRun)
{
    const std::vector<int> picks{6, 3, 12, 14, 10, 7, 12, 4, 6, 9, 2, 6, 10, 10, 7};
    EXPECT_EQ(Intro(nullptr).getTilePicks(), picks);
    EXPECT_EQ(Intro(nullptr).getTilePicks(), picks);
}

TEST(OpeningShip, DriftsTowardTheLowerRightAndStartsOverOnAReset)
{
    RecordingShipStatistics statistics;
    Intro intro(&statistics);
    const Ship& ship = intro.getShip();
    EXPECT_EQ(ship.getPosition(), sf::Vector2f(30, 87));
    EXPECT_NEAR(ship.getRotation(), 360.0f - 154.10756f, 1e-3f);
    EXPECT_TRUE(ship.moving);

    for (int step = 0; step < 40; ++step) {
        intro.update(50000);
    }
    // No more than 0.625 units a step (12.5 a second), toward the far corner.
    const sf::Vector2f drifted = ship.getPosition();
    const float distance = std::hypot(drifted.x - 30.0f, drifted.y - 87.0f);
    EXPECT_LE(distance, 40 * 0.625f + 0.01f);
    EXPECT_GE(distance, 20.0f);
    EXPECT_GT(drifted.x, 30.0f);
    EXPECT_GT(drifted.y, 87.0f);
    EXPECT_GT(statistics.distance, 0.0f) << "the drift counts as distance travelled";

    intro.reset();
    EXPECT_EQ(ship.getPosition(), sf::Vector2f(30, 87));
    EXPECT_NEAR(ship.getRotation(), 360.0f - 154.10756f, 1e-3f);
    EXPECT_TRUE(ship.moving);
    EXPECT_EQ(intro.getCrawl().getRevealIndex(), 1);
}
