/*
 * Tests for Sector::update, one step at a time, on a bare grid where each test places its own
 * planets. The step covers: finding the tile under the ship, deciding when a planet's mission is
 * handed over, the completed marker, asteroid slowing, sensor detection, whether a light jump is
 * available, random, starvation and out-of-fuel events, and fog clearing in plain and shader
 * modes. Hand-overs are recorded in the fixture's RecordingSurroundings. Every case resets
 * deployRequested and the recorded list itself, because the step sets them and leaves them set.
 */
#include "support/LogCapture.h"
#include "support/SectorWorld.h"

#include <gtest/gtest.h>

namespace {

class SectorStepTest : public ::testing::Test {
protected:
    // The campaign lists are emptied, so the only missions are the ones the tests place
    // themselves.
    void SetUp() override
    {
        world.campaign.storyMissions.clear();
        world.campaign.allSideMissions.clear();
        world.campaign.sideMissions.clear();
        world.campaign.eventMissions.clear();
        sector.generate(3, true); // a bare grid; the tests put their own planets on it
        // 2001 ms is just past the two seconds that the delay cases below treat as the threshold
        // for a 2-second delay.
        world.clock.advanceMilliseconds(2001);
    }

    Tile& cell(int x, int y) { return sector.tiles[static_cast<std::size_t>(SectorGeometry::tileIndex(x, y))]; }

    // Places a mission on a cell. The tile then points at the given mission, so changes to the
    // fixture's `planet` made later are still seen through the tile.
    Tile& planetAt(int x, int y, Mission& mission)
    {
        Tile& tile = cell(x, y);
        tile.placeMission(mission);
        return tile;
    }

