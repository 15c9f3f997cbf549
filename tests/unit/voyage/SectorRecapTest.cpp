/*
 * Tests for SectorRecap's text builders and for how Sector assembles and refreshes its sector
 * message. The builders are designation, lifeSupport, jumpLog, boundedJumpLog and recap. jumpLog
 * draws its numbers from LegacyRand, whose source the test replaces with fixed values. A recap
 * recorded by the surroundings holds four strings: [0] the jump log, [1] the points-of-interest
 * text, [2] the story recap and [3] the life-support figures. The entry recap is built at
 * generate(…, false), and displayCurrentSectorMessage adds a fresh one that rebuilds everything
 * except the jump log.
 */
#include "voyage/LegacyRand.h"
#include "voyage/SectorRecap.h"

#include "core/QorText.h"
#include "missions/Mission.h"
#include "support/SectorWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The seed's digits are padded on the right with zeros to ten digits, then split 3-3-4. For
// example, 7 becomes 7000000000 and prints as 700-000-0000; 1234567 becomes 1234567000.
TEST(SectorRecapTest, DesignationPadsTheSeedToTenDigitsInThreeGroups)
{
    const std::pair<std::uint32_t, const char*> cases[] = {
        {123456789u, "123-456-7890"}, {7u, "700-000-0000"},         {0u, "000-000-0000"},
        {4000000000u, "400-000-0000"}, {4294967295u, "429-496-7295"}, {1234567u, "123-456-7000"}};
    for (const auto& [seed, text] : cases) {
        EXPECT_EQ(SectorRecap::designation(seed), text) << seed;
    }
}

// An efficiency is the current value divided by its base, times 100, printed the way an ostream
// prints floats by default. 0.025 / 0.05 gives 50. (2/3 · 4) / 4 gives 66.6667, which is six
// significant digits.
TEST(SectorRecapTest, LifeSupportWritesEfficienciesAsAStreamWritesFloats)
{
    struct Case {
        float engine, sensors;
        const char* engineText;
        const char* sensorText;
    };
    const Case cases[] = {{0.05f, 4.0f, "100", "100"}, {0.025f, 4.0f, "50", "100"}, {0.05f, 2.0f / 3.0f * 4.0f, "100", "66.6667"}};
    for (const Case& c : cases) {
        SectorRecap::LifeSupport figures;
        figures.activeCrew = 4;
        // A negative food figure is printed as 0.
        figures.food = -2; // two meals missed: no food on board
        figures.fuel = 7;
        figures.engineSpeed = c.engine;
        figures.baseEngineSpeed = 0.05f;
        figures.sensors = c.sensors;
        figures.baseSensors = 4.0f;
        EXPECT_EQ(SectorRecap::lifeSupport(figures),
                  std::string("Life Support: Operational\nCryo Pods: 10\nActive Crew: 4\nFood: 0\nFuel: 7\n") +
                      "Engine Efficiency: " + c.engineText + "%\nSensor Efficiency: " + c.sensorText + "%");
    }
}

TEST(SectorRecapTest, JumpLogDrawsDistanceThenAccelerationFromTheLegacySource)
{
    // The expected text shows the first draw, 1999, becoming a distance of 2999 parsecs, and the
    // second, 79, becoming 459 Sols.
    std::vector<int> draws = {1999, 79};
    std::size_t next = 0;
    LegacyRand::setSource([&] { return draws[next++]; });
    EXPECT_EQ(SectorRecap::jumpLog(3), "Jump Count: 3\n==========\nJump Result: Success\nJump Distance: 2999 parsecs\n"
                                       "Jump Duration: Unknown\nAccel/Decel Time: 459 Sols");
    // The lambda captures the local vector and index by reference, so it must be uninstalled
    // before they go out of scope.
    LegacyRand::setSource(nullptr);
    // Exactly two draws are consumed, in the order distance then acceleration.
    EXPECT_EQ(next, 2u);
}

