/*
 * Drives MissionManager directly against fakes for the crew, ship, profile and achievements, with
 * a hand-moved clock installed as Qor's time source. Each test plays both sides in turn: the
 * script side posts lines, choices, deaths and ends, and the main thread calls frame. Posted lines
 * are taken over only by a frame and are then revealed one per frame at a reading pace. Deaths,
 * choice sets and the closing text are tied to that reveal. Other tests cover experience grants,
 * game over, role setup at mission start, and what the manager ignores when not deployed.
 */
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"

#include "support/LogCapture.h"
#include "support/MissionFakes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The mission manager driven directly: the test plays the script (posting calls) and the main
// thread (frames on a hand-moved clock) in turn.
class MissionManagerTest : public ::testing::Test {
protected:
    // The clock must be installed before anything reads the time. deployBeacon leaves the manager
    // deployed on the fixture's mission, which the tests name "Beacon".
    void SetUp() override
    {
        Qor::setTimeSource(&clock);
        crew = FakeCrew::withParty({"Ann", "Bo", "Cy"});
        deployBeacon(manager, mission);
    }
    // Clears the time source so no later test reads a clock that has been destroyed.
    void TearDown() override { Qor::setTimeSource(nullptr); }

    // Runs frames every 50 ms until `until` holds or the time is up; answers the frames run.
    template <class Condition>
    int framesUntil(Condition until, int limit = 400)
    {
        // Answers how many frames ran before the condition held, 0 if it already held, and -1 if
        // it never held within limit frames. The default of 400 frames at 50 ms each covers 20
        // seconds of clock time.
        for (int i = 0; i < limit; ++i) {
            if (until()) {
                return i;
            }
            clock.advanceMilliseconds(50);
            manager.frame();
        }
        return -1;
    }

    std::vector<std::string> shownTexts() const { return ::shownTexts(manager); }

    // Members are initialized in declaration order, so profile must come before campaign, and
    // every fake must come before manager, which is built from them.
    ManualTimeSource clock;
    FakeCrew crew;
    FakeShip ship;
    FakeProfile profile;
    FakeAchievements achievements;
    Mission mission;
    MissionCampaign campaign{profile};
    MissionManager manager{campaign, achievements, crew, profile, ship};
};

// The first line appears 0.1 s after it is taken over, and each later line waits for a delay set
// by the length of the line before it.
TEST_F(MissionManagerTest, LinesAreRevealedAtTheReadingPace)
{
    manager.addLuaMessage("one two three four five six seven eight nine ten eleven twelve thirteen");
    manager.addLuaMessage("next");
    manager.addLuaMessage("last");
    // Posting only queues lines; this first frame moves them into the transcript, and nothing is
    // visible yet.
    manager.frame(); // takes the lines over
    EXPECT_TRUE(shownTexts().empty());

    // 101 ms puts the clock just past the 0.1 s first delay.
    clock.advanceMilliseconds(101);
    manager.frame();
    EXPECT_EQ(shownTexts().size(), 1u); // the first line comes after 0.1 s

    // 12 words at 6 words per second: 2 whole seconds.
    clock.advanceMilliseconds(1999);
    manager.frame();
    EXPECT_EQ(shownTexts().size(), 1u);
    // The second line appears only once the clock is 2001 ms past the first line's reveal; 1999 ms
    // was not enough.
    clock.advanceMilliseconds(2);
    manager.frame();
    EXPECT_EQ(shownTexts().size(), 2u);

    // One word: the next follows at once (0 s delay, but one line per frame).
    clock.advanceMilliseconds(1);
    manager.frame();
    // The one-word "next" has no delay, so "last" is revealed by the very next frame.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{
                                "one two three four five six seven eight nine ten eleven twelve thirteen", "next",
                                "last"}));
}

// While paused, ordinary lines wait for requestAdvance, but headers still appear at once.
// Fast-forward cuts a line's wait to 100 ms.
TEST_F(MissionManagerTest, PausedTextWaitsForARequestAndFastForwardHurries)
{
    manager.transcript().setPaused(true);
    manager.addLuaMessage("a b c d e f g h i j k l m");
    manager.addHeader("header at once");
    manager.addLuaMessage("after");
    manager.frame();
    clock.advanceMilliseconds(500);
    manager.frame();
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"header at once"});
    // One request releases exactly one line, and the request is cleared once it is used.
    manager.transcript().requestAdvance();
    manager.frame();
    EXPECT_EQ(shownTexts().front(), "a b c d e f g h i j k l m");
    EXPECT_FALSE(manager.transcript().isAdvanceRequested());

    manager.transcript().setPaused(false);
    manager.transcript().setFastForward(true);
    clock.advanceMilliseconds(101);
    manager.frame(); // passes the header, reveals "after" after 100 ms instead of 2 s
    EXPECT_EQ(shownTexts().size(), 3u);
}