    SectorWorld world;
    Sector& sector = world.sector;
    Ship& ship = world.ship;
    RecordingSurroundings& surroundings = world.surroundings;
    Mission planet = makeMission("missions/json/side1.json", "Drifting Hulk");
};

TEST_F(SectorStepTest, CellEdgesDecideWhichTileTheShipIsOn)
{
    struct Case {
        sf::Vector2f ship;
        bool onPlanetCell; // the planet is on cell (1, 2): x in (45, 90], y in (115, 160]
    };
    // Each edge is stepped across by 0.01: an edge on the left or top falls outside the cell, one
    // on the right or bottom falls inside.
    const Case cases[] = {
        {{45, 130}, false}, {{45.01f, 130}, true}, {{90, 160}, true},   {{90.01f, 160}, false},
        {{60, 115}, false}, {{60, 115.01f}, true}, {{60, 160.01f}, false},
    };
    planetAt(1, 2, planet);
    for (const Case& c : cases) {
        // Both are cleared because the step sets them and never resets them itself.
        surroundings.handOvers.clear();
        sector.deployRequested = false;
        ship.setPosition(c.ship);
        sector.update(50000);
        EXPECT_EQ(sector.deployRequested, c.onPlanetCell) << c.ship.x << ", " << c.ship.y;
    }
}

TEST_F(SectorStepTest, TriggerWaitsForTheDelayTheJumpAndAFarTurn)
{
    Tile& tile = planetAt(3, 3, planet);
    // With the engine off, the ship cannot move off its cell during the step.
    tile.mission->isCompleted = false;
    // The engine is off, so that the ship stays on the planet and each case's distance holds.
    ship.engineSpeed = 0;

    struct Case {
        const char* what;
        double secondsSinceStart;
        float delay;
        bool jumping;
        bool turning;
        float distanceToDest;
        bool triggers;
    };
    // The rules the cases encode: the time since the clock restarted must strictly exceed the
    // delay, no light jump may be under way, and a turning ship must be within 45 units of its
    // destination.
    const Case cases[] = {
        {"at exactly the delay", 2.0, 2, false, false, 0, false},
        {"just after the delay", 2.001, 2, false, false, 0, true},
        {"after leaving the deployment screen", 5.0, 5, false, false, 0, false},
        {"after leaving, later", 5.01, 5, false, false, 0, true},
        {"during a light jump", 10, 2, true, false, 0, false},
        {"turning toward a far destination", 10, 2, false, true, 45.5f, false},
        {"turning toward a near destination", 10, 2, false, true, 45, true},
        {"far destination but no turn", 10, 2, false, false, 200, true},
    };
    for (const Case& c : cases) {
        sector.missionClock.restart();
        // Seconds are converted to whole microseconds, with +0.5 rounding to the nearest: 2.001 s
        // gives 2001000.
        world.clock.advance(static_cast<std::int64_t>(c.secondsSinceStart * 1e6 + 0.5));
        sector.missionDelay = c.delay;
        sector.jumping = c.jumping;
        ship.setPosition({150, 180});
        // Under way, so that a stop shows: toward the case's destination, or toward one well off
        // the planet when the case has none (at its own spot the ship would have arrived).
        ship.moving = true;
        // With no distance given, the destination is 100 units to the left of the ship. A case
        // distance of 45.5 puts it at x = 104.5.
        ship.destination = {150 - (c.distanceToDest > 0 ? c.distanceToDest : 100.0f), 180};
        ship.turning = c.turning;
        sector.deployRequested = false;
        surroundings.handOvers.clear();
        sector.update(50000);
        EXPECT_EQ(sector.deployRequested, c.triggers) << c.what;
        if (c.triggers) {
            ASSERT_EQ(surroundings.handOvers.size(), 1u) << c.what;
            EXPECT_EQ(surroundings.handOvers[0].mission, tile.mission);
            EXPECT_EQ(surroundings.handOvers[0].imageKey, "planet_a.png");
            EXPECT_FALSE(surroundings.handOvers[0].useShipPicture);
            // A trigger also stops the ship and ends any turn.
            EXPECT_FALSE(ship.moving) << "the ship stops at the planet";
            EXPECT_FALSE(ship.turning) << c.what;
        } else {
            EXPECT_TRUE(ship.moving) << c.what;
        }
    }
}

TEST_F(SectorStepTest, CompletedMissionNeverTriggersAndShowsTheRedMarker)
{
    Tile& tile = planetAt(3, 3, planet);
    // The flag is set after placing the mission, which works because the tile refers to the
    // fixture's `planet`.
    planet.isCompleted = true;
    ship.setPosition({150, 180});
    sector.update(50000);
    EXPECT_FALSE(sector.deployRequested);
    EXPECT_TRUE(Sector::showsCompletedMarker(tile));
}

TEST_F(SectorStepTest, AsteroidCellsHalveTheSpeedAndOffGridKeepsTheLastFactor)
{
    cell(2, 2).tileSpeed = 1;
    cell(3, 2).tileSpeed = 2;
    struct Case {
        sf::Vector2f at;
        float factor;
    };
    // Tracing the cases: (100,130) is cell (2,2) with speed 1, giving 0.5. (10,10) is above the
    // grid, so the factor stays 0.5. (150,130) is cell (3,2) with speed 2, giving 1.0. (635,200)
    // is past the right edge at x = 630, so the previous 0.5 stays.
    const Case cases[] = {{{100, 130}, 0.5f}, {{10, 10}, 0.5f}, {{150, 130}, 1.0f}, {{100, 130}, 0.5f}, {{635, 200}, 0.5f}};
    for (const Case& c : cases) {
        ship.setPosition(c.at);
        sector.update(50000);
        EXPECT_EQ(ship.speedFactor, c.factor) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(SectorStepTest, SensorsDetectAPlanetByAnyOfItsFivePoints)
{
    Tile& tile = planetAt(10, 5, planet); // marker at (454, 254), 16 x 16
    sector.setBaseMarkerSize({16, 16});
    ship.sensors = 2; // detection radius 46
    // The ship is 45.9 units from the marker's top-left corner (454,254), which is inside the
    // radius of 46.
    ship.setPosition({454 - 45.9f, 254});
    sector.update(50000);
    EXPECT_TRUE(tile.shouldDrawNameText) << "the top-left corner is within reach";

    // The same mission object is reused on a second cell, which is enough here because only
    // detection is checked.
    Tile& far = planetAt(5, 5, planet); // marker at (229, 254)
    ship.setPosition({229 - 46.0f, 254});
    sector.update(50000);
    EXPECT_FALSE(far.shouldDrawNameText) << "at exactly the radius nothing is detected";
    // The ship at (290.9, 270) is 45.9 units from the bottom-right corner (245,270).
    ship.setPosition({229 + 16 + 46 - 0.1f, 254 + 16});
    sector.update(50000);
    EXPECT_TRUE(far.shouldDrawNameText) << "the bottom-right corner counts too";
    ship.setPosition({10, 300});
    sector.update(50000);
    EXPECT_TRUE(far.shouldDrawNameText) << "detection is never taken back";
}

TEST_F(SectorStepTest, LightJumpIsAvailableOnlyOutsideTheJumpArea)
{
    struct Case {
        sf::Vector2f at;
        bool jumping;
        bool available;
    };
    // From the cases, a jump is available exactly when x ≥ 595, y ≥ 315, x < 45 or y < 45, and no
    // jump is already under way.
    const Case cases[] = {{{595, 100}, false, true},   {{594.9f, 100}, false, false}, {{300, 315}, false, true},
                          {{300, 314.9f}, false, false}, {{44.9f, 200}, false, true},  {{45, 200}, false, false},
                          {{300, 45}, false, false},   {{300, 44.9f}, false, true},   {{595, 100}, true, false}};
    for (const Case& c : cases) {
        ship.setPosition(c.at);
        sector.jumping = c.jumping;
        sector.update(50000);
        EXPECT_EQ(sector.lightJumpAvailable, c.available) << c.at.x << ", " << c.at.y << " jumping " << c.jumping;
    }
}

TEST_F(SectorStepTest, RandomEncounterComesBeforeStarvation)
{
    ship.setPosition({10, 300});
    ship.randomEventDue = true;
    ship.starving = true;
    // Seeding the campaign's generator to 1 makes r1.json the random mission chosen.
    world.campaign.rng.seed(1);
    sector.update(50000);
    ASSERT_EQ(surroundings.handOvers.size(), 1u);
    EXPECT_EQ(surroundings.handOvers[0].mission->loadedFilename, "missions/random/json/r1.json");
    EXPECT_EQ(surroundings.handOvers[0].imageKey, "mapscreen/planet_a.png");
    EXPECT_TRUE(surroundings.handOvers[0].useShipPicture);
    EXPECT_FALSE(ship.randomEventDue);
    // Only one event is handed over per step: the random encounter goes first and starvation is
    // left pending.
    EXPECT_TRUE(ship.starving) << "starvation waits for the next step";

    sector.update(50000);
    ASSERT_EQ(surroundings.handOvers.size(), 2u);
    EXPECT_EQ(surroundings.handOvers[1].mission->loadedFilename, "missions/events/json/starvation.json");
    EXPECT_EQ(surroundings.handOvers[1].imageKey, "mapscreen/spaceship_big.png");
    EXPECT_FALSE(ship.starving);
}

TEST_F(SectorStepTest, EventMissionsThatCannotBeHadOnlyLog)
{
    struct Case {
        const char* what;
        bool emptyRandomList;
        bool allRandomDone;
        const char* logLine;
        bool shipStops;
    };
    const Case cases[] = {
        {"no random missions", true, false, "No random missions present in assets folder.", false},
        {"every random mission done", false, true,
         "A random mission would have occurred here if there were any available.", true},
    };
    // A fresh world per case, since each one changes the campaign's random list.
    for (const Case& c : cases) {
        SectorWorld fresh;
        fresh.sector.generate(3, true);
        if (c.emptyRandomList) fresh.campaign.randomMissions.clear();
        if (c.allRandomDone) fresh.campaign.randomMissions[0].isCompleted = true;
        fresh.ship.setPosition({10, 300});
        // Under way, so that a stop shows.
        fresh.ship.moving = true;
        fresh.ship.destination = {200, 300};
        fresh.ship.randomEventDue = true;
        LogCapture log;
        fresh.sector.update(50000);
        EXPECT_TRUE(log.contains(c.logLine)) << c.what;
        EXPECT_FALSE(fresh.sector.deployRequested) << c.what;
        EXPECT_FALSE(fresh.ship.randomEventDue) << c.what;
        // Tracing the cases: with no random missions the ship keeps moving; with all of them
        // completed it stops. Either way the due flag is cleared.
        EXPECT_EQ(!fresh.ship.moving, c.shipStops) << c.what;
    }
}

TEST_F(SectorStepTest, OutOfFuelHandsOverEveryStepAndMissingEventFilesHandNothingOver)
{
    ship.setPosition({10, 300});
    ship.fuel = 0;
    // The event is pre-marked completed, to show that the hand-over resets the flag.
    world.campaign.eventsByFile["outofgas.json"].isCompleted = true;
    sector.update(50000);
    ASSERT_EQ(surroundings.handOvers.size(), 1u);
    EXPECT_EQ(surroundings.handOvers[0].imageKey, "mapscreen/spaceship_big_dim.png");
    EXPECT_FALSE(surroundings.handOvers[0].mission->isCompleted);

    // With the event table emptied, neither out-of-fuel nor starvation has a mission to hand over.
    // Starving is still cleared, and the table must stay empty, not gain entries.
    world.campaign.eventsByFile.clear();
    sector.deployRequested = false;
    ship.starving = true;
    LogCapture log;
    sector.update(50000);
    sector.update(50000);
    EXPECT_FALSE(sector.deployRequested);
    EXPECT_FALSE(ship.starving);
    EXPECT_EQ(surroundings.handOvers.size(), 1u);
    EXPECT_TRUE(world.campaign.eventsByFile.empty()) << "nothing is inserted for a missing file";
}

TEST_F(SectorStepTest, PlainFogClearsQuadsByTheirTopLeftCorner)
{
    // Sensors 4: reach 73. The quad at (90, 90) lies 72.9 or 73 units from the ship.
    const std::size_t quad = FogOfWar::firstVertexOf(2, 2, 0, 0);
    // firstVertexOf(2,2,0,0) is the quad whose top-left vertex is at (90,90).
    ASSERT_EQ(sector.fog.vertices()[quad].position, sf::Vector2f(90, 90));
    struct Case {
        float shipX;
        bool cleared;
    };
    for (const Case& c : {Case{90 + 72.9f, true}, Case{90 + 73.0f, false}}) {
        // The sector is regenerated for each case, which resets the fog before the step.
        sector.generate(3, true);
        ship.setPosition({c.shipX, 90});
        sector.update(50000);
        for (std::size_t k = 0; k < 4; ++k) {
            // In plain mode all four vertices of the quad take the same colour. The ship at 72.9
            // units clears it; at 73 it does not.
            EXPECT_EQ(sector.fog.vertices()[quad + k].color, c.cleared ? FogOfWar::clearColor : FogOfWar::fogColor)
                << c.shipX;
        }
    }
}

TEST_F(SectorStepTest, ShaderFogOnlyEverDarkensTheRedChannel)
{
    sector.fog.setShaderMode(true);
    sector.generate(3, true);
    const std::size_t vertex = FogOfWar::firstVertexOf(2, 2, 0, 0); // at (90, 90)
    auto red = [&](std::size_t i) { return sector.fog.vertices()[i].color.r; };
    // In shader mode an unexplored vertex starts with red 255, and the quad's third vertex has
    // texture coordinates (1,1).
    ASSERT_EQ(red(vertex), 255);
    EXPECT_EQ(sector.fog.vertices()[vertex + 2].texCoords, sf::Vector2f(1, 1));

    ship.setPosition({90 + 72.9f, 90});
    sector.update(50000);
    EXPECT_EQ(red(vertex), 0) << "at the edge of the reach";
    EXPECT_EQ(sector.fog.vertices()[vertex].color, sf::Color(0, 0, 0, 0));

    const std::size_t under = FogOfWar::firstVertexOf(4, 4, 0, 0); // at (180, 180)
    ship.setPosition({180, 180});
    sector.update(50000);
    // Tracing one vertex: with the ship on it, red goes from 255 to 51. With the ship 72.9 units
    // away it drops to 0. Coming back does not raise it again, because only a lower value is ever
    // written.
    EXPECT_EQ(red(under), 51) << "at the ship";
    ship.setPosition({180 + 72.9f, 180});
    sector.update(50000);
    EXPECT_EQ(red(under), 0) << "a lower value replaces a higher one";
    ship.setPosition({180, 180});
    sector.update(50000);
    EXPECT_EQ(red(under), 0) << "a higher value never replaces a lower one";
    EXPECT_EQ(red(FogOfWar::firstVertexOf(14, 9, 5, 5)), 255) << "far away stays unexplored";
}

} // namespace
