// What a new game starts with at each difficulty, and that nothing of the last voyage is carried
// into the next one.
#include "crew/CharacterManager.h"
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "voyage/NewGameHandOver.h"
#include "support/CrewFixtures.h"
#include "support/MissionFakes.h"
#include "support/VoyageFakes.h"

#include <gtest/gtest.h>

namespace {

// Each test drives one NewGameHandOver over a fixture ship, a one-mission campaign and four chosen
// crew. Members are declared so that each is built after the ones it is handed.
class NewGameStart : public ShipFixture {
protected:
    NewGameStart()
    {
        // The campaign's master list holds one story mission, the count the working list must
        // return to after a start.
        Mission story;
        story.storyOrder = 1;
        campaign.allStoryMissions = {story};
        for (const char* name : {"Ama", "Brek", "Cyd", "Dov"}) {
            crew.selectedCrew.add(crewMember(name));
        }
    }

    FakeCrew missionCrew;
    FakeShip scriptShip;
    FakeProfile profile;
    FakeAchievements achievements;
    MissionCampaign campaign{profile};
    MissionManager missions{campaign, achievements, missionCrew, profile, scriptShip};
    CharacterManager crew;
    NewGameHandOver handOver{missions, ship, crew};
};

} // namespace

TEST_F(NewGameStart, EachDifficultyGivesItsFoodFuelSensorsAndRoleBonus)
{
    struct Row {
        int seats;
        int food, fuel;
        float sensors, bonus;
    };
    // Seats double as the difficulty. 8 seats give 40 food, 40 fuel, sensors 4 and bonus 1, and 6
    // and 4 seats give less of each. The starts run one after another on the same fixture, so each
    // must overwrite the last.
    for (const Row& row : {Row{8, 40, 40, 4.0f, 1.0f}, Row{6, 30, 30, 3.0f, 0.5f}, Row{4, 10, 20, 2.0f, 0.25f}}) {
        SCOPED_TRACE(row.seats);
        handOver.start(row.seats);
        EXPECT_EQ(ship.food, row.food);
        EXPECT_EQ(ship.fuel, row.fuel);
        EXPECT_FLOAT_EQ(ship.sensors, row.sensors);
        EXPECT_FLOAT_EQ(ship.baseSensors, row.sensors);
        EXPECT_FLOAT_EQ(ship.engineSpeed, 0.05f);
        EXPECT_FLOAT_EQ(ship.baseEngineSpeed, 0.05f);
        EXPECT_EQ(ship.jumpCount, 0u);
        EXPECT_EQ(campaign.difficulty, static_cast<std::uint32_t>(row.seats));
        // The role bonus is set on every chosen crew member.
        for (const Character& chosen : crew.selectedCrew) {
            EXPECT_FLOAT_EQ(chosen.bonusMultiplier, row.bonus) << chosen.name();
        }
    }
}

TEST_F(NewGameStart, NothingOfTheLastVoyageIsCarriedIntoTheNext)
{
    // What a voyage leaves behind: a battered ship late in its clock, an upgrade log, quest items,
    // used-up missions, the dead, a lost game.
    ship.health = 12;
    ship.shields = 3;
    ship.daysWithoutFood = 9;
    ship.starving = true;
    ship.randomEventDue = true;
    ship.jumpDays = 41.5f;
    ship.jumpCount = 7;
    ship.jumping = true;
    ship.upgradeLog = {"Sensor downgrade - Jump 2, M: rust"};
    ship.unseenUpgrades = true;
    campaign.questItems = {"cannibal"};
    // An emptied working list shows whether a start refills it from the master list.
    campaign.storyMissions.clear();
    crew.deadCrew.add(crewMember("Eld"));
    missions.gameOver = true;
    missions.gameLost = true;

    handOver.start(6);

    EXPECT_EQ(ship.health, 100);
    EXPECT_EQ(ship.shields, 100);
    // A new voyage starts this count at -1, not at 0.
    EXPECT_EQ(ship.daysWithoutFood, -1);
    EXPECT_FALSE(ship.starving);
    EXPECT_FALSE(ship.randomEventDue);
    EXPECT_FLOAT_EQ(ship.jumpDays, 0.0f);
    EXPECT_FALSE(ship.jumping);
    EXPECT_TRUE(ship.upgradeLog.empty());
    EXPECT_FALSE(ship.unseenUpgrades);
    EXPECT_TRUE(campaign.questItems.empty());
    EXPECT_EQ(campaign.storyMissions.size(), 1u) << "the working lists are the masters again";
    EXPECT_TRUE(crew.deadCrew.empty());
    EXPECT_FALSE(missions.gameOver.load());
    EXPECT_FALSE(missions.gameLost);
}