// The limits shown by the cases: at most eight lines, each cut to 48 characters. A trailing line
// break is kept when the log fits; a log that is cut off loses it.
TEST(SectorRecapTest, ASavedJumpLogIsKeptToTheLinesTheRecapShows)
{
    std::string many;
    for (int i = 0; i < 20; ++i) {
        many += "Line " + std::to_string(i) + "\n";
    }
    const std::string written = SectorRecap::jumpLog(12);
    const struct {
        const char* name;
        std::string log;
        std::string bounded;
    } cases[] = {
        {"the game's own log", written, written},
        {"empty", "", ""},
        {"a line break at the end", "a\nb\n", "a\nb\n"},
        {"twenty lines", many, "Line 0\nLine 1\nLine 2\nLine 3\nLine 4\nLine 5\nLine 6\nLine 7"},
        {"a line wider than the panel", std::string(100, 'x') + "\nnext", std::string(48, 'x') + "\nnext"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SectorRecap::boundedJumpLog(c.log), c.bounded) << c.name;
    }
}

TEST(SectorRecapTest, RecapTakesTheNextStoryMissionOrFallsBack)
{
    std::vector<Mission> story = {makeMission("a.json", "A", 1), makeMission("b.json", "B", 2),
                                  makeMission("c.json", "C", 3)};
    story[0].details["Recap"] = "Done already.";
    story[0].isCompleted = true;
    story[1].details["Recap"] = "Reach the gate.";
    story[2].details["Recap"] = "";
    // recap takes a mission order and returns the recap of the uncompleted story mission with that
    // order.
    EXPECT_EQ(SectorRecap::recap(story, 2), "Reach the gate.");
    // A completed mission gives the same text as an order no mission has, which is the fallback.
    EXPECT_EQ(SectorRecap::recap(story, 1), SectorRecap::recap(story, 9)) << "a completed mission gives no recap";
    EXPECT_EQ(SectorRecap::recap(story, 3), SectorRecap::recap({}, 1)) << "an empty recap falls back";
    EXPECT_EQ(SectorRecap::recap({}, 1), Qor::getWrappedText(SectorRecap::fallbackRecap, 161, -1, false));
}

// A high counter and a single event mission mean that a two-planet sector carries that one event
// twice.
TEST(SectorRecapTest, SectorMessageCountsPlanetsVisitedAndKeepsTheJumpLog)
{
    SectorWorld world;
    world.campaign.storyMissions.clear();
    world.campaign.allSideMissions.clear();
    world.campaign.sideMissions.clear();
    world.campaign.eventMissions.resize(1);
    world.sector.jumpsSinceLastMultiplanetSector = 40;
    std::uint32_t seed = 0;
    // The pre-increment makes generation start at seed 1, and leaves `seed` equal to the seed that
    // produced the two-planet sector.
    do {
        world.sector.generate(++seed, false);
    } while (world.planetCells().size() != 2);
    const std::string log = world.sector.jumpLog;
    EXPECT_EQ(world.sector.pointsOfInterestText, "Designation: " + SectorRecap::designation(seed) +
                                                      "\nDetected Points of Interest: 2\nVisited Points of Interest: 0\n");
    // Completing the shared mission marks both planets as visited, so the count becomes 2.
    world.campaign.eventMissions[0].isCompleted = true; // both planets carry the one event mission
    world.signOn(3);
    world.ship.food = 4;
    world.sector.updateSectorMessage(false);
    EXPECT_NE(world.sector.pointsOfInterestText.find("Visited Points of Interest: 2"), std::string::npos);
    EXPECT_EQ(world.sector.jumpLog, log) << "the jump log stays for the whole sector";
    EXPECT_NE(world.sector.lifeSupportText.find("Active Crew: 3\nFood: 4\n"), std::string::npos);
    // Once the stored log is cleared, updateSectorMessage writes a new one with the ship's current
    // jump count.
    world.sector.jumpLog.clear();
    world.sector.updateSectorMessage(false);
    EXPECT_EQ(world.sector.jumpLog.rfind("Jump Count: " + std::to_string(world.ship.jumpCount) + "\n", 0), 0u)
        << "an empty log is written again";
}

