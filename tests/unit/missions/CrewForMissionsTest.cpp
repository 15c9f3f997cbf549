// The crew as the mission manager sees it: the landing party by number, its deaths, experience,
// survivors and role platforms, on the crew manager's records.
#include "missions/CrewForMissions.h"

#include "crew/CharacterManager.h"
#include "crew/Memento.h"
#include "support/CrewFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class CrewForMissionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // physical, mental, social: each member leads in one of them.
        std::vector<Character> members = {crewMember("Ann", "she/her/hers", 1, 2, 6), crewMember("Bo", "he/him/his", 5),
                                          crewMember("Cy", "they/them/theirs", 0, 4)};
        for (Character& member : members) {
            member.addDynamicMementos();
        }
        deployAll(crew, members);
        crew.crewRoster.add(crewMember("Dee")); // on the ship, not in the landing party
    }

    RecordingCrewReports reports;
    CharacterManager crew;
    CrewForMissions missions{crew};
};

TEST_F(CrewForMissionsTest, ExperienceReachesTheNumberedMemberOnly)
{
    missions.grantRank(2, "Beacon");
    missions.grantRole(2, CrewRole::Medic, "Beacon");
    EXPECT_EQ(crew.deployChars[2]->timesDeployed, 1u);
    EXPECT_EQ(crew.deployChars[2]->timesMedic, 1u);
    EXPECT_EQ(crew.deployChars[2]->mementos[2]->name, "Level 1 Medic");
    for (int other : {0, 1}) {
        EXPECT_EQ(crew.deployChars[other]->timesDeployed, 0u) << other;
        EXPECT_EQ(crew.deployChars[other]->timesMedic, 0u) << other;
    }
    EXPECT_THROW(missions.grantRole(3, CrewRole::Leader, "Beacon"), std::out_of_range);
}

TEST_F(CrewForMissionsTest, AFlaggedDeathShowsAtOnceAndSurvivorsLeaveOutTheDead)
{
    missions.flagDead(1);
    EXPECT_FALSE(crew.crewIsAlive(1));
    EXPECT_TRUE(reports.dead.empty()) << "the death itself comes with its line";
    EXPECT_EQ(missions.survivingRosterNames(), (std::vector<std::string>{"Ann", "Cy", "Dee"}));
    EXPECT_THROW(missions.flagDead(3), std::out_of_range);
    EXPECT_THROW(missions.grantRank(-1, "Beacon"), std::out_of_range);

    missions.killCrew(1, "<charName> fell.", false);
    EXPECT_EQ(reports.dead, std::vector<std::string>{"Bo"});
}

TEST_F(CrewForMissionsTest, RolePlatformsBelongToTheMissionThatLitThem)
{
    missions.showRolePlatform(2, CrewRole::Engineer);
    missions.showRolePlatform(2, CrewRole::Leader); // the later role shows
    EXPECT_EQ(missions.rolePlatform(*crew.deployChars[2]),
              "general/character_related/character_baseplatform_leader_online.png");
    EXPECT_EQ(missions.rolePlatform(*crew.deployChars[0]), "");
    missions.clearRolePlatforms();
    EXPECT_EQ(missions.rolePlatform(*crew.deployChars[2]), "");
}

TEST_F(CrewForMissionsTest, ThePartyAndItsRoleHoldersAnswerForTheKnownParty)
{
    // Nobody seated: each role falls to the living member strongest in its attribute.
    EXPECT_EQ(missions.depCrewTotal(), 3);
    EXPECT_EQ(missions.depCrewLeft(), 3);
    EXPECT_EQ(missions.getLead(), 0) << "Ann, most social";
    EXPECT_EQ(missions.getMed(), 2) << "Cy, most mental";
    EXPECT_EQ(missions.getEng(), 1) << "Bo, most physical";

    missions.flagDead(1);
    EXPECT_EQ(missions.depCrewTotal(), 3) << "the dead keep their numbers";
    EXPECT_EQ(missions.depCrewLeft(), 2);
    EXPECT_NE(missions.getEng(), 1) << "never a dead member";
}

} // namespace
