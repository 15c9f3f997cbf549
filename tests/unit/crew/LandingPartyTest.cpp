/*
 * Tests how LandingParty builds the landing party on a CharacterManager from the seats a deploy
 * screen filled. Each test seats roster members with sit, then calls takeSeated with a seeded
 * generator. It then checks the party order, the leader, medic and engineer indices and the role
 * log lines. As the expectations show, seats 0, 1 and 2 carry those three roles and seats 3 and 4
 * carry none; roles nobody sits for are drawn with the generator and logged. takeWholeCrew is
 * checked as the path that ignores seats and roles.
 */
#include "crew/CharacterManager.h"
#include "crew/LandingParty.h"
#include "screens/deploy/ShuttleSeats.h"
#include "support/CrewFixtures.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class LandingPartyTest : public ::testing::Test {
protected:
    LandingPartyTest()
    {
        for (const char* name : {"Ada", "Bram", "Cleo", "Dov", "Esk"}) {
            Character& card = crew.crewRoster.add(crewMember(name));
            // Cards are spaced 57 apart on x. The first card is placed once the roster holds one,
            // so it sits at 40 + 57 * 1 = 97, and the fifth sits at 325.
            card.homePosition = {40.0f + 57.0f * static_cast<float>(crew.crewRoster.size()), 57.0f};
            card.position = card.homePosition;
        }
        crew.clearDeploy();
        seats = ShuttleSeats::layOut(5);
    }

    // Seats roster member `member` on seat `seat`, as a drop does: the card stands on the seat.
    void sit(int member, int seat)
    {
        // Seat, occupant and card position are all set before setDeploy, so they agree as they do
        // after a real drop.
        positionObject& place = seats[static_cast<std::size_t>(seat)];
        place.occupied = true;
        place.occupant = member;
        crew.crewRoster[static_cast<std::size_t>(member)].position = place.position;
        crew.setDeploy(member);
    }

    std::vector<std::string> party() const
    {
        std::vector<std::string> names;
        for (const Character* member : crew.deployChars) {
            names.push_back(member->getDetails("name"));
        }
        return names;
    }

    // Keeps only the role lines: the draw announcement and each grant made after a role was
    // missing. Other logging then cannot change the counts.
    std::vector<std::string> roleLines(const LogCapture& log) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log.lines()) {
            if (line.find("found for deploy") != std::string::npos || line == ". Picking a new one...") {
                lines.push_back(line);
            }
        }
        return lines;
    }

    CharacterManager crew;
    std::vector<positionObject> seats;
    std::mt19937 rng{11};
};

TEST_F(LandingPartyTest, EveryRoleSeatTakenGivesTheRolesWithoutADrawInSeatOrder)
{
    sit(3, 2); // engineer seat first, so the party order is the seats' and not the drops'
    sit(0, 0);
    sit(4, 1);
    LogCapture log;
    // The copy proves takeSeated drew nothing when every role seat was taken.
    const std::mt19937 untouched = rng;
    LandingParty::takeSeated(crew, seats, rng);
    EXPECT_EQ(party(), (std::vector<std::string>{"Ada", "Esk", "Dov"}));
    EXPECT_EQ(crew.leadIndex, 0);
    EXPECT_EQ(crew.medIndex, 1);
    EXPECT_EQ(crew.engIndex, 2);
    EXPECT_TRUE(roleLines(log).empty());
    EXPECT_EQ(rng, untouched);
}