// From these blanks only two lines are expected in the transcript. The first is a plain line; the
// second comes after the choice set and is taken as a header, shown at once.
TEST_F(MissionManagerTest, BlankLineRuleAndMalformedTags)
{
    manager.addLuaMessage(" ");
    manager.addLuaMessage(" ");
    manager.buildChoice("go");
    manager.finalizeChoice();
    manager.addLuaMessage(" ");
    // A colour tag with an empty component throws invalid_argument. The test then expects the
    // transcript to be the same as if the call had never happened.
    EXPECT_THROW(manager.addLuaMessage("<c=,0,0>bad</c>"), std::invalid_argument);
    manager.addLuaMessage(" "); // the malformed line changed nothing: still right after a set
    manager.frame();
    const auto& lines = manager.transcript().visibleLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].header);
    EXPECT_TRUE(lines[1].header); // accepted after the set, shown at once
    EXPECT_TRUE(lines[1].shown);
}

TEST_F(MissionManagerTest, DeathWaitsForItsLineAndTwoDeathsTakeTwoFrames)
{
    manager.addLuaMessage("Ann steps forward.");
    // killCrew marks the member dead for queries at once, so depCrewLeft drops from 3 to 1. The
    // fake's kill record is written only when the line posted before the death is revealed.
    manager.killCrew(0, "<charName> fell.");
    manager.killCrew(1, "<charName> too.");
    EXPECT_TRUE(crew.party[0].dead); // queries see it at once
    EXPECT_EQ(crew.depCrewLeft(), 1);
    manager.addLuaMessage("Silence.");
    manager.frame();
    EXPECT_TRUE(crew.kills.empty());
    clock.advanceMilliseconds(101);
    manager.frame(); // reveals the line and carries out the first death
    // Each kill record reads "index:text:sound"; "sound" here and "silent" for deaths settled at
    // the end.
    EXPECT_EQ(crew.kills, std::vector<std::string>{"0:<charName> fell.:sound"});
    // Only one death is carried out per frame, so the second death waits for the following frame.
    manager.frame();
    EXPECT_EQ(crew.kills.size(), 2u);
    EXPECT_EQ(crew.kills[1], "1:<charName> too.:sound");
    // An index outside the party throws out_of_range.
    EXPECT_THROW(manager.killCrew(7, "x"), std::out_of_range);
}

TEST_F(MissionManagerTest, DeathWithNoLineQueuedGoesWithTheFirstShownLine)
{
    // With no line before it, the death waits for the first line posted after it and is carried
    // out when that line is revealed.
    manager.killCrew(2, "gone");
    manager.addLuaMessage("First.");
    manager.frame();
    framesUntil([&] { return !crew.kills.empty(); });
    EXPECT_EQ(crew.kills, std::vector<std::string>{"2:gone:sound"});
}

TEST_F(MissionManagerTest, ClosingLineClosesTheMissionOnce)
{
    manager.addLuaMessage("Done here.");
    manager.killCrew(1, "late");
    // Ending settles pending deaths at once and silently. It marks the mission completed, records
    // its name in the profile's planets, and sets endMarker to 0 or more. Lines posted later and a
    // second end are ignored.
    manager.endMission(true);
    EXPECT_EQ(crew.kills, std::vector<std::string>{"1:late:silent"}); // settled at the end, silently
    EXPECT_TRUE(mission.isCompleted);
    EXPECT_EQ(profile.planets, std::vector<std::string>{"Beacon"});
    EXPECT_GE(manager.endMarker.load(), 0);
    manager.addLuaMessage("ignored after the end");
    manager.endMission(false); // a second end does nothing
    EXPECT_TRUE(mission.isCompleted);

    // leave refuses while the manager is still deployed; it is allowed only after the closing text
    // has run.
    EXPECT_FALSE(manager.leave()); // still deployed
    manager.frame();
    // Once the closing text is shown, deployed clears, a save is requested, endMarker goes back to
    // -1 and leave is enabled. The closing line does not yet mention a save.
    ASSERT_NE(framesUntil([&] { return !manager.deployed.load(); }), -1);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Done here.", "",
                                                       "Press LEAVE to exit the terminal."}))
        << "nothing is said of a save before it was written";
    EXPECT_TRUE(manager.saveRequested.load());
    EXPECT_TRUE(manager.isLeaveEnabled());
    EXPECT_EQ(manager.endMarker.load(), -1);
    EXPECT_EQ(crew.kills.size(), 1u);
    EXPECT_TRUE(manager.leave());
    EXPECT_TRUE(manager.leaveRequested.load());
}

