/*
 * Checks the deploy screen's rules as plain functions: whether the living party meets a mission's
 * minimum, when the crew and leave buttons work, which platform image a seat shows, and where
 * ShuttleSeats puts each seat. Missions come from missionNeeding with only the crew limits and the
 * mandatory flag set. The platform test takes its seats from ShuttleSeats::layOut, so the role
 * flags it reads come from the layout itself. Table rows run under SCOPED_TRACE, so a failure
 * names its inputs.
 */
#include "missions/Mission.h"
#include "screens/deploy/DeployRules.h"
#include "screens/deploy/ShuttleSeats.h"

#include <gtest/gtest.h>

namespace {

// Sets only the three fields these tests vary, and every other Mission member keeps its default.
// maxCrew defaults to four, so rows that don't care about seats get enough of them.
Mission missionNeeding(int minCrew, bool mandatory, std::uint32_t maxCrew = 4)
{
    Mission mission;
    mission.minCrew = minCrew;
    mission.maxCrew = maxCrew;
    mission.mandatory = mandatory;
    return mission;
}

TEST(DeployReadyRule, LivingPartyAgainstTheMinimumAsSignedNumbers)
{
    const struct {
        int living;
        int minCrew;
        bool ready;
    } cases[] = {{0, 0, true}, {0, -3, true}, {0, 1, false}, {1, 1, true}, {2, 3, false}, {4, 3, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.living) + " of " + std::to_string(row.minCrew));
        EXPECT_EQ(DeployRules::isReady(row.living, row.minCrew), row.ready);
    }
}

TEST(DeployReadyRule, CrewButtonAndLeaveNeverLeaveTheBriefingWithoutAWayOut)
{
    const struct {
        int minCrew;
        bool mandatory;
        std::size_t roster;
        bool crewButton;
        bool leave;
        // Rows with five values keep four seats. Only the last row sets two, which is below its
        // minimum of three.
        std::uint32_t maxCrew = 4;
    } cases[] = {
        {3, false, 3, true, true},  // exactly the minimum: the crew button is offered
        {3, false, 2, false, true}, // too few: "not enough crew", leaving still works
        {3, true, 3, true, false},  // mandatory and possible: no leaving
        {3, true, 2, false, true},  // mandatory but impossible: leaving is the only way on
        {0, true, 0, true, false},  // nobody needed
        {3, true, 5, true, true, 2}, // fewer seats than the minimum: it could never be deployed
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.minCrew) + (row.mandatory ? " mandatory, roster " : ", roster ")
                     + std::to_string(row.roster));
        const Mission mission = missionNeeding(row.minCrew, row.mandatory, row.maxCrew);
        EXPECT_EQ(DeployRules::offersCrewButton(&mission, row.roster), row.crewButton);
        // Across the rows, leaving is refused only when the mission is mandatory and both the
        // roster and the seat count reach the minimum. The crew button follows roster >= minCrew
        // alone, even in the row with too few seats.
        EXPECT_EQ(DeployRules::mayLeave(&mission, row.roster), row.leave);
    }
    // The crew screen shares the leave button: there it always works, and nothing goes on.
    EXPECT_TRUE(DeployRules::mayLeave(nullptr, 0));
    EXPECT_FALSE(DeployRules::offersCrewButton(nullptr, 5));
}

TEST(DeploySeatPlatform, RoleFirstThenCrewOrPlainByTheMissionOnlineWhenTaken)
{
    std::vector<positionObject> seats = ShuttleSeats::layOut(4);
    seats[1].occupied = true;
    seats[3].occupied = true;
    const std::string base = "general/character_related/character_baseplatform_";
    // The role name wins over everything else: seat 0 shows leader and seat 2 shows engineer
    // whatever the flag says. Only the role-less seat 3 switches between crew (flag true) and
    // normal (flag false). The online or offline suffix follows the seat's occupied field.
    EXPECT_EQ(DeployRules::seatPlatform(seats[0], true), base + "leader_offline.png");
    EXPECT_EQ(DeployRules::seatPlatform(seats[1], true), base + "medic_online.png");
    EXPECT_EQ(DeployRules::seatPlatform(seats[2], false), base + "engineer_offline.png");
    EXPECT_EQ(DeployRules::seatPlatform(seats[3], true), base + "crew_online.png");
    EXPECT_EQ(DeployRules::seatPlatform(seats[3], false), base + "normal_online.png");
}

TEST(ShuttleSeatsLayout, TwoToARowFromTheShuttleCornerWithTheRolesOnTheFirstThree)
{
    const struct {
        std::uint32_t maxCrew;
        std::size_t seats;
    } counts[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 5}, {8, 8}, {4000000000u, 8}};
    for (const auto& row : counts) {
        SCOPED_TRACE(row.maxCrew);
        const std::vector<positionObject> seats = ShuttleSeats::layOut(row.maxCrew);
        ASSERT_EQ(seats.size(), row.seats);
        for (std::size_t i = 0; i < seats.size(); ++i) {
            const float column = static_cast<float>(i % 2);
            const float line = static_cast<float>(i / 2);
            EXPECT_EQ(seats[i].position, sf::Vector2f(491 + 62 * column, 83 + 58 * line));
            // The platform sits 8 left of and 1 below its seat, with its origin at (6, 6).
            EXPECT_EQ(seats[i].platformSprite.getPosition(), sf::Vector2f(483 + 62 * column, 84 + 58 * line));
            EXPECT_EQ(seats[i].platformSprite.getOrigin(), sf::Vector2f(6, 6));
            EXPECT_EQ(seats[i].nameTagSprite.getPosition(), seats[i].position + sf::Vector2f(-20, 28));
            EXPECT_EQ(seats[i].leaderSeat, i == 0);
            EXPECT_EQ(seats[i].medicSeat, i == 1);
            EXPECT_EQ(seats[i].engineerSeat, i == 2);
            // An occupant of -1 means no card sits there.
            EXPECT_EQ(seats[i].occupant, -1);
            EXPECT_FALSE(seats[i].occupied || seats[i].locked);
        }
    }
    // Five seats fill three rows, the last holding one seat on the left.
    EXPECT_EQ(ShuttleSeats::layOut(5).back().position, sf::Vector2f(491, 199));
}

} // namespace
