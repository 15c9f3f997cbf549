/*
 * Checks how CharacterManager ends, moves and adds crew: killing one or all living members, moving
 * the dead to deadCrew, recruiting from character files, starting a run and deploying. The fixture
 * writes memento and character assets into the CrewWorld, reloads characters, attaches a
 * MainThreadQueue for death sounds and sets the mission name and jump that a death memento's
 * origin reads. RecordingCrewReports collects the deaths and mementos the manager reports.
 */
#include "core/MainThreadQueue.h"
#include "crew/CharacterManager.h"
#include "support/CrewFixtures.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class CrewDeaths : public ::testing::Test {
protected:
    CrewDeaths()
    {
        world.asset("mementos/death.json", R"({"Name":"Death","Description":"Lost at sea, <charName>."})");
        world.asset("mementos/darud_family_photo.json", R"({"Name":"Family Photo","Description":"Home"})");
        world.asset("char/darud.json", characterJson("Darud Zorud", R"("secret":true)"));
        world.asset("char/ilse.json", characterJson("Ilse Varn"));
        manager.loadCharactersFromDisk(); // the files were written after the manager was built
        manager.setMainThreadQueue(&queue);
        manager.currentMissionName = "Ice Moon";
        reports.jump = 6;
    }

    CrewWorld world;
    RecordingCrewReports reports;
    MainThreadQueue queue;
    CharacterManager manager;
};

} // namespace

// killCrew marks the member dead with a death icon and gives the death memento with every
// <charName> replaced; with the sound flag one task is queued. A second kill adds no memento but
// still queues a sound and reports the death again, and the death memento never shows in the
// memento reports.
TEST_F(CrewDeaths, KillCrewTwiceGivesOneMementoAndOneReport)
{
    deployAll(manager, {crewMember("Ada"), crewMember("Bo")});
    manager.killCrew(1, "Gone, <charName>, truly <charName>.", true);
    Character& bo = manager.crewRoster[1];
    EXPECT_TRUE(bo.dead);
    EXPECT_TRUE(bo.deathIcon);
    ASSERT_EQ(bo.mementos.size(), 1u);
    EXPECT_EQ(bo.mementos[0]->description, "Gone, Bo, truly Bo.");
    EXPECT_EQ(bo.mementos[0]->origin, "Death - Jump 6, Ice Moon");
    EXPECT_EQ(queue.pending(), 1u); // the sound waits for the main thread

    manager.killCrew(1, "", true);
    EXPECT_EQ(bo.mementos.size(), 1u);
    EXPECT_EQ(queue.pending(), 2u);
    EXPECT_EQ(reports.dead, (std::vector<std::string>{"Bo", "Bo"})); // the profile keeps each name once
    EXPECT_TRUE(reports.mementos.empty());
    EXPECT_FALSE(manager.crewRoster[0].dead);
}

// An empty text keeps the death.json description, still with the name put in, and a false sound
// flag queues nothing.
TEST_F(CrewDeaths, AnEmptyTextKeepsTheFileDescription)
{
    deployAll(manager, {crewMember("Ada")});
    manager.killCrew(0, "", false);
    EXPECT_EQ(manager.crewRoster[0].mementos[0]->description, "Lost at sea, Ada.");
    EXPECT_EQ(queue.pending(), 0u);
}

// Both -1 and 1, one past the only member, are rejected with one logged warning each and no other
// effect.
TEST_F(CrewDeaths, InvalidCrewNumbersChangeNothing)
{
    LogCapture log;
    deployAll(manager, {crewMember("Ada")});
    for (int number : {-1, 1}) {
        manager.killCrew(number, "x", true);
        EXPECT_EQ(log.count("Warning: CharacterManager::killCrew, couldn't find character with id of: " +
                            std::to_string(number)),
                  1);
    }
    EXPECT_FALSE(manager.crewRoster[0].dead);
    EXPECT_TRUE(manager.crewRoster[0].mementos.empty());
    EXPECT_EQ(queue.pending(), 0u);
    EXPECT_TRUE(reports.dead.empty());
}

// killLivingCrew kills the still-living members in roster order after Bo, putting each name into
// the text; here no death icon is set, nothing is queued, and Bo keeps his single memento.
TEST_F(CrewDeaths, KillLivingCrewSkipsTheDead)
{
    deployAll(manager, {crewMember("Ada"), crewMember("Bo"), crewMember("Cy")});
    manager.killCrew(1, "", false);
    manager.killLivingCrew(false, "Their remains may be found in the future, but your memory of <charName> ends "
                                  "along with the mission.");
    EXPECT_EQ(reports.dead, (std::vector<std::string>{"Bo", "Ada", "Cy"}));
    EXPECT_FALSE(manager.crewRoster[0].deathIcon);
    EXPECT_EQ(manager.crewRoster[2].mementos[0]->description,
              "Their remains may be found in the future, but your memory of Cy ends along with the mission.");
    EXPECT_EQ(manager.crewRoster[1].mementos.size(), 1u);
    EXPECT_EQ(queue.pending(), 0u);
}

