/*
 * Unit tests of the ship's save section: a full round trip of toJson and fromJson through text,
 * defaults for absent keys, range clamping, the sections that fail to load, repeated loads, and
 * mission markers added from another thread. fromJson answers false on a section it cannot read,
 * and it keeps whatever it applied before the failing key. Markers are recorded under WorldMutex,
 * while their label text waits in MainThreadQueue until it is drained.
 */
#include "support/VoyageFakes.h"

#include "core/MainThreadQueue.h"
#include "core/WorldMutex.h"

#include "support/JsonText.h"

#include <cmath>
#include <limits>
#include <thread>

namespace {

using ShipSaveSection = ShipFixture;

TEST_F(ShipSaveSection, EveryMemberComesBackFromItsKey)
{
    ship.setPosition({123.25f, 87.5f});
    ship.rotateShip(-160.712f);
    ship.health = 80;
    ship.shields = 95;
    ship.food = -2;
    ship.fuel = 7;
    ship.engineSpeed = 0.07f;
    ship.sensors = 3.5f;
    ship.foodCounter = 123;
    ship.fuelCounter = 45;
    ship.daysWithoutFood = 1;
    ship.jumpCount = 6;
    ship.jumpDays = 2.25f;
    ship.upgradeLog = {"Engine upgrade - Jump 3: a", "Sensor downgrade - Jump 4, M: b"};
    ship.unseenUpgrades = true;
    ship.baseSensors = 3.0f;
    ship.starving = true;
    ship.addMissionMarker("Beacon");
    ship.addMissionMarker("Wreck");

    // Writing to text and parsing it back tests the saved form itself, not only the Json::Value
    // held in memory.
    const Json::Value section = parseJsonText(Json::FastWriter().write(ship.toJson()));
    auto loaded = playerShip();
    ASSERT_TRUE(loaded->fromJson(section));

    EXPECT_EQ(loaded->position, sf::Vector2f(123.25f, 87.5f));
    // -160.712 comes back as 199.288, the same heading wrapped into 0 to 360.
    EXPECT_NEAR(loaded->getRotation(), 199.288f, 1e-3);
    EXPECT_EQ(loaded->health, 80);
    EXPECT_EQ(loaded->shields, 95);
    EXPECT_EQ(loaded->food, -2);
    EXPECT_EQ(loaded->fuel, 7);
    EXPECT_FLOAT_EQ(loaded->engineSpeed, 0.07f);
    EXPECT_FLOAT_EQ(loaded->sensors, 3.5f);
    EXPECT_EQ(loaded->foodCounter, 123);
    EXPECT_EQ(loaded->fuelCounter, 45);
    EXPECT_EQ(loaded->daysWithoutFood, 1);
    EXPECT_EQ(loaded->jumpCount, 6u);
    EXPECT_FLOAT_EQ(loaded->jumpDays, 2.25f);
    EXPECT_EQ(loaded->upgradeLog, ship.upgradeLog);
    EXPECT_TRUE(loaded->unseenUpgrades);
    EXPECT_TRUE(loaded->starving) << "kept, although day 1 is no starvation day";
    EXPECT_TRUE(loaded->baseValuesRead);
    EXPECT_FLOAT_EQ(loaded->baseSensors, 3.0f);
    EXPECT_FLOAT_EQ(loaded->baseEngineSpeed, 0.05f);
    ASSERT_EQ(loaded->missionMarkers.size(), 2u);
    EXPECT_EQ(loaded->missionMarkers[1].name, "Wreck");
    // A marker is placed 12 units up and to the left of the ship: 123.25 - 12 = 111.25 and 87.5 -
    // 12 = 75.5.
    EXPECT_EQ(loaded->missionMarkers[1].position, sf::Vector2f(111.25f, 75.5f));
    EXPECT_EQ(loaded->missionMarkers[1].icon.getPosition(), sf::Vector2f(111.25f, 75.5f));
}

TEST_F(ShipSaveSection, EmptyListsLeaveTheirKeysOutAndReadBackEmpty)
{
    // A section without the list keys must clear lists that are already filled, not leave them as
    // they were.
    const Json::Value section = ship.toJson();
    EXPECT_FALSE(section.isMember("UpgradeLog"));
    EXPECT_FALSE(section.isMember("MissionMarkers"));
    ship.upgradeLog = {"stale"};
    ship.addMissionMarker("stale");
    ASSERT_TRUE(ship.fromJson(section));
    EXPECT_TRUE(ship.upgradeLog.empty());
    EXPECT_TRUE(ship.missionMarkers.empty());
}

TEST_F(ShipSaveSection, AbsentKeysReadAsTheirDefaults)
{
    ScriptedLegacyRand rand({13});
    ship.jumpDays = 4.5f;
    ship.unseenUpgrades = true;
    ship.baseEngineSpeed = 0.08f;
    ship.baseSensors = 3.0f;
    ASSERT_TRUE(ship.fromJson(parseJsonText(R"({"Position":[50,60]})")));
    EXPECT_EQ(ship.jumpCount, 3u) << "13 % 5";
    EXPECT_FLOAT_EQ(ship.jumpDays, 4.5f) << "the clock is kept";
    EXPECT_FALSE(ship.unseenUpgrades);
    EXPECT_EQ(ship.health, 0);
    EXPECT_EQ(ship.fuel, 0);
    // A missing speed and missing sensors are clamped up to their minimums, 0.0015 and 2.
    EXPECT_FALSE(ship.baseValuesRead);
    EXPECT_FLOAT_EQ(ship.baseEngineSpeed, 0.05f);
    EXPECT_FLOAT_EQ(ship.baseSensors, 3.0f) << "left for the caller, who knows the crew's size";
    EXPECT_FLOAT_EQ(ship.engineSpeed, 0.0015f) << "an absent speed is held within its range";
    EXPECT_FLOAT_EQ(ship.sensors, 2.0f);
}

TEST_F(ShipSaveSection, WithoutTheStarvingKeyTheMealRuleDecides)
{
    struct Case {
        int days;
        bool starving;
    };
    // These are the same days on which a meal marks the crew starving: 0, 5, 10, 20, 40 and any
    // day from 80 on; -1 never starves.
    for (const Case& c : {Case{0, true}, Case{5, true}, Case{10, true}, Case{20, true}, Case{40, true},
                          Case{80, true}, Case{15, false}, Case{30, false}, Case{45, false}, Case{-1, false}}) {
        Json::Value section = parseJsonText(R"({"Position":[50,60]})");
        section["daysWithoutFood"] = c.days;
        ASSERT_TRUE(ship.fromJson(section));
        EXPECT_EQ(ship.starving, c.starving) << c.days << " days";
    }
}

TEST_F(ShipSaveSection, LoadedValuesAreHeldWithinTheirRanges)
{
    // Counters are held at 1 or more, with fuel's counter at most 100. daysWithoutFood is held at
    // -1 or more and jump days at 0 or more. The base figures get the same ranges as the live
    // ones.
    ASSERT_TRUE(ship.fromJson(parseJsonText(R"({"Position":[50,60],"EngineSpeed":1.0,"Sensor":100,
        "FuelUpdate":2147483647,"FoodUpdate":-5,"daysWithoutFood":-40,"JumpDays":-3,
        "BaseEngineSpeed":0,"BaseSensor":0})")));
    EXPECT_FLOAT_EQ(ship.engineSpeed, 0.1f);
    EXPECT_FLOAT_EQ(ship.sensors, 7.0f);
    EXPECT_EQ(ship.fuelCounter, 100);
    EXPECT_EQ(ship.foodCounter, 1);
    EXPECT_EQ(ship.daysWithoutFood, -1);
    EXPECT_FLOAT_EQ(ship.jumpDays, 0.0f);
    EXPECT_FLOAT_EQ(ship.baseEngineSpeed, 0.0015f);
    EXPECT_FLOAT_EQ(ship.baseSensors, 2.0f);
}

TEST_F(ShipSaveSection, UnreadableSectionsAnswerFalse)
{
    struct Case {
        const char* why;
        Json::Value section;
    };
    // JSON text cannot spell infinity, so the infinite coordinate is put into the already parsed
    // value.
    Json::Value infinite = parseJsonText(R"({"Position":[1,2]})");
    infinite["Position"][0] = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases{
        {"not an object", parseJsonText("[1,2]")},
        {"no position", parseJsonText(R"({"Health":3})")},
        {"position not a pair", parseJsonText(R"({"Position":{"x":1}})")},
        {"position not finite", infinite},
        {"log entry an object", parseJsonText(R"({"Position":[1,2],"UpgradeLog":[{"a":1}]})")},
        {"marker not an object", parseJsonText(R"({"Position":[1,2],"MissionMarkers":[3]})")},
        {"negative jump count", parseJsonText(R"({"Position":[1,2],"JumpCount":-1})")},
        {"health beyond int", parseJsonText(R"({"Position":[1,2],"Health":1e40})")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ship.fromJson(c.section)) << c.why;
    }
}

TEST_F(ShipSaveSection, AHealthGivenAsTextStopsTheLoadAfterPositionAndRotation)
{
    ship.daysWithoutFood = 7;
    ship.starving = false;
    // Keys are applied as they are read and the load stops at the first bad one, so position and
    // rotation are set when the text health fails. Starving is derived later, so day 0 never marks
    // the crew.
    EXPECT_FALSE(ship.fromJson(parseJsonText(R"({"Position":[40,50],"Rotation":90,"Health":"lots","daysWithoutFood":0})")));
    EXPECT_EQ(ship.position, sf::Vector2f(40, 50));
    EXPECT_FLOAT_EQ(ship.getRotation(), 90);
    EXPECT_FALSE(ship.starving) << "not derived after a failed read";
}

TEST_F(ShipSaveSection, LoadingTheSameSaveTwiceKeepsEachLineAndMarkerOnce)
{
    ship.upgradeLog = {"one", "two"};
    ship.addMissionMarker("Beacon");
    const Json::Value section = ship.toJson();
    // A second load replaces the lists rather than appending to them.
    ASSERT_TRUE(ship.fromJson(section));
    ASSERT_TRUE(ship.fromJson(section));
    EXPECT_EQ(ship.upgradeLog, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(ship.missionMarkers.size(), 1u);
}

TEST_F(ShipSaveSection, MarkersAreRecordedUnderTheWorldMutexAndLabelledOnTheMainThread)
{
    WorldMutex world;
    MainThreadQueue mainThread;
    ship.attachThreads(&world, &mainThread);
    ship.setPosition({100, 100});
    // The marker and its icon are made under the lock on the script thread, while the label text
    // is queued for the main thread.
    std::thread script([&] {
        world.lock();
        ship.addMissionMarker("Signal");
        world.unlock();
    });
    script.join();
    ASSERT_EQ(ship.missionMarkers.size(), 1u);
    EXPECT_EQ(ship.missionMarkers[0].icon.getPosition(), sf::Vector2f(88, 88));
    EXPECT_EQ(ship.missionMarkers[0].labelTextId, -1) << "no text is made on the script thread";
    EXPECT_EQ(mainThread.pending(), 1u);

    // The ship is destroyed before the queue drains; drain still reports the one task as run.
    owned.reset();
    EXPECT_EQ(mainThread.drain(), 1u) << "work queued for a ship that is gone does nothing";
}

} // namespace
