// The crew as the missions see it: the experience, deaths, survivors and role platforms carried
// out on the crew manager's records.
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
        std::vector<Character> members = {crewMember("Ann", "she/her/hers", 1, 2, 3), crewMember("Bo"),
                                          crewMember("Cy")};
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

TEST_F(CrewForMissionsTest, RankRisesToFourWithTheMissionOnTheRankMemento)
{
    Character& ann = *crew.deployChars[0];
    missions.grantRank(0, "Beacon");
    EXPECT_EQ(ann.timesDeployed, 1u);
    EXPECT_EQ(ann.mementos[0]->name, "Rank 1");
    EXPECT_EQ(ann.mementos[0]->mementoSpriteFile, "rank1.png");
    EXPECT_NE(ann.mementos[0]->description.find("\n - Beacon"), std::string::npos);

    for (int mission = 2; mission <= 5; ++mission) {
        missions.grantRank(0, "Mission " + std::to_string(mission));
    }
    EXPECT_EQ(ann.timesDeployed, 4u) << "capped";
    EXPECT_EQ(ann.mementos[0]->name, "Rank 4");
    EXPECT_EQ(ann.mementos[0]->mementoSpriteFile, "rank4.png");
    EXPECT_NE(ann.mementos[0]->description.find("\n - Mission 5"), std::string::npos) << "the fifth still counts";

    missions.grantRank(1, "null");
    EXPECT_EQ(crew.deployChars[1]->timesDeployed, 1u);
    EXPECT_EQ(crew.deployChars[1]->mementos[0]->description.find("null"), std::string::npos);
}

TEST_F(CrewForMissionsTest, AMemberWithoutExperienceMementosStillGainsTheLevels)
{
    Character& bo = *crew.deployChars[1];
    bo.mementos.clear(); // e.g. a member read from a save that carried none
    missions.grantRank(1, "Beacon");
    missions.grantRole(1, CrewRole::Medic, "Beacon");
    EXPECT_EQ(bo.timesDeployed, 1u);
    EXPECT_EQ(bo.timesMedic, 1u);
    EXPECT_EQ(bo.bonusMedic, 1u);
    EXPECT_TRUE(bo.mementos.empty());
}

TEST_F(CrewForMissionsTest, EachRoleRaisesItsCounterBonusAndMemento)
{
    const struct {
        CrewRole role;
        std::uint32_t Character::*counter;
        std::uint32_t Character::*bonus;
        std::size_t memento;
        const char* name;
        const char* picture;
        const char* attribute;
    } roles[] = {
        {CrewRole::Leader, &Character::timesLeader, &Character::bonusLeader, 1, "Level 1 Leader", "leader1.png", "social"},
        {CrewRole::Medic, &Character::timesMedic, &Character::bonusMedic, 2, "Level 1 Medic", "medic1.png", "physical"},
        {CrewRole::Engineer, &Character::timesEngineer, &Character::bonusEngineer, 3, "Level 1 Engineer", "engineer1.png",
         "mental"},
    };
    for (const auto& r : roles) {
        SCOPED_TRACE(r.name);
        Character& ann = *crew.deployChars[0];
        missions.grantRole(0, r.role, "Beacon");
        EXPECT_EQ(ann.*r.counter, 1u);
        EXPECT_EQ(ann.*r.bonus, 1u);
        EXPECT_EQ(ann.mementos[r.memento]->name, r.name);
        EXPECT_EQ(ann.mementos[r.memento]->mementoSpriteFile, r.picture);
        EXPECT_NE(ann.mementos[r.memento]->description.find("\n - Beacon"), std::string::npos);
        for (int i = 0; i < 5; ++i) {
            missions.grantRole(0, r.role, "Again");
        }
        EXPECT_EQ(ann.*r.counter, 4u);
        EXPECT_EQ(ann.*r.bonus, 4u);
    }
    EXPECT_EQ(crew.deployChars[1]->timesLeader, 0u) << "only the member named";
}

TEST_F(CrewForMissionsTest, AFlaggedDeathShowsAtOnceAndSurvivorsLeaveOutTheDead)
{
    missions.flagDead(1);
    EXPECT_FALSE(missions.crewIsAlive(1));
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

TEST_F(CrewForMissionsTest, ScriptQueriesAnswerAsTheCrewDoes)
{
    EXPECT_EQ(missions.getCharName(0), crew.getCharName(0));
    EXPECT_EQ(missions.getCrewByName("Cy"), crew.getCrewByName("Cy"));
    EXPECT_EQ(missions.depCrewTotal(), 3);
    EXPECT_EQ(missions.totalAttr("social"), crew.totalAttr("social"));
    EXPECT_EQ(missions.getNominativePronoun(0), crew.getNominativePronoun(0));
    EXPECT_EQ(missions.getGender(1), crew.getGender(1));
}

} // namespace
