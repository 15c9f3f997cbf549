// What a mission leaves on a member's record: rank and role levels up to four, on the counters
// and on the experience mementos that show them.
#include "crew/CrewExperience.h"

#include "crew/Character.h"
#include "crew/Memento.h"
#include "support/CrewFixtures.h"

#include <gtest/gtest.h>

namespace {

// The level mementos come in the order rank, leader, medic, engineer, which the role table's
// memento indexes follow.
Character memberWithExperienceMementos(const std::string& name)
{
    Character member = crewMember(name);
    member.addDynamicMementos();
    return member;
}

// grantRank raises timesDeployed by one up to 4, renames the rank memento and its picture to the
// new level, and appends the mission as a new line under the All Missions heading; past the cap
// the mission is still listed. The mission name "null" is counted but not listed.
TEST(CrewExperience, RankRisesToFourWithTheMissionOnTheRankMemento)
{
    Character ann = memberWithExperienceMementos("Ann");
    CrewExperience::grantRank(ann, "Beacon");
    EXPECT_EQ(ann.timesDeployed, 1u);
    EXPECT_EQ(ann.mementos[0]->name, "Rank 1");
    EXPECT_EQ(ann.mementos[0]->mementoSpriteFile, "rank1.png");
    // The mission must be appended as its own " - " line.
    EXPECT_NE(ann.mementos[0]->description.find("\n - Beacon"), std::string::npos);

    for (int mission = 2; mission <= 5; ++mission) {
        CrewExperience::grantRank(ann, "Mission " + std::to_string(mission));
    }
    EXPECT_EQ(ann.timesDeployed, 4u) << "capped";
    EXPECT_EQ(ann.mementos[0]->name, "Rank 4");
    EXPECT_EQ(ann.mementos[0]->mementoSpriteFile, "rank4.png");
    EXPECT_EQ(ann.mementos[0]->description,
              "All Missions:\n - Beacon\n - Mission 2\n - Mission 3\n - Mission 4\n - Mission 5")
        << "the heading stays and every mission is listed, the fifth too";

    Character bo = memberWithExperienceMementos("Bo");
    CrewExperience::grantRank(bo, "null");
    EXPECT_EQ(bo.timesDeployed, 1u);
    EXPECT_EQ(bo.mementos[0]->description.find("null"), std::string::npos);
}

// Without level mementos the counters and bonus still rise, and neither grant creates mementos.
TEST(CrewExperience, AMemberWithoutExperienceMementosStillGainsTheLevels)
{
    Character bo = crewMember("Bo"); // e.g. a member read from a save that carried none
    CrewExperience::grantRank(bo, "Beacon");
    CrewExperience::grantRole(bo, CrewRole::Medic, "Beacon");
    EXPECT_EQ(bo.timesDeployed, 1u);
    EXPECT_EQ(bo.timesMedic, 1u);
    EXPECT_EQ(bo.bonusMedic, 1u);
    EXPECT_TRUE(bo.mementos.empty());
}

// grantRole raises the role counter and bonus together up to 4 (one grant plus five more still
// ends at 4), leaves timesDeployed alone, and renames the matching memento and picture while
// keeping its description and adding the mission under its Missions heading.
TEST(CrewExperience, EachRoleRaisesItsCounterBonusMementoAndNamesItsPlatform)
{
    const struct {
        CrewRole role;
        // Pointers to members let one table check each role's counter and bonus fields.
        std::uint32_t Character::*counter;
        std::uint32_t Character::*bonus;
        std::size_t memento;
        const char* name;
        const char* picture;
        const char* platform;
    } roles[] = {
        {CrewRole::Leader, &Character::timesLeader, &Character::bonusLeader, 1, "Level 1 Leader", "leader1.png",
         "general/character_related/character_baseplatform_leader_online.png"},
        {CrewRole::Medic, &Character::timesMedic, &Character::bonusMedic, 2, "Level 1 Medic", "medic1.png",
         "general/character_related/character_baseplatform_medic_online.png"},
        {CrewRole::Engineer, &Character::timesEngineer, &Character::bonusEngineer, 3, "Level 1 Engineer",
         "engineer1.png", "general/character_related/character_baseplatform_engineer_online.png"},
    };
    for (const auto& r : roles) {
        SCOPED_TRACE(r.name);
        Character ann = memberWithExperienceMementos("Ann");
        CrewExperience::grantRole(ann, r.role, "Beacon");
        EXPECT_EQ(ann.*r.counter, 1u);
        EXPECT_EQ(ann.*r.bonus, 1u);
        EXPECT_EQ(ann.mementos[r.memento]->name, r.name);
        EXPECT_EQ(ann.mementos[r.memento]->mementoSpriteFile, r.picture);
        const std::string& record = ann.mementos[r.memento]->description;
        EXPECT_EQ(record.rfind("Experienced ", 0), 0u) << "the memento keeps what the level means";
        EXPECT_NE(record.find("Missions:\n - Beacon"), std::string::npos);
        EXPECT_EQ(ann.timesDeployed, 0u) << "a role is no rank";
        for (int i = 0; i < 5; ++i) {
            CrewExperience::grantRole(ann, r.role, "Again");
        }
        EXPECT_EQ(ann.*r.counter, 4u);
        EXPECT_EQ(ann.*r.bonus, 4u);
        // rolePlatformTexture maps each role to a fixed platform picture path.
        EXPECT_EQ(CrewExperience::rolePlatformTexture(r.role), r.platform);
    }
}

} // namespace