TEST_F(MissionManagerTest, TheClosingLineSaysTheGameWasSavedOnlyOnceTheSaveIsConfirmed)
{
    // Without an ended mission there is no closing line to change, so linesRevision stays 0.
    manager.confirmSaved();
    EXPECT_EQ(manager.linesRevision(), 0u) << "no mission has ended: nothing to change";
    manager.addLuaMessage("Done here.");
    manager.endMission(true);
    manager.frame();
    ASSERT_NE(framesUntil([&] { return !manager.deployed.load(); }), -1);
    EXPECT_EQ(shownTexts().back(), "Press LEAVE to exit the terminal.");
    const std::uint64_t before = manager.linesRevision();

    // The confirmation rewrites the closing line in place and raises linesRevision, so the screen
    // knows it must lay the lines out again.
    manager.confirmSaved();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Done here.", "",
                                                       "Press LEAVE to exit the terminal - Your game has been saved."}));
    EXPECT_GT(manager.linesRevision(), before) << "the screen lays the changed line out again";

    // deploy clears the previous mission's lines, so a later confirmation finds nothing to change.
    manager.deploy(); // the next mission
    manager.confirmSaved();
    EXPECT_TRUE(shownTexts().empty()) << "a confirmation finds no closing line of a mission that is gone";
}

