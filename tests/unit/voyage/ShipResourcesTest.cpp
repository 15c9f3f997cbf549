/*
 * Unit tests of the ship's consumables and figures: fuel burns and encounter rolls while moving,
 * meals and starvation, thruster sounds, clamped adjustments with their upgrade log, and the reset
 * for a new game. Tests place the ship just before an event by setting fuelCounter, foodCounter or
 * randomCounter directly, and ScriptedLegacyRand fixes the rand() results the ship draws. Results
 * are read back from the fixture's recorded statistics and surroundings.
 */
#include "support/VoyageFakes.h"

#include "voyage/ShipRules.h"

#include <climits>

namespace {

using ShipResources = ShipFixture;

// Burns at steps 100, 199 and 298 are what a counter gives that starts at 1, fires at 100 and
// restarts at 1. The encounter roll rides on the same burn.
TEST_F(ShipResources, FuelBurnsAtTheHundredthMovingStepThenEveryNinetyNine)
{
    // A scripted 7 rolls 7 % 8 + 3 = 10, which the counter, counted once per burn, does not beat
    // within three burns.
    ScriptedLegacyRand neverAnEncounter({7});
    ship.moveShip({600, 300});
    const int fuel = ship.fuel;
    std::vector<int> burntAt;
    for (int step = 1; step <= 300; ++step) {
        ship.fixedUpdate();
        // Fuel is compared with its start minus the burns found so far, so each step that takes
        // one more unit is recorded once.
        if (ship.fuel != fuel - static_cast<int>(burntAt.size())) {
            burntAt.push_back(step);
        }
    }
    EXPECT_EQ(burntAt, (std::vector<int>{100, 199, 298}));
    EXPECT_EQ(statistics.fuelUsed, 3);
    EXPECT_FALSE(ship.randomEventDue);
}

TEST_F(ShipResources, EncountersFallDueWhenTheCounterBeatsTheRoll)
{
    // The roll is rand() % 8 + 3: a counter of 4 beats a roll of 3 only.
    ScriptedLegacyRand rolls({1, 0, 0});
    ship.moveShip({600, 300});
    // Setting fuelCounter to 100 before each call makes that fixedUpdate reach the burn, and with
    // it the encounter roll.
    ship.fuelCounter = 100;
    ship.randomCounter = 4;
    ship.fixedUpdate();
    EXPECT_FALSE(ship.randomEventDue) << "4 does not beat 1 % 8 + 3 = 4";
    EXPECT_EQ(ship.randomCounter, 5);
    ship.fuelCounter = 100;
    ship.fixedUpdate();
    EXPECT_TRUE(ship.randomEventDue) << "5 beats 0 % 8 + 3 = 3";
    EXPECT_EQ(ship.randomCounter, 2) << "reset to 1, then counted";
}

TEST_F(ShipResources, MealsComeAtStepFourHundredThenEveryThreeHundredNinetyNine)
{
    surroundings.crew = 2;
    std::vector<int> mealsAt;
    // The ship never moves here; without the food cheat the meal counter runs at rest as well.
    for (int step = 1; step <= 800; ++step) {
        const std::size_t before = statistics.foodReports.size();
        ship.fixedUpdate();
        if (statistics.foodReports.size() != before) {
            mealsAt.push_back(step);
        }
    }
    EXPECT_EQ(mealsAt, (std::vector<int>{400, 799}));
    EXPECT_EQ(ship.food, 6);
}

TEST_F(ShipResources, AShortMealFeedsWhomItCanThenTheDaysWithoutFoodCount)
{
    surroundings.crew = 5;
    ship.food = 3;
    ship.foodCounter = 400;
    ship.fixedUpdate();
    EXPECT_EQ(ship.food, 0);
    EXPECT_EQ(statistics.foodReports, (std::vector<int>{3}));
    // A short meal feeds three of five and does not start the count; -1 means no day without food
    // yet.
    EXPECT_EQ(ship.daysWithoutFood, -1);
    EXPECT_FALSE(ship.starving);

    std::vector<int> starvingDays;
    for (int meal = 0; meal <= 100; ++meal) {
        ship.foodCounter = 400;
        ship.fixedUpdate();
        EXPECT_EQ(ship.daysWithoutFood, meal);
        if (ship.starving) {
            starvingDays.push_back(ship.daysWithoutFood);
        }
    }
    // Starvation strikes on days 0, 5, 10, 20 and 40, each twice the one before, and then on every
    // day from 80 on.
    std::vector<int> expected{0, 5, 10, 20, 40};
    for (int day = 80; day <= 100; ++day) {
        expected.push_back(day);
    }
    EXPECT_EQ(starvingDays, expected);
    // Each of the 101 empty meals lowers food by one, whatever the crew's size, so food ends at
    // -101.
    EXPECT_EQ(ship.food, -101);
}

TEST_F(ShipResources, OnlyEatingWhenMovingFreezesTheMealCounterOfAStoppedShip)
{
    surroundings.foodCheat = true;
    // 400 is the count that makes the next counted step a meal, so a single moving step after a
    // frozen stop proves the count resumes.
    ship.foodCounter = 400;
    fixedSteps(1000);
    EXPECT_EQ(ship.foodCounter, 400);
    EXPECT_TRUE(statistics.foodReports.empty());
    ship.moveShip({600, 300});
    fixedSteps(1);
    EXPECT_EQ(statistics.foodReports.size(), 1u);
}

TEST_F(ShipResources, ThrustersPlayWhileMovingAndStopWhenTheShipStops)
{
    ship.moveShip({600, 300});
    // Three moving steps start the thrusters only once; after setPosition stops the ship, the next
    // steps stop them once.
    fixedSteps(3);
    EXPECT_EQ(surroundings.thrusterStarts, 1);
    ship.setPosition({100, 100});
    fixedSteps(2);
    EXPECT_EQ(surroundings.thrusterStops, 1);
}

TEST_F(ShipResources, AdjustFoodClearsADebtOnlyWhenFoodArrives)
{
    struct Case {
        int food;
        int days;
        int delta;
        int foodAfter;
        int daysAfter;
    };
    // A positive delta on negative food drops the debt: -3 plus 5 gives 5, not 2, and
    // daysWithoutFood goes back to -1. A loss or a zero delta just adds and keeps the day count.
    for (const Case& c : {Case{-3, 4, 5, 5, -1}, Case{-3, 4, -2, -5, 4}, Case{-3, 4, 0, -3, 4}, Case{2, -1, 3, 5, -1}}) {
        ship.food = c.food;
        ship.daysWithoutFood = c.days;
        ship.adjustFood(c.delta);
        EXPECT_EQ(ship.food, c.foodAfter) << c.food << " + " << c.delta;
        EXPECT_EQ(ship.daysWithoutFood, c.daysAfter) << c.food << " + " << c.delta;
    }
}

TEST_F(ShipResources, FiguresFromScriptsHoldAtTheEndsOfTheirRange)
{
    // Adjustments saturate instead of overflowing: adding INT_MAX twice holds health at INT_MAX,
    // and INT_MIN twice holds shields at INT_MIN.
    ship.adjustHealth(INT_MAX);
    ship.adjustHealth(INT_MAX);
    EXPECT_EQ(ship.health, INT_MAX);
    ship.adjustShields(INT_MIN);
    ship.adjustShields(INT_MIN);
    EXPECT_EQ(ship.shields, INT_MIN);
    ship.adjustFuel(-5);
    EXPECT_EQ(ship.fuel, 5);
}

TEST_F(ShipResources, EngineAndSensorAdjustmentsAreClampedAndLoggedWithTheirReason)
{
    struct Case {
        bool engine;
        float start;
        float delta;
        std::string reason;
        std::string mission;
        float after;
        std::string line; // empty: nothing logged
    };
    // Engine speed is held between 0.0015 and 0.1 and sensors between 2 and 7. A clamped change is
    // still logged by the sign of its delta, as 0.1 + 0.5 staying at 0.1 shows. An empty reason or
    // a zero delta logs nothing, and a mission named "null" is left out of the line just like an
    // empty one.
    const std::vector<Case> cases{
        {true, 0.1f, 0.5f, "r", "", 0.1f, "Engine upgrade - Jump 2: r"},
        {true, 0.05f, 1.0f, "x", "", 0.1f, "Engine upgrade - Jump 2: x"},
        {true, 0.05f, -1.0f, "x", "", 0.0015f, "Engine downgrade - Jump 2: x"},
        {true, 0.05f, 0.01f, "", "", 0.06f, ""},
        {false, 4.0f, -1.0f, "r", "", 3.0f, "Sensor downgrade - Jump 2: r"},
        {false, 4.0f, -1.0f, "r", "M", 3.0f, "Sensor downgrade - Jump 2, M: r"},
        {false, 4.0f, -1.0f, "r", "null", 3.0f, "Sensor downgrade - Jump 2: r"},
        {false, 4.0f, 9.0f, "r", "", 7.0f, "Sensor upgrade - Jump 2: r"},
        {false, 4.0f, -9.0f, "r", "", 2.0f, "Sensor downgrade - Jump 2: r"},
        {false, 4.0f, 0.0f, "x", "", 4.0f, ""},
    };
    ship.jumpCount = 2;
    for (const Case& c : cases) {
        ship.upgradeLog.clear();
        ship.unseenUpgrades = false;
        surroundings.missionName = c.mission;
        if (c.engine) {
            ship.engineSpeed = c.start;
            ship.adjustEngineSpeed(c.delta, c.reason);
            EXPECT_FLOAT_EQ(ship.engineSpeed, c.after);
        } else {
            ship.sensors = c.start;
            ship.adjustSensors(c.delta, c.reason);
            EXPECT_FLOAT_EQ(ship.sensors, c.after);
        }
        const std::vector<std::string> expected = c.line.empty() ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{c.line};
        EXPECT_EQ(ship.upgradeLog, expected);
        EXPECT_EQ(ship.unseenUpgrades, !c.line.empty());
    }
}

TEST_F(ShipResources, ANewGameStartsFromTheConstructionValues)
{
    struct Case {
        int seats;
        int food;
        int fuel;
        float sensors;
    };
    for (const Case& c : {Case{4, 10, 20, 2.0f}, Case{6, 30, 30, 3.0f}, Case{8, 40, 40, 4.0f}}) {
        // A lost run: broken hull, no shields, starving, mid-turn and mid-jump.
        ship.health = -20;
        ship.shields = 3;
        ship.daysWithoutFood = 12;
        ship.starving = ship.randomEventDue = true;
        ship.fuelCounter = ship.foodCounter = ship.randomCounter = 77;
        ship.jumpDays = 3.5f;
        ship.speedFactor = 0.5f;
        ship.turning = ship.jumping = ship.turnHeld = true;
        ship.jumpCount = 9;
        ship.upgradeLog = {"Engine upgrade - Jump 3: x"};
        ship.unseenUpgrades = true;

        // Every field the lost run touched returns to its start value. Only food, fuel and sensors
        // depend on the seat count, and the base sensors follow the sensors.
        ship.beginNewGame(c.seats);

        EXPECT_EQ(ship.health, 100);
        EXPECT_EQ(ship.shields, 100);
        EXPECT_EQ(ship.daysWithoutFood, -1);
        EXPECT_FALSE(ship.starving || ship.randomEventDue || ship.turning || ship.jumping || ship.turnHeld);
        EXPECT_EQ(ship.fuelCounter, 1);
        EXPECT_EQ(ship.foodCounter, 1);
        EXPECT_EQ(ship.randomCounter, 1);
        EXPECT_FLOAT_EQ(ship.jumpDays, 0.0f);
        EXPECT_FLOAT_EQ(ship.speedFactor, 1.0f);
        EXPECT_EQ(ship.jumpCount, 0u);
        EXPECT_TRUE(ship.upgradeLog.empty());
        EXPECT_FALSE(ship.unseenUpgrades);
        EXPECT_EQ(ship.food, c.food) << c.seats << " seats";
        EXPECT_EQ(ship.fuel, c.fuel) << c.seats << " seats";
        EXPECT_FLOAT_EQ(ship.sensors, c.sensors);
        EXPECT_FLOAT_EQ(ship.baseSensors, c.sensors);
        EXPECT_FLOAT_EQ(ship.engineSpeed, 0.05f);
        EXPECT_FLOAT_EQ(ship.baseEngineSpeed, 0.05f);
    }
}

} // namespace