// removeDeadChars moves every dead member from crewRoster to deadCrew in roster order, keeping the
// dead flag, pictures and mementos but clearing deathIcon; Ada and Ed stay.
TEST_F(CrewDeaths, RemoveDeadCharsMovesEveryDeadMemberInOrder)
{
    deployAll(manager, {crewMember("Ada"), crewMember("Bo"), crewMember("Cy"), crewMember("Di"), crewMember("Ed")});
    for (int number : {1, 2, 3}) {
        manager.killCrew(number, "", false);
    }
    // Taken before removal: Ada, who stays, and Cy, who moves to deadCrew.
    Character* party[] = {manager.deployChars[0], manager.deployChars[2]};
    manager.removeDeadChars();
    ASSERT_EQ(manager.crewRoster.size(), 2u);
    EXPECT_EQ(manager.crewRoster[1].name(), "Ed");
    ASSERT_EQ(manager.deadCrew.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(manager.deadCrew[i].name(), (std::vector<std::string>{"Bo", "Cy", "Di"})[i]);
        EXPECT_TRUE(manager.deadCrew[i].dead);
        EXPECT_FALSE(manager.deadCrew[i].deathIcon);
        EXPECT_EQ(manager.deadCrew[i].layers[0], "portrait.png");
        EXPECT_EQ(manager.deadCrew[i].mementos.size(), 1u);
    }
    // Members keep their addresses when they move.
    EXPECT_EQ(party[0], &manager.crewRoster[0]);
    EXPECT_EQ(party[1], &manager.deadCrew[1]);
}

// Adding 150 recruits grows the roster to 152 without disturbing the landing party: deployChars
// still points at roster entries 0 and 1, medIndex 1 still names Bo, and each recruit gets its own
// four level mementos.
TEST_F(CrewDeaths, NewCrewPastAHundredKeepsTheLandingParty)
{
    deployAll(manager, {crewMember("Ada"), crewMember("Bo")});
    manager.medIndex = 1;
    Character* medic = manager.deployChars[1];
    for (int i = 0; i < 150; ++i) {
        manager.newCrew("Ilse Varn");
    }
    ASSERT_EQ(manager.crewRoster.size(), 152u);
    EXPECT_EQ(manager.deployChars.size(), 2u);
    EXPECT_EQ(manager.crewRoster.indexOf(manager.deployChars[0]), 0);
    EXPECT_EQ(manager.crewRoster.indexOf(medic), 1);
    EXPECT_EQ(manager.getCharName(1), "Bo");
    EXPECT_EQ(manager.crewRoster[151].mementos.size(), 4u);
    // Two copies do not share experience mementos.
    EXPECT_NE(manager.crewRoster[150].mementos[0].get(), manager.crewRoster[151].mementos[0].get());
}

// newCrew adds a member only for a name found among the loaded character files, secret ones
// included, and does not deploy it; Darud also gets the family photo as a fifth memento whose
// origin is just its name.
TEST_F(CrewDeaths, NewCrewFindsSecretCharactersAndGivesDarudHisPhoto)
{
    deployAll(manager, {});
    manager.newCrew("Nobody");
    EXPECT_TRUE(manager.crewRoster.empty());
    manager.newCrew("Ilse Varn");
    manager.newCrew("Darud Zorud");
    ASSERT_EQ(manager.crewRoster.size(), 2u);
    EXPECT_EQ(manager.crewRoster[0].mementos.size(), 4u);
    ASSERT_EQ(manager.crewRoster[1].mementos.size(), 5u);
    EXPECT_TRUE(manager.crewRoster[1].hasMemento("darud_family_photo"));
    EXPECT_EQ(manager.crewRoster[1].mementos[4]->origin, "Family Photo");
    EXPECT_TRUE(manager.deployChars.empty());
}

// startRunFromSelection replaces the roster with copies of the selected members and adds level
// mementos to the copies only.
TEST_F(CrewDeaths, StartingARunCopiesTheSelectionWithExperience)
{
    manager.generate();
    manager.selectedCrew.add(manager.crewRoster[0]);
    manager.startRunFromSelection();
    ASSERT_EQ(manager.crewRoster.size(), 1u);
    EXPECT_EQ(manager.crewRoster[0].name(), "Ilse Varn");
    EXPECT_EQ(manager.crewRoster[0].mementos[0]->name, "Rank 0");
    EXPECT_TRUE(manager.selectedCrew[0].mementos.empty());
}

// setDeploy and removeDeploy take roster indexes: deploying 0 twice adds nothing, removing 0 drops
// Ada, a second removal of 0 finds nothing, and 7 is past the roster.
TEST_F(CrewDeaths, DeployOnlyOnce)
{
    deployAll(manager, {crewMember("Ada"), crewMember("Bo")});
    manager.setDeploy(0);
    EXPECT_EQ(manager.deployChars.size(), 2u);
    manager.removeDeploy(0);
    ASSERT_EQ(manager.deployChars.size(), 1u);
    EXPECT_EQ(manager.deployChars[0]->name(), "Bo");
    manager.removeDeploy(0);
    manager.setDeploy(7);
    EXPECT_EQ(manager.deployChars.size(), 1u);
}
