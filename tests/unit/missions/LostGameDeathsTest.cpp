// A lost game on the real crew records: every member dies once, in the profile's reports, in
// the death sounds and on the dead list, and keeps the death the mission gave it.
#include "core/MainThreadQueue.h"
#include "core/QorText.h"
#include "crew/CharacterManager.h"
#include "missions/CrewForMissions.h"
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"
#include "platform/Clock.h"

#include "support/CrewFixtures.h"
#include "support/MissionFakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class LostGameDeaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.asset("mementos/death.json", R"({"Name":"Death","Description":"<charName> is gone",
                                               "InsetSprite":"inset.png","MementoSprite":"skull.png"})");
        world.asset("mementos/images/inset.png", "inset bytes");
        world.asset("mementos/images/skull.png", "skull bytes");
        Qor::setTimeSource(&clock);
        std::vector<Character> party = {crewMember("Ann"), crewMember("Bo"), crewMember("Cy")};
        for (Character& member : party) {
            member.addDynamicMementos(); // the mission's rank goes to these, not to the death
        }
        deployAll(crew, party);
        crew.crewRoster.add(crewMember("Dee")); // on the ship
        crew.setMainThreadQueue(&queue);
        deployBeacon(manager, mission);
    }
    void TearDown() override
    {
        crew.setMainThreadQueue(nullptr);
        Qor::setTimeSource(nullptr);
    }

    // Main-thread frames, 50 ms apart, until `until` holds (false when it never did).
    template <class Condition>
    bool framesUntil(Condition until)
    {
        for (int i = 0; i < 400 && !until(); ++i) {
            clock.advanceMilliseconds(50);
            manager.frame();
        }
        return until();
    }

    // The game-over leave as the mission screen does it: the dead leave the roster, then the
    // rest of the crew dies with the lost game.
    void leaveLostGame()
    {
        crew.removeDeadChars();
        crew.killLivingCrew(false, MissionManager::lostGameDeath);
    }

    // Every member of the dead list and the roster with this name.
    std::vector<const Character*> named(const std::string& name) const
    {
        std::vector<const Character*> found;
        for (const CrewList* list : {&crew.deadCrew, &crew.crewRoster}) {
            for (const Character& member : *list) {
                if (member.name() == name) {
                    found.push_back(&member);
                }
            }
        }
        return found;
    }

    CrewWorld world;
    RecordingCrewReports reports;
    MainThreadQueue queue; // holds one death sound per death carried out with its sound
    ManualTimeSource clock;
    CharacterManager crew;
    CrewForMissions missionCrew{crew};
    FakeShip ship;
    FakeProfile profile;
    FakeAchievements achievements;
    Mission mission;
    MissionCampaign campaign{profile};
    MissionManager manager{campaign, achievements, missionCrew, profile, ship};
};

} // namespace

TEST_F(LostGameDeaths, EveryMemberDiesOnceAndKeepsTheDeathTheMissionGaveIt)
{
    // Ann died earlier in the mission and her death was shown; Bo's death is ordered but its line
    // is still unread when the script loses the game; Cy was alive.
    manager.addLuaMessage("The floor gives way.");
    manager.killCrew(0, "<charName> fell into the dark.");
    ASSERT_TRUE(framesUntil([&] { return reports.dead.size() == 1; }));
    EXPECT_EQ(queue.pending(), 1u) << "Ann's death sound";
    manager.addLuaMessage("The door will not hold.");
    manager.killCrew(1, "<charName> stayed behind to hold the door.");
    manager.endGame(false);
    ASSERT_TRUE(framesUntil([&] { return !manager.deployed.load(); }));
    leaveLostGame();

    EXPECT_EQ(reports.dead, (std::vector<std::string>{"Ann", "Bo", "Cy", "Dee"})) << "each death reported once";
    EXPECT_EQ(queue.pending(), 3u) << "one death sound for each of the landing party";
    EXPECT_EQ(crew.deadCrew.size(), 3u) << "the landing party, each once";
    const struct {
        const char* name;
        std::string death;
    } deaths[] = {
        {"Ann", "Ann fell into the dark."},
        {"Bo", "Bo stayed behind to hold the door."},
        {"Cy", Qor::replaceAll(MissionManager::lostGameDeath, "<charName>", "Cy")},
        {"Dee", Qor::replaceAll(MissionManager::lostGameDeath, "<charName>", "Dee")},
    };
    for (const auto& row : deaths) {
        SCOPED_TRACE(row.name);
        const std::vector<const Character*> found = named(row.name);
        ASSERT_EQ(found.size(), 1u);
        const Character* member = found.front();
        EXPECT_TRUE(member->dead);
        std::vector<std::string> deathTexts;
        for (const auto& memento : member->mementos) {
            if (memento->loadedFilename == "death.json") {
                deathTexts.push_back(memento->description);
            }
        }
        EXPECT_EQ(deathTexts, std::vector<std::string>{row.death});
    }
}