TEST_F(LandingPartyTest, FreeRolesGoToMembersWithoutAnotherRoleWhileThereAreAny)
{
    // Twenty seeds cover different draws. Two members lack a role, so engineer and medic must go
    // to them, and the three indices are 0, 1 and 2 in some order.
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        crew.clearDeploy();
        seats = ShuttleSeats::layOut(5);
        rng.seed(seed);
        sit(1, 0); // the leader
        sit(2, 3);
        sit(4, 4);
        LogCapture log;
        LandingParty::takeSeated(crew, seats, rng);
        EXPECT_EQ(crew.leadIndex, 0);
        EXPECT_EQ((std::set<int>{crew.leadIndex, crew.medIndex, crew.engIndex}), (std::set<int>{0, 1, 2}));
        const std::vector<std::string> lines = roleLines(log);
        ASSERT_EQ(lines.size(), 3u);
        // The announcement comes first, then the engineer grant, then the medic grant; each grant
        // names the chosen index and that member's name.
        EXPECT_EQ(lines[0], ". Picking a new one...");
        const std::string engineer = crew.deployChars[static_cast<std::size_t>(crew.engIndex)]->getDetails("name");
        const std::string medic = crew.deployChars[static_cast<std::size_t>(crew.medIndex)]->getDetails("name");
        EXPECT_EQ(lines[1], "No engineer found for deploy, granting role to " + std::to_string(crew.engIndex) + "("
                                + engineer + ")");
        EXPECT_EQ(lines[2], "No medic found for deploy, granting role to " + std::to_string(crew.medIndex) + "("
                                + medic + ")");
    }
}

TEST_F(LandingPartyTest, SmallPartiesHoldSeveralRoles)
{
    // With one or two members, all three roles are drawn and shared, and no index may stay -1 or
    // point past the party.
    const struct {
        std::vector<int> plainSeatsTaken; // roster members on seats 3 and 4
        std::size_t distinctHolders;
        std::size_t lines; // ". Picking a new one..." and one per drawn role
    } cases[] = {{{0}, 1, 4}, {{0, 2}, 2, 4}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.plainSeatsTaken.size());
        crew.clearDeploy();
        seats = ShuttleSeats::layOut(5);
        for (std::size_t i = 0; i < row.plainSeatsTaken.size(); ++i) {
            sit(row.plainSeatsTaken[i], 3 + static_cast<int>(i));
        }
        LogCapture log;
        LandingParty::takeSeated(crew, seats, rng);
        const std::set<int> holders{crew.leadIndex, crew.medIndex, crew.engIndex};
        EXPECT_EQ(holders.size(), row.distinctHolders);
        EXPECT_FALSE(holders.count(-1));
        EXPECT_LT(*holders.rbegin(), static_cast<int>(crew.deployChars.size()));
        EXPECT_EQ(roleLines(log).size(), row.lines);
    }
}

TEST_F(LandingPartyTest, TheMedicSeatNamesTheMedicWhoeverWasDroppedFirst)
{
    // Ada is dropped first but onto plain seat 4. Cleo is on the medic seat, so she comes first in
    // the party and gets index 0.
    sit(0, 4);
    sit(2, 1);
    LandingParty::takeSeated(crew, seats, rng);
    EXPECT_EQ(party(), (std::vector<std::string>{"Cleo", "Ada"}));
    EXPECT_EQ(crew.medIndex, 0);
}

TEST_F(LandingPartyTest, AnEmptyPartyNamesNobodyAndDrawsNothing)
{
    LogCapture log;
    const std::mt19937 untouched = rng;
    // With no seat taken, nobody is deployed, every role stays -1 and the generator is untouched.
    LandingParty::takeSeated(crew, seats, rng);
    EXPECT_TRUE(crew.deployChars.empty());
    EXPECT_EQ(crew.leadIndex, -1);
    EXPECT_EQ(crew.medIndex, -1);
    EXPECT_EQ(crew.engIndex, -1);
    EXPECT_TRUE(roleLines(log).empty());
    EXPECT_EQ(rng, untouched);
}

TEST_F(LandingPartyTest, TheWholeCrewGoesInRosterOrderWithoutRoles)
{
    LogCapture log;
    LandingParty::takeWholeCrew(crew);
    EXPECT_EQ(party(), (std::vector<std::string>{"Ada", "Bram", "Cleo", "Dov", "Esk"}));
    EXPECT_EQ(crew.leadIndex, -1);
    EXPECT_EQ(crew.medIndex, -1);
    EXPECT_EQ(crew.engIndex, -1);
    EXPECT_TRUE(roleLines(log).empty());
}

} // namespace
