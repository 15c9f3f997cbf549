// The deployment screen inside the real game: the map's hand-over, a member dragged onto a seat
// with window events, the deploy button, and the mission screen starting the mission; leaving
// instead goes back to the map and holds the planet's trigger back for five seconds.
#include "missions/Mission.h"
#include "platform/Folders.h"
#include "presentation/resources/AudioManager.h"
#include "screens/deploy/DeployState.h"
#include "screens/mission/MissionState.h"
#include "support/ButtonPoints.h"
#include "support/GameScreenFixture.h"
#include "voyage/Sector.h"
#include "voyage/Voyage.h"

#include <unistd.h>

namespace {

class DeployFlowTest : public GameScreenTest {
protected:
    void SetUp() override
    {
        GameScreenTest::SetUp();
        enlist({"mira", "oren", "kesh"});
        // The game runs only scripts inside its asset folder's "missions/": the fixture goes into
        // a folder of this test program's own there.
        std::filesystem::create_directories(Qor::getAssetFolder() + scriptFolder());
        // A script that waits for the player: the mission is still under way whenever the test
        // looks, however fast or slow the script thread runs beside the frames.
        std::filesystem::copy_file(fixtures() + "missions/waits_politely.lua",
                                   Qor::getAssetFolder() + scriptFolder() + "waits_politely.lua",
                                   std::filesystem::copy_options::overwrite_existing);
        mission.loadedFilename = "missions/json/relay.json";
        mission.details["Name"] = "Threshold Relay";
        mission.details["Mission Type"] = "side";
        mission.details["Image file"] = "gas_giant.png";
        mission.details["Briefing"] = "The relay's dish turns toward nothing.";
        mission.details["Lua file"] = scriptFolder() + "waits_politely.lua";
        mission.displayItems = {"Briefing"};
        mission.minCrew = 1;
        mission.maxCrew = 3;
    }

    void TearDown() override
    {
        GameScreenTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(Qor::getAssetFolder() + scriptFolder(), ignored);
    }

    static std::string scriptFolder() { return "missions/deploy-fixtures-" + std::to_string(::getpid()) + "/"; }

    DeployState& deployState()
    {
        return dynamic_cast<DeployState&>(*game->getScreenTable().screenFor(Qor::DEPLOY));
    }
    DeployScreen& screen() { return deployState().getScreen(); }

    // What the map does when the ship reaches the planet.
    void handOver()
    {
        deployState().handOver({&mission, "mapscreen/planets/gas_giant.png", false, false});
        enter(Qor::DEPLOY);
    }

    Mission mission;
};

TEST_F(DeployFlowTest, AMemberDraggedOntoASeatIsDeployedAndTheMissionStarts)
{
    handOver();
    ASSERT_EQ(state(), Qor::DEPLOY);
    EXPECT_TRUE(AudioManager::getInstance()->isMissionMode()); // the hand-over starts the mission music
    tap(centreOf(screen().crewButton));
    frames(4);
    ASSERT_TRUE(screen().isSeatView());

    Character& oren = CharacterManager::getInstance()->crewRoster[1];
    const sf::Vector2f seat = screen().seats()[1].position; // the medic seat
    drag(oren.position + oren.pictureSize / 2.0f, seat + oren.pictureSize / 2.0f);
    EXPECT_EQ(oren.position, seat);
    EXPECT_EQ(screen().seatCountString(), "1/3");
    frame();
    ASSERT_TRUE(screen().isReady());

    tap(centreOf(screen().deployButton));
    frames(5); // the pressed button is held a quarter second before the mission screen
    ASSERT_EQ(state(), Qor::MISSION);
    CharacterManager& crew = *CharacterManager::getInstance();
    ASSERT_EQ(crew.deployChars.size(), 1u);
    EXPECT_EQ(crew.deployChars[0], &oren);
    EXPECT_EQ(crew.medIndex, 0);
    EXPECT_EQ(crew.leadIndex, 0); // one member holds every role
    EXPECT_EQ(crew.currentMissionName, "Threshold Relay");
    EXPECT_TRUE(game->getVoyage().deployed());
    game->getMissions().abandon();
}

TEST_F(DeployFlowTest, LeavingGoesBackToTheMapAndHoldsTheTriggerBack)
{
    Sector& sector = game->getSector();
    sector.missionDelay = 2;
    clock.advanceMilliseconds(60000);
    handOver();
    tap(centreOf(screen().leaveButton));
    frames(4);
    EXPECT_EQ(state(), Qor::SECTOR);
    EXPECT_EQ(sector.missionDelay, DeployState::kRetriggerDelaySeconds);
    EXPECT_LT(sector.missionClock.elapsedSeconds(), 1.0);
    EXPECT_FALSE(AudioManager::getInstance()->isMissionMode());
}

TEST_F(DeployFlowTest, AMandatoryMissionBeyondTheCrewCanStillBeLeft)
{
    mission.mandatory = true;
    mission.minCrew = 5;
    handOver();
    EXPECT_TRUE(screen().leaveButton.enabled);
    tap(centreOf(screen().crewButton));
    frames(4);
    EXPECT_FALSE(screen().isSeatView());
    tap(centreOf(screen().leaveButton));
    frames(4);
    EXPECT_EQ(state(), Qor::SECTOR);
}

} // namespace