TEST(SectorRecapTest, TheButtonsRecapShowsTheVoyageAsItStandsNowWithTheSectorsOwnJumpLog)
{
    // Each change lands between the sector's entry (its recap built then) and the player's
    // click on the sector button.
    struct Case {
        const char* what;
        std::function<void(SectorWorld&)> change;
        const char* shown;
    };
    const Case cases[] = {
        {"food eaten", [](SectorWorld& w) { w.ship.food = 4; }, "\nFood: 4\n"},
        {"meals missed", [](SectorWorld& w) { w.ship.food = -3; }, "\nFood: 0\n"},
        {"fuel burnt", [](SectorWorld& w) { w.ship.fuel = 13; }, "\nFuel: 13\n"},
        {"a crew member lost", [](SectorWorld& w) { w.crew.crewRoster.back().dead = true; }, "\nActive Crew: 2\n"},
        {"the engine damaged", [](SectorWorld& w) { w.ship.engineSpeed = 0.025f; }, "\nEngine Efficiency: 50%\n"},
        {"the sensors upgraded", [](SectorWorld& w) { w.ship.sensors = 6; }, "\nSensor Efficiency: 150%"},
    };
    // Each case uses a fresh world and the same seed, so its entry recap is built from unchanged
    // figures.
    for (const Case& c : cases) {
        SectorWorld world;
        world.signOn(3);
        world.sector.generate(123456789, false);
        ASSERT_EQ(world.surroundings.recaps.size(), 1u);
        const std::vector<std::string> entry = world.surroundings.recaps[0];
        // The changed figure must be absent at entry, so finding it later proves the click rebuilt
        // the life-support text.
        ASSERT_EQ(entry[3].find(c.shown), std::string::npos) << c.what << ": the figure was already shown at entry";

        c.change(world);
        // Each click records a second recap. Only [3] may differ here; [0] keeps the sector's own
        // jump log, and the case changes nothing that [1] or [2] show.
        world.sector.displayCurrentSectorMessage();

        ASSERT_EQ(world.surroundings.recaps.size(), 2u) << c.what;
        const std::vector<std::string>& clicked = world.surroundings.recaps[1];
        EXPECT_NE(clicked[3].find(c.shown), std::string::npos) << c.what << ":\n" << clicked[3];
        EXPECT_EQ(clicked[0], entry[0]) << c.what << ": the jump log stays the sector's own";
        EXPECT_EQ(clicked[1], entry[1]) << c.what;
        EXPECT_EQ(clicked[2], entry[2]) << c.what;
    }
}

TEST(SectorRecapTest, TheButtonsRecapFollowsTheStoryAndThePlanetsVisitedSinceEntry)
{
    SectorWorld world;
    world.campaign.storyMissions[1].details["Recap"] = "Ride the second wind.";
    world.campaign.eventMissions.resize(1);
    world.campaign.sideMissions.clear();
    world.campaign.allSideMissions.clear();
    world.sector.generate(123456789, false);
    ASSERT_FALSE(world.planetCells().empty());
    const std::vector<std::string> entry = world.surroundings.recaps.at(0);
    // At entry the recap comes from the first story mission.
    ASSERT_EQ(entry[2], "Find the beacon.");
    ASSERT_NE(entry[1].find("Visited Points of Interest: 0\n"), std::string::npos) << entry[1];

    // Every planet visited, the first story mission among them or elsewhere, since entry.
    world.campaign.storyMissions[0].isCompleted = true;
    for (Tile& tile : world.sector.tiles) {
        if (tile.mission != nullptr) tile.mission->isCompleted = true;
    }
    // The count is taken before the click, to be matched against the rebuilt points-of-interest
    // text.
    const std::size_t visited = world.planetCells().size();
    world.sector.displayCurrentSectorMessage();

    const std::vector<std::string>& clicked = world.surroundings.recaps.back();
    EXPECT_EQ(clicked[2], "Ride the second wind.");
    EXPECT_NE(clicked[1].find("Visited Points of Interest: " + std::to_string(visited) + "\n"), std::string::npos)
        << clicked[1];
    EXPECT_EQ(clicked[0], entry[0]);
}

} // namespace
