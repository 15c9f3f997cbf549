/*
 * Exercises Voyage against a SectorWorld: counting living crew, routing sector output to an
 * attached screen, saving and loading through a temporary folder, refusing to save a finished
 * game, handing over a pending mission, and releasing a mission's save request. The fixture points
 * saves at the temp folder and counts finished writes through the onWritten callback, so tests can
 * check how many writes really happened.
 */
#include "voyage/Voyage.h"

#include "crew/CharacterManager.h"
#include "support/CrewFixtures.h"
#include "support/SectorWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class VoyageTest : public ::testing::Test {
protected:
    // Saves go to a throwaway folder, and every completed write bumps `writes`. The tests compare
    // that count against what save() and saveInBackground() should have produced.
    VoyageTest()
    {
        voyage.getSector().fog.setShaderMode(true);
        voyage.getRunningGameSave().setSaveFolder(folder.path().string());
        voyage.setOnWritten([this] { ++writes; });
    }

    TempFolder folder;
    int writes = 0;

    // Must stay declared before `crew` and `voyage`. Members are initialised in declaration order,
    // and both references bind to parts of `world`.
    SectorWorld world;
    CharacterManager& crew = world.crew;
    Voyage& voyage = world.voyage;
};

TEST_F(VoyageTest, CountsOnlyTheLivingMembersOfTheRoster)
{
    struct Case {
        int alive;
        int dead;
    };
    // Covers an empty roster, a roster of only the dead, one of only the living and a mix. Only
    // the alive count may show up in the result.
    for (const Case& c : {Case{0, 0}, Case{0, 2}, Case{3, 0}, Case{2, 1}}) {
        // Empties the roster between cases, so each count sees only that case's members.
        crew.crewRoster.clear();
        for (int i = 0; i < c.alive; ++i) {
            crew.crewRoster.add(crewMember("Alive " + std::to_string(i)));
        }
        for (int i = 0; i < c.dead; ++i) {
            Character fallen = crewMember("Fallen " + std::to_string(i));
            fallen.dead = true;
            crew.crewRoster.add(fallen);
        }
        EXPECT_EQ(voyage.activeCrewCount(), c.alive) << c.alive << " alive, " << c.dead << " dead";
    }
}

TEST_F(VoyageTest, TheSectorReachesItsScreenOnlyWhileOneIsAttached)
{
    RecordingSurroundings screen;
    voyage.attachSectorScreen(&screen);
    voyage.getSector().generate(2024, false);
    voyage.getSector().displaySectorMessage();
    // Takes a snapshot of what the screen received while it was attached. After it is detached
    // with nullptr, the same calls must leave these numbers unchanged.
    const int clockUpdates = screen.clockUpdates;
    const std::size_t recaps = screen.recaps.size();
    EXPECT_GE(clockUpdates, 1);
    ASSERT_GE(recaps, 1u);
    // The first line of the latest recap must be the sector's jump log.
    EXPECT_EQ(screen.recaps.back()[0], voyage.getSector().jumpLog);

    voyage.attachSectorScreen(nullptr);
    voyage.getSector().generate(2025, false);
    voyage.getSector().displaySectorMessage();
    EXPECT_EQ(screen.clockUpdates, clockUpdates);
    EXPECT_EQ(screen.recaps.size(), recaps);
}

TEST_F(VoyageTest, RunsAgainOnlyOnceASavedVoyageLoadedWhole)
{
    voyage.begin();
    // With no save file in the folder, load reports NoSave. It has still dropped the running
    // voyage, as the next check shows.
    EXPECT_EQ(voyage.load(), RunningGameLoad::Outcome::NoSave);
    EXPECT_FALSE(voyage.inProgress()) << "the voyage in memory was given up for the load";

    voyage.getSector().generate(2024, false);
    crew.crewRoster.add(crewMember("Mira Sol", "she/her/hers", 2, 1, 0));
    // A synchronous save counts as exactly one write, before the background save adds a second.
    ASSERT_TRUE(voyage.save());
    EXPECT_EQ(writes, 1);
    voyage.saveInBackground();
    // The load waits for the background save, so it reads what that save wrote.
    EXPECT_EQ(voyage.load(), RunningGameLoad::Outcome::Loaded);
    // Two writes, the synchronous one and the background one, and both are complete by the time
    // load returns.
    EXPECT_EQ(writes, 2);
    EXPECT_TRUE(voyage.inProgress());
    // The loaded sector carries the seed that was generated before saving.
    EXPECT_EQ(voyage.getSector().seed, 2024u);

    voyage.end();
    EXPECT_FALSE(voyage.inProgress());
}

TEST_F(VoyageTest, AnEndedGameIsNotWritten)
{
    voyage.getSector().generate(2024, false);
    // Sets the game-over flag directly. From then on save() returns false, and neither the
    // background save nor shutdown may produce a write or a sessionSave.json file.
    voyage.getMissionManager().gameOver = true;
    EXPECT_TRUE(voyage.isGameOver());
    EXPECT_FALSE(voyage.save());
    voyage.saveInBackground();
    voyage.shutdown();
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sessionSave.json"));
}

TEST_F(VoyageTest, AHandedOverMissionIsTakenOnceWithItsProgressFlag)
{
    Mission mission = makeMission("missions/json/side1.json", "Drifting Hulk");
    bool noProgress = false;
    // Before any mission is handed over there is nothing to take.
    EXPECT_EQ(voyage.takePendingMission(noProgress), nullptr);

    // Passing true marks the hand-over as carrying no progress. The flag comes back through the
    // out-parameter when the mission is taken, and only the first take returns the mission.
    voyage.startMission(&mission, true);
    EXPECT_EQ(voyage.takePendingMission(noProgress), &mission);
    EXPECT_TRUE(noProgress);
    EXPECT_EQ(voyage.takePendingMission(noProgress), nullptr) << "a return to the screen resumes the mission";

    // Without the second argument the flag comes back false.
    voyage.startMission(&mission);
    EXPECT_EQ(voyage.takePendingMission(noProgress), &mission);
    EXPECT_FALSE(noProgress);
}

TEST_F(VoyageTest, AMissionsSaveRequestIsTakenOnceAndOnlyAfterItsScriptHasEnded)
{
    MissionManager& missions = voyage.getMissionManager();
    LuaManager& lua = voyage.getLuaManager();
    EXPECT_FALSE(voyage.takeSaveRequest()) << "no mission asked";

    // A script that acts until the landing party is called back.
    lua.libraryPath = FARWATCH_SOURCE_DIR "/assets/missions/library/library.lua";
    // The script keeps running for as long as the deploy status stays true, so it is still going
    // when the request is made. It ends only through stopScript().
    lua.doThreadedFile(folder.write("holds_on.lua", "while msnMgr:getDeployStatus() do end\nreturn 0\n").string());
    ASSERT_FALSE(lua.scriptEnded()) << "the script runs while the party is deployed";
    // Raised while the script runs: takeSaveRequest must refuse and leave the flag set, not
    // consume it.
    missions.saveRequested = true;
    EXPECT_FALSE(voyage.takeSaveRequest()) << "the script may still change what would be written";
    EXPECT_TRUE(missions.saveRequested.load()) << "the request waits for the script's end";

    lua.stopScript();
    ASSERT_TRUE(lua.scriptEnded());
    // Once the script has ended, the request is granted once and the flag is cleared.
    EXPECT_TRUE(voyage.takeSaveRequest());
    EXPECT_FALSE(missions.saveRequested.load());
    EXPECT_FALSE(voyage.takeSaveRequest()) << "one request, one save";
}

} // namespace
