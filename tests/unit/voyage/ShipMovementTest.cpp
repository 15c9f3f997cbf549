/*
 * Unit tests of the ship's flight on the map: turns toward a target angle, straight steps toward a
 * destination, the snap on arrival, the held turn when the destination is too close, jump pushes
 * and animation frames. All but the first test use ShipFixture, whose ship, statistics and
 * surroundings record what each step does; the first checks ShipRules::angleGap alone. Each test
 * sets the ship's fields directly to a known state, advances it and then checks position,
 * rotation, flags and the recorded calls.
 */
#include "support/VoyageFakes.h"

#include "voyage/ShipRules.h"

#include <cmath>

namespace {

using ShipMovement = ShipFixture;

TEST(ShipRules, AngleGapIsTheSmallerAngleInWholeDegrees)
{
    struct Case {
        float a;
        float b;
        int gap;
    };
    for (const Case& c : {Case{0, 180, 180}, Case{359.9f, 0, 1}, Case{10, 350, 20}, Case{350, 10, 20},
                          Case{90.7f, 0, 90}, Case{0, 0, 0}, Case{-540, 0, 180}, Case{NAN, 0, 180}}) {
        EXPECT_EQ(ShipRules::angleGap(c.a, c.b), c.gap) << c.a << " vs " << c.b;
    }
}

// Each turn starts from rotation 0 with turnTime reset and runs update(50000) until turning
// clears. Both engine speeds must give the same step count, so a turn's length depends only on its
// width, and the ship must end exactly on the target rotation.
TEST_F(ShipMovement, TurnsEndInTheStepTheirWidthGives)
{
    struct Case {
        float target;
        int lastStep;
    };
    for (const Case& c : {Case{180, 23}, Case{90, 15}, Case{45, 11}, Case{30, 8}}) {
        for (float speed : {0.05f, 0.1f}) {
            auto turned = playerShip();
            turned->engineSpeed = speed;
            turned->setPosition({300, 150});
            turned->rotateShip(0);
            turned->turning = true;
            turned->targetAngle = c.target;
            turned->turnTime = 0;
            int step = 0;
            // The cap of 100 stops a turn that never ends; such a turn would report 100.
            while (turned->turning && step < 100) {
                turned->update(50000);
                ++step;
            }
            EXPECT_EQ(step, c.lastStep) << "turn of " << c.target << " at speed " << speed;
            EXPECT_FLOAT_EQ(turned->getRotation(), c.target);
        }
    }
}

TEST_F(ShipMovement, StraightStepsCoverHalfTheEngineSpeedPerMillisecond)
{
    struct Case {
        float speedFactor;
        float perStep;
    };
    for (const Case& c : {Case{1.0f, 1.25f}, Case{0.5f, 0.625f}}) {
        ship.setPosition({100, 100});
        ship.speedFactor = c.speedFactor;
        ship.moveShip({200, 100});
        steps(4);
        EXPECT_NEAR(ship.position.x, 100 + 4 * c.perStep, 1e-4);
        EXPECT_FLOAT_EQ(ship.position.y, 100);
        EXPECT_FLOAT_EQ(ship.getPosition().x, std::trunc(ship.position.x)) << "the sprite shows whole units";
    }
    // Distance is recorded in units of 400: the two runs covered 5 and 2.5 units, and 7.5 / 400 =
    // 0.01875.
    EXPECT_NEAR(statistics.distance, (4 * 1.25f + 4 * 0.625f) / 400.0f, 1e-6);
}

// From 2 units away one step lands exactly on the destination, but from 3 away the ship takes a
// normal 1.25 step to 98.25, so the snap threshold lies between 2 and 3.
TEST_F(ShipMovement, SnapsOntoTheDestinationOnlyBelowATruncatedSumOfThree)
{
    ship.setPosition({98, 100});
    ship.moveShip({100, 100});
    steps(1);
    EXPECT_EQ(ship.position, sf::Vector2f(100, 100));

    ship.setPosition({97, 100});
    ship.moveShip({100, 100});
    steps(1);
    EXPECT_FLOAT_EQ(ship.position.x, 98.25f);
    steps(5);
    EXPECT_EQ(ship.position, sf::Vector2f(100, 100));
    EXPECT_FALSE(ship.moving) << "arrival stops the ship";
}

TEST_F(ShipMovement, EmptyTanksStopStraightLegsButNotTurns)
{
    ship.fuel = 0;
    ship.setPosition({100, 100});
    ship.moveShip({200, 100});
    steps(1);
    EXPECT_FALSE(ship.moving);
    EXPECT_EQ(ship.position, sf::Vector2f(100, 100));

    // A turn toward 180 while the ship points the other way makes it move even with fuel at 0.
    ship.rotateShip(0);
    ship.moveShip({200, 100});
    ship.turning = true;
    ship.targetAngle = 180;
    steps(1);
    EXPECT_NE(ship.position, sf::Vector2f(100, 100)) << "a turning ship keeps flying without fuel";
}

TEST_F(ShipMovement, ATurnIsHeldWhileTheDestinationLiesInsideTheTurningRoom)
{
    // Flying east (rotation 180) with the destination 10 units behind.
    ship.setPosition({300, 150});
    ship.rotateShip(180);
    ship.moveShip({290, 150});
    ship.turning = true;
    ship.turnHeld = ship.turnHoldUsed = false;
    ship.turnTime = 0;
    steps(1);
    EXPECT_TRUE(ship.turnHeld);
    EXPECT_FLOAT_EQ(ship.getRotation(), 180);
    // While the turn is held, the rotation stays at 180 and the ship flies on away from the
    // destination, so the distance grows each step until the hold ends.
    double distanceAtRelease = 0;
    for (int step = 0; step < 100 && ship.turnHeld; ++step) {
        distanceAtRelease = ship.getDistanceToDest();
        steps(1);
    }
    EXPECT_FALSE(ship.turnHeld);
    EXPECT_TRUE(ship.turnHoldUsed);
    // Released at the first step that starts 4r (about 22.9 units) or more away.
    EXPECT_GE(distanceAtRelease, 22.9);
    // The distance is sampled before the step that releases the hold, so it can pass the threshold
    // by at most one 1.25 step.
    EXPECT_LT(distanceAtRelease, 22.9 + 1.25);
}

TEST_F(ShipMovement, SetPositionStopsAndEndsTheTurnButKeepsTheDestination)
{
    ship.moveShip({200, 100});
    ship.turning = ship.turnHeld = ship.turnHoldUsed = true;
    ship.setPosition({10.5f, 20.25f});
    EXPECT_FALSE(ship.moving || ship.turning || ship.turnHeld || ship.turnHoldUsed);
    EXPECT_EQ(ship.getPosition(), sf::Vector2f(10.5f, 20.25f));
    EXPECT_EQ(ship.destination, sf::Vector2f(200, 100));
    EXPECT_EQ(ship.destinationMarker.getPosition(), sf::Vector2f(200, 100));
    EXPECT_EQ(ship.shownTexture, ship.idleTexture);
}

TEST_F(ShipMovement, AJumpPushesOnlyThePictureEverFaster)
{
    ship.setPosition({300, 150});
    ship.rotateShip(180); // heading 0 degrees: along +x
    ship.jumping = true;
    ship.jumpSpeed = ship.jumpStartSpeed;
    const int fuel = ship.fuel;
    const int food = ship.food;
    float expected = 300;
    // The pushes double each step and go along the heading, so after four steps the sprite sits
    // 0.01875 to the right while the logical position stays at (300, 150).
    for (float push : {0.00125f, 0.0025f, 0.005f, 0.01f}) {
        ship.fixedUpdate();
        expected += push;
        EXPECT_NEAR(ship.getPosition().x, expected, 1e-4);
    }
    EXPECT_EQ(ship.position, sf::Vector2f(300, 150));
    EXPECT_EQ(ship.fuel, fuel);
    EXPECT_EQ(ship.food, food);
    EXPECT_EQ(statistics.clockRaises, 4);
    EXPECT_EQ(surroundings.jumpStarts, 1) << "the jump loop starts once and keeps playing";
}

TEST_F(ShipMovement, FramesAdvanceEveryTwoStepsUnderWayAndEveryFiveAtRest)
{
    ship.setPosition({100, 100});
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        steps(1);
        shown.push_back(ship.shownTexture);
    }
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              std::vector<std::string>(4, "mapscreen/ship_idle0.png"));
    EXPECT_EQ(shown.back(), "mapscreen/ship_idle1.png");

    // Zeroing frameTimer drops the count left over from the idle frames, so the moving frames are
    // checked from a known start.
    ship.frameTimer = 0;
    ship.moveShip({300, 100});
    steps(1);
    EXPECT_EQ(ship.shownTexture, "mapscreen/ship_moving1.png");
    steps(1);
    EXPECT_EQ(ship.shownTexture, "mapscreen/ship_moving2.png");
}

} // namespace