// Grants read "rank i:Name" for each party member and "role index letter:Name" in lead, medic,
// engineer order. "side" gives ranks and roles, "outofgas" gives ranks only, and "food" gives
// nothing and records no planet. A missing name shows as "null", and noProgress withholds grants
// but still records the planet.
TEST_F(MissionManagerTest, ExperienceFollowsMissionTypeNameAndRoles)
{
    const struct {
        const char* type;
        const char* name;
        bool noProgress;
        std::vector<std::string> grants;
        std::vector<std::string> planets;
    } cases[] = {
        {"side", "Beacon", false,
         {"rank 0:Beacon", "rank 1:Beacon", "rank 2:Beacon", "role 2 L:Beacon", "role 1 M:Beacon", "role 0 E:Beacon"},
         {"Beacon"}},
        {"outofgas", "Dry", false, {"rank 0:Dry", "rank 1:Dry", "rank 2:Dry"}, {"Dry"}},
        {"food", "Larder", false, {}, {}},
        {"side", nullptr, false, {"role 2 L:null", "role 1 M:null", "role 0 E:null"}, {"null"}},
        {"side", "Quiet", true, {}, {"Quiet"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A fresh party each time empties the fake's grant list, so each case sees only its own
        // grants.
        crew = FakeCrew::withParty({"Ann", "Bo", "Cy"});
        crew.engIndex = 0;
        crew.medIndex = 1;
        crew.leadIndex = 2;
        profile.planets.clear();
        Mission m;
        m.details["Mission Type"] = c.type;
        if (c.name) {
            m.details["Name"] = c.name;
        }
        manager.noProgress = c.noProgress;
        manager.startMission(&m);
        manager.deploy();
        // Ending with false still grants experience but leaves the mission not completed.
        manager.endMission(false);
        EXPECT_EQ(crew.grants, c.grants);
        EXPECT_EQ(profile.planets, c.planets);
        EXPECT_FALSE(m.isCompleted);
    }
}

TEST_F(MissionManagerTest, LostGameKillsTheLandingPartyAndWonGameNamesSurvivors)
{
    // Members already dead are skipped, so only members 0 and 2 receive lostGameDeath.
    crew.party[1].dead = true; // died earlier: not killed again
    manager.endGame(false);
    EXPECT_EQ(crew.kills, (std::vector<std::string>{std::string("0:") + MissionManager::lostGameDeath + ":sound",
                                                    std::string("2:") + MissionManager::lostGameDeath + ":sound"}));
    EXPECT_TRUE(manager.gameLost);
    EXPECT_TRUE(manager.gameOver.load());
    EXPECT_EQ(achievements.unlocked, std::vector<std::string>{"party_wipe"});
    EXPECT_TRUE(mission.isCompleted);
    manager.frame();
    framesUntil([&] { return !manager.deployed.load(); });
    EXPECT_EQ(shownTexts().back(), "Press LEAVE to exit the terminal.");
    // A lost game runs the closing text but requests no save.
    EXPECT_FALSE(manager.saveRequested.load()); // no save after a game over

    crew = FakeCrew::withParty({"Ann", "Bo"});
    crew.rosterExtra = {"Dee"};
    // gameOver must be cleared by hand before a new mission can start.
    manager.gameOver = false;
    manager.startMission(&mission);
    manager.deploy();
    // The end screen set before endGame(true) is kept. The survivors are listed as the party
    // first, then the roster extras.
    manager.setEndScreen("end_drake_keeper.png");
    manager.endGame(true);
    EXPECT_EQ(profile.survivors, (std::vector<std::string>{"Ann", "Bo", "Dee"}));
    EXPECT_TRUE(manager.hasEndScreen);
    EXPECT_EQ(manager.endScreen, "end_drake_keeper.png");
}

// With difficulty 4, one extra unlocks the achievement and two extras do not. The expected results
// fit only if the count leaves out the member named "Darud Zorud", so exactly four must be
// counted.
TEST_F(MissionManagerTest, FullTeamCheckCountsExactly)
{
    campaign.difficulty = 4;
    crew = FakeCrew::withParty({"A", "B", "C", "Darud Zorud"});
    crew.rosterExtra = {"D"};
    manager.checkFullTeamAchievement();
    EXPECT_EQ(achievements.unlocked, std::vector<std::string>{"everyone_lives"});
    crew.rosterExtra = {"D", "E"};
    manager.checkFullTeamAchievement(); // five: more than four requests nothing
    EXPECT_EQ(achievements.unlocked.size(), 1u);
}

TEST_F(MissionManagerTest, StartMissionSetsRolesLocationAndCryoItem)
{
    // The cryo item survives a mission start with no food when the mission is not the starvation
    // event.
    manager.addQuestItem("starvation_cryo_active");
    ship.food = 0;
    crew.engIndex = 0;
    crew.medIndex = 0;
    crew.leadIndex = 1;
    crew.platforms.clear();
    manager.startMission(&mission);
    EXPECT_TRUE(manager.hasQuestItem("starvation_cryo_active"));
    // Each role places its member as "index letter", so member 0 holds both the engineer and medic
    // platforms.
    EXPECT_EQ(crew.platforms, (std::vector<std::string>{"0E", "0M", "1L"}));
    EXPECT_EQ(manager.locationLabel, "Location: Beacon");
    EXPECT_TRUE(manager.hasLead() && manager.hasMed() && manager.hasEng());

    ship.food = 1;
    Mission event;
    event.details["Mission Type"] = "starvation";
    // The starvation event, started with food on board, removes the cryo item. It labels the
    // location as aboard the Duvi and leaves no lead assigned.
    manager.startMission(&event);
    EXPECT_FALSE(manager.hasQuestItem("starvation_cryo_active"));
    EXPECT_EQ(manager.locationLabel, "Location: On board the Duvi");
    EXPECT_FALSE(manager.hasLead());
}

// Options are numbered "N. text" when built, and numbering restarts with each set after
// finalizeChoice. getChoiceResponse answers -1 for a set not yet taken over, an index out of
// range, an unanswered set, or any set once the mission has ended.
TEST_F(MissionManagerTest, ChoicesAreNumberedShownAnsweredAndOfferedAgain)
{
    manager.addLuaMessage("Which way?");
    manager.addLuaMessage("Decide.");
    manager.buildChoice("Left");
    manager.buildLockedChoice("Up (needs a pilot)");
    manager.buildChoice("Right");
    manager.finalizeChoice();
    manager.buildChoice("next set starts again");
    EXPECT_EQ(manager.choiceBuilder[0].text, "1. next set starts again");
    manager.choiceBuilder.clear();
    EXPECT_EQ(manager.getChoiceResponse(0), -1); // not taken over yet
    manager.frame();
    EXPECT_EQ(manager.getChoiceResponse(0), -1);
    EXPECT_EQ(manager.getChoiceResponse(-1), -1);
    EXPECT_EQ(manager.getChoiceResponse(1), -1);

    // The set (after two lines) is shown with the first line, one line early.
    ASSERT_NE(framesUntil([&] { return manager.transcript().visibleChoiceSets()[0].shown; }), -1);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Which way?"});
    const auto& set = *manager.transcript().visibleChoiceSets()[0].set;
    EXPECT_EQ(set.options[0].text, "1. Left");
    EXPECT_EQ(set.options[1].text, "2. Up (needs a pilot)");
    EXPECT_TRUE(set.options[1].locked);

    // answerByDigit is 1-based and refuses locked options. A successful answer requests an advance
    // and stores the 0-based index, so digit 3 stores 2.
    EXPECT_FALSE(manager.transcript().answerByDigit(2)); // locked
    EXPECT_FALSE(manager.transcript().answerChoice(0, 1, true));
    EXPECT_TRUE(manager.transcript().answerByDigit(3));
    EXPECT_TRUE(manager.transcript().isAdvanceRequested());
    EXPECT_EQ(manager.getChoiceResponse(0), 2);
    EXPECT_FALSE(manager.transcript().answerChoice(0, 0, true)); // answered sets take no more answers

    // rechoice posts the set again as a new set numbered 1. The new set keeps locked options
    // locked and also locks the option chosen before.
    manager.rechoice(0);
    manager.frame();
    ASSERT_EQ(manager.transcript().visibleChoiceSets().size(), 2u);
    const auto& again = *manager.transcript().visibleChoiceSets()[1].set;
    EXPECT_EQ(again.number, 1);
    EXPECT_FALSE(again.options[0].locked);
    EXPECT_TRUE(again.options[1].locked);
    EXPECT_TRUE(again.options[2].locked); // the option chosen before
    EXPECT_THROW(manager.rechoice(5), std::out_of_range);

    manager.endMission(true);
    EXPECT_EQ(manager.getChoiceResponse(0), -1); // after the end marker
}

TEST_F(MissionManagerTest, RechoiceOfAnUnansweredSetKeepsEveryOption)
{
    // For a set never answered, rechoice locks only the options that were locked already.
    manager.buildChoice("a");
    manager.buildLockedChoice("b");
    manager.finalizeChoice();
    manager.rechoice(0);
    manager.frame();
    const auto& again = *manager.transcript().visibleChoiceSets()[1].set;
    EXPECT_FALSE(again.options[0].locked);
    EXPECT_TRUE(again.options[1].locked);
}

TEST_F(MissionManagerTest, NothingActsWhenNotDeployed)
{
    // After abandonMission, lines, deaths, choice sets and ends are all ignored, and leave is
    // allowed at once. The choice builder is not cleared.
    manager.abandonMission();
    manager.addLuaMessage("x");
    manager.killCrew(0, "x");
    manager.buildChoice("kept");
    manager.finalizeChoice();
    manager.endMission(true);
    manager.frame();
    EXPECT_TRUE(manager.transcript().visibleLines().empty());
    EXPECT_TRUE(manager.transcript().visibleChoiceSets().empty());
    EXPECT_FALSE(crew.party[0].dead);
    EXPECT_EQ(manager.choiceBuilder.size(), 1u); // the builder keeps its options
    EXPECT_FALSE(mission.isCompleted);
    EXPECT_FALSE(manager.getDeployStatus());
    EXPECT_TRUE(manager.leave());
}

TEST_F(MissionManagerTest, PrintsHeadersAtOnceAndLinesWhenRevealedAndMouseAnswers)
{
    // With missionPrint on, headers are logged as soon as they are posted, with colour tags
    // stripped. Lines are logged when revealed, and answers are logged as "> " plus the option
    // text.
    manager.settings.missionPrint = true;
    LogCapture log;
    manager.addLuaMessage("Hello <c=255,0,0>Ann</c>.");
    manager.addHeader("HEAD <c=1,2,3>x</c>");
    EXPECT_EQ(log.count("HEAD x"), 1);
    EXPECT_EQ(log.count("Hello Ann."), 0);
    manager.buildChoice("Go");
    manager.finalizeChoice();
    manager.frame();
    framesUntil([&] { return shownTexts().size() == 2 && manager.transcript().visibleChoiceSets()[0].shown; });
    EXPECT_EQ(log.count("Hello Ann."), 1);
    EXPECT_TRUE(manager.transcript().answerChoice(0, 0, true));
    EXPECT_EQ(log.count("> 1. Go"), 1);
}

TEST_F(MissionManagerTest, ClearMessagesEmptiesTheScreen)
{
    manager.addLuaMessage("a");
    manager.buildChoice("b");
    manager.finalizeChoice();
    manager.frame();
    // clearMessages empties both visible lines and visible choice sets.
    manager.clearMessages();
    EXPECT_TRUE(manager.transcript().visibleLines().empty());
    EXPECT_TRUE(manager.transcript().visibleChoiceSets().empty());
}

} // namespace
