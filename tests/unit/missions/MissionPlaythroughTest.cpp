/*
 * Exercises MissionPlaythrough, which plays a mission's JSON and Lua files from an asset folder.
 * Each play takes a starting party, a seed, an option chooser and a step budget, and returns a
 * PlaythroughRun recording lines, choice sets, kills, items, achievements and faults. Each test
 * writes small missions into a temporary folder next to a copy of the game's Lua library, plays
 * them, and checks how the mission ended. The tests also check that script errors, runaway loops,
 * bad crew queries, untold deaths, acts after the end and wrong pronoun text are reported. Helpers
 * reduce recorded lines to plain text, so checks ignore colour tags.
 */
#include "missions/ColourTags.h"
#include "support/MissionPlayChecks.h"
#include "support/MissionPlaythrough.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Reads a whole file into a string; used to copy the game's library into the test folder.
std::string playthroughFileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds a mission JSON in the shape the loader reads: prefixed display keys plus a "non Display
// Items" object. The Lua path is missions/lua/<script>.lua. The type is pasted in unescaped, so it
// must not contain quotes.
std::string missionFile(const std::string& script, const std::string& type)
{
    return R"({ "1Name": "Fixture", "2Location": "Nowhere", "3Briefing": "B.", "4Advice": "A.",
  "non Display Items": { "Min Crew": 1, "Max Crew": 2, "Mission Type": ")" + type + R"(",
  "Lua file": "missions/lua/)" + script + R"(.lua" } })";
}

// Parses each recorded line's colour tags and keeps only the plain text.
std::vector<std::string> plainLines(const PlaythroughRun& run)
{
    std::vector<std::string> lines;
    for (const std::string& line : run.lines) lines.push_back(ColourTags::plainText(ColourTags::parse(line)));
    return lines;
}

// True if the text appears anywhere inside any plain line, not only as a whole line.
bool shows(const PlaythroughRun& run, const std::string& text)
{
    const std::vector<std::string> lines = plainLines(run);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// One member, Ann, with the given pronouns; `aboard` stay on the ship.
PlaythroughStart annAlone(const std::string& pronouns = "they/them/theirs", std::vector<std::string> aboard = {})
{
    PlaythroughStart start;
    // Only the name and pronouns change between calls; the other member fields are the same for
    // every party built here.
    start.party = {FakeCrewMember{"Ann", false, 5, 5, 5, {}, {}, pronouns}};
    start.onShip = std::move(aboard);
    return start;
}

// A chooser that always takes the first offered option, whatever the options or the random state.
const auto firstOption = [](const std::vector<OfferedOption>&, std::mt19937&) { return 0; };

// The runner on small missions of its own, in an asset folder with the game's library: it must
// answer what is shown, report how the mission ended, and catch the faults it exists to catch.
class MissionPlaythroughTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture scripts call run, say, ask and the other helpers, which come from this
        // library. FARWATCH_SOURCE_DIR is joined to the path at compile time.
        folder.write("missions/library/library.lua",
                     playthroughFileText(FARWATCH_SOURCE_DIR "/assets/missions/library/library.lua"));
    }
    // Writes the JSON and Lua files under the same name, matching the paths missionFile puts in
    // the JSON.
    void addMission(const std::string& name, const std::string& script, const std::string& type = "side")
    {
        folder.write("missions/json/" + name + ".json", missionFile(name, type));
        folder.write("missions/lua/" + name + ".lua", script);
    }
    PlaythroughRun play(const std::string& name, std::uint32_t seed, const MissionPlaythrough::Chooser& chooser,
                        int budget = 400)
    {
        return play(name, annAlone(), seed, chooser, budget);
    }
    // The asset root is passed with a trailing slash, and the mission is named by its path
    // relative to that root.
    PlaythroughRun play(const std::string& name, const PlaythroughStart& start, std::uint32_t seed = 1,
                        const MissionPlaythrough::Chooser& chooser = firstOption, int budget = 400)
    {
        return MissionPlaythrough(folder.path().string() + "/")
            .play("missions/json/" + name + ".json", start, seed, chooser, budget);
    }

    TempFolder folder;
};

// Answering 3 ("Right") kills the only member, and the script returns if the mission has ended.
// Otherwise it offers the set again, gives an item and a memento, calls once("add_darud") and
// finishes.
const char* const twoSets = R"lua(
return run(function()
    head("FIXTURE")
    say("Which way?")
    local a = ask({ "Left", { text = "Up (needs wings)", locked = true }, "Right" })
    if a == 3 then
        die(anyone(), "<charName> took the right.")
        if ENDED then return end
    end
    say("Again?")
    askAgain()
    give("fixture_done")
    gift(anyone(), "fixture_memento")
    once("add_darud")
    finish()
end))lua";

TEST_F(MissionPlaythroughTest, PlaysEachAnswerToTheEndAndReportsIt)
{
    addMission("two_sets", twoSets);
    const struct {
        const char* name;
        int firstAnswer;
        bool lost;
        std::size_t sets;
    } cases[] = {
        {"left, then again", 0, false, 2},
        {"right: the only member dies", 2, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        // The first call answers with the case's option; later calls pick at random from the
        // seeded generator. asked is captured by reference so it counts across calls.
        const PlaythroughRun run = play("two_sets", 7, [&](const std::vector<OfferedOption>& options, std::mt19937& rng) {
            return asked++ == 0 ? c.firstAnswer : MissionPlaythrough::randomChoice(options, rng);
        });
        ASSERT_TRUE(run.closed) << run.describe();
        EXPECT_TRUE(run.withinBudget);
        EXPECT_TRUE(run.popups.empty());
        EXPECT_TRUE(run.badCrewQueries.empty());
        ASSERT_EQ(run.sets.size(), c.sets) << run.describe();
        EXPECT_EQ(run.sets[0].options.size(), 3u);
        EXPECT_TRUE(run.sets[0].options[1].locked);
        EXPECT_EQ(run.gameLost, c.lost);
        EXPECT_EQ(run.nobodyLeft, c.lost);
        if (c.lost) {
            EXPECT_EQ(run.endScreen, "end_lost_silence.png");
            EXPECT_NE(std::find_if(run.kills.begin(), run.kills.end(),
                                   [](const std::string& kill) {
                                       return kill.rfind("0:<charName> took the right.", 0) == 0;
                                   }),
                      run.kills.end());
        } else {
            EXPECT_TRUE(run.completed);
            // The second offering locks the option chosen in the first.
            EXPECT_TRUE(run.sets[1].options[0].locked); // chosen before
            // once("add_darud") shows up both as the quest item "ach_add_darud" and as the
            // achievement "add_darud".
            EXPECT_EQ(run.questItems, (std::vector<std::string>{"fixture_done", "ach_add_darud"}));
            EXPECT_EQ(run.mementos, std::vector<std::string>{"fixture_memento"});
            EXPECT_EQ(run.achievements, std::vector<std::string>{"add_darud"});
            EXPECT_EQ(run.lines.back(), "Press LEAVE to exit the terminal.");
        }
    }
}

TEST_F(MissionPlaythroughTest, ReportsTheFaultsItIsThereToCatch)
{
    // A Lua error should produce one popup. An endless ask loop should exhaust a budget of 30
    // while recording at least 10 sets. A query for member 9 should be recorded as the manager
    // call it made, while the run still closes.
    addMission("errors", "return run(function() say(\"x\") error(\"boom\") end)");
    addMission("never_ends", "return run(function() while true do ask({ \"Again\" }) end end)");
    addMission("bad_query", "return run(function() say(cname(9)) end)");
    const auto first = [](const std::vector<OfferedOption>&, std::mt19937&) { return 0; };

    const PlaythroughRun failed = play("errors", 1, first);
    EXPECT_EQ(failed.popups.size(), 1u);
    EXPECT_FALSE(failed.completed);

    const PlaythroughRun endless = play("never_ends", 1, first, 30);
    EXPECT_FALSE(endless.withinBudget);
    EXPECT_GE(endless.sets.size(), 10u);

    const PlaythroughRun query = play("bad_query", 1, first);
    EXPECT_TRUE(query.closed);
    EXPECT_EQ(query.badCrewQueries, std::vector<std::string>{"getCharColoredName(9)"});
}

TEST_F(MissionPlaythroughTest, TheSeedDecidesTheScriptsRollsAndTheParty)
{
    // Four rolls are joined into one line, so the line shows that roll sequence for the seed.
    addMission("rolls", "return run(function() say(\"roll \" .. roll() .. roll() .. roll() .. roll()) end)");
    const auto first = [](const std::vector<OfferedOption>&, std::mt19937&) { return 0; };
    const auto rolled = [&](std::uint32_t seed) {
        const PlaythroughRun run = play("rolls", seed, first);
        return run.lines.empty() ? std::string() : run.lines.front();
    };
    EXPECT_FALSE(rolled(3).empty());
    EXPECT_EQ(rolled(3), rolled(3));
    std::set<std::string> differentRolls;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) differentRolls.insert(rolled(seed));
    // At least four distinct lines out of six seeds shows the rolls depend on the seed.
    EXPECT_GE(differentRolls.size(), 4u) << "the script's rolls do not follow the seed";

    // The same seed must give the same party, and across 40 seeds the party size stays within the
    // bounds of 1 and 4 passed here.
    const PlaythroughStart a = MissionPlaythrough::randomStart(9, 1, 4, {"Farmer"}, {"x"});
    const PlaythroughStart b = MissionPlaythrough::randomStart(9, 1, 4, {"Farmer"}, {"x"});
    EXPECT_EQ(a.describeParty(), b.describeParty());
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const PlaythroughStart s = MissionPlaythrough::randomStart(seed, 1, 4, {}, {});
        EXPECT_GE(s.party.size(), 1u);
        EXPECT_LE(s.party.size(), 4u);
    }
}

// A death is told in its own words beside it, and nothing of the scene happens once the
// farwatch or the whole crew is gone.
TEST_F(MissionPlaythroughTest, ADeathIsToldAndALostFarwatchEndsTheScene)
{
    // die stops the scene, so the later say, food, gift and give must never take effect. When the
    // item "other_screen" is held, die's third argument supplies the end screen.
    addMission("fall", R"lua(
return run(function()
    say("The ice gives.")
    if has("other_screen") then die(0, "<charName> fell.", "end_lost_hull.png") else die(0, "<charName> fell.") end
    say("Afterwards the farwatch salvages the stores.")
    food(5)
    gift(0, "fall_memento")
    give("salvaged")
    finish()
end))lua");
    const struct {
        const char* name;
        std::vector<std::string> aboard, held;
        bool gameLost;
        const char* endScreen;
    } cases[] = {
        {"crew left aboard: the mission ends open", {"Keeper"}, {}, false, ""},
        {"nobody aboard: the game is lost", {}, {}, true, "end_lost_silence.png"},
        {"nobody aboard, the script's own end screen", {}, {"other_screen"}, true, "end_lost_hull.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Crew left aboard keeps the game alive: the party is lost but the game is not, and the
        // Duvi's call follows. With nobody aboard, the game is lost, the mission counts as
        // completed, and party_wipe is unlocked in every case.
        PlaythroughStart start = annAlone("she/her/hers", c.aboard);
        start.heldItems = c.held;
        const PlaythroughRun run = play("fall", start);
        ASSERT_TRUE(run.closed) << run.describe();
        EXPECT_TRUE(run.popups.empty());
        EXPECT_TRUE(shows(run, "[LOST] Ann fell.")) << run.describe();
        ASSERT_EQ(run.kills.size(), 1u);
        // The kill record keeps the raw "<charName>" text; only the shown line has the name filled
        // in.
        EXPECT_EQ(run.kills.front().rfind("0:<charName> fell.:", 0), 0u) << run.kills.front();
        EXPECT_TRUE(untoldDeaths(run).empty());
        EXPECT_FALSE(shows(run, "salvages"));
        EXPECT_TRUE(run.actsAfterEnd.empty()) << run.actsAfterEnd.front();
        EXPECT_EQ(run.ship.food, start.food);
        EXPECT_TRUE(run.mementos.empty());
        EXPECT_EQ(std::count(run.questItems.begin(), run.questItems.end(), "salvaged"), 0);
        EXPECT_EQ(run.completed, c.gameLost); // a lost game ends its mission as played
        EXPECT_EQ(run.gameLost, c.gameLost);
        EXPECT_EQ(run.partyLost, !c.gameLost);
        EXPECT_EQ(run.endScreen, c.endScreen);
        EXPECT_EQ(shows(run, "The Duvi calls the farwatch"), !c.gameLost);
        EXPECT_EQ(std::count(run.achievements.begin(), run.achievements.end(), "party_wipe"), 1);
    }
}

TEST_F(MissionPlaythroughTest, AnInjuryIsToldWithOrWithoutTheMedicalCache)
{
    addMission("wound", R"lua(
return run(function()
    injure(0, "<charName> was cut down.")
    say("The farwatch flies home.")
end))lua");
    // With med_cache held, the injury is told as a medical save, nobody dies and the scene goes on
    // to complete. Without it, the member is lost and the rest of the scene never runs.
    for (const bool cache : {true, false}) {
        SCOPED_TRACE(cache ? "with the cache" : "without");
        PlaythroughStart start = annAlone("xe/xem/xyrs", {"Keeper"});
        if (cache) start.heldItems = {"med_cache"};
        const PlaythroughRun run = play("wound", start);
        EXPECT_EQ(shows(run, "[MEDICAL] The medical cache keeps Ann alive."), cache);
        EXPECT_EQ(shows(run, "[LOST] Ann was cut down."), !cache);
        EXPECT_EQ(run.kills.size(), cache ? 0u : 1u);
        EXPECT_EQ(shows(run, "The farwatch flies home."), cache);
        EXPECT_EQ(run.completed, cache);
        EXPECT_TRUE(untoldDeaths(run).empty());
    }
}

// Each pronoun set a crew file may hold, in either case, reads right in every helper.
TEST_F(MissionPlaythroughTest, PronounHelpersReadRightForEverySet)
{
    // Uses each pronoun helper: their before a noun, his as the standalone possessive, he as
    // subject, agree to pick the verb form, and him as object.
    addMission("pronouns", R"lua(
return run(function()
    say(their(0) .. " steps / " .. his(0) .. " / " .. he(0) .. " " .. agree(0, "slams", "slam") .. " / " .. him(0))
end))lua");
    const struct {
        const char* set;
        const char* reads;
    } cases[] = {
        {"he/him/his", "his steps / his / he slams / him"},
        {"she/her/hers", "her steps / hers / she slams / her"},
        {"They/Them/Theirs", "their steps / theirs / they slam / them"},
        {"xe/xem/xyrs", "xyr steps / xyrs / xe slams / xem"},
        {"zi/zir/zirs", "zir steps / zirs / zi slams / zir"},
        {"Fae/Faer/Faers", "faer steps / faers / fae slams / faer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        const PlaythroughRun run = play("pronouns", annAlone(c.set));
        ASSERT_FALSE(run.lines.empty()) << run.describe();
        EXPECT_EQ(plainLines(run).front(), c.reads);
        EXPECT_TRUE(textFaults(run).empty()) << textFaults(run).front();
    }
}

// The checks every played mission passes find the faults they are there to find, and pass
// the same lines written right.
TEST_F(MissionPlaythroughTest, TheLineChecksFindBrokenLines)
{
    const struct {
        const char* name;
        const char* pronouns;
        const char* script;
        const char* fault; // "" when the line is right
    } cases[] = {
        {"independent possessive before a noun", "she/her/hers", "say(cname(0) .. ' follows in ' .. his(0) .. ' steps.')",
         "\"hers steps\""},
        {"possessive before a noun, right", "she/her/hers", "say(cname(0) .. ' follows in ' .. their(0) .. ' steps.')", ""},
        {"independent possessive where it belongs", "zi/zir/zirs", "say('The choice is ' .. his(0) .. ' to make.')", ""},
        {"player-made set before a noun", "zi/zir/zirs", "say(cname(0) .. ' empties ' .. his(0) .. ' pockets.')",
         "\"zirs pockets\""},
        {"they with the verb of she", "they/them/theirs", "say('Then ' .. he(0) .. ' slams into the hull.')",
         "\"they slams\""},
        {"they with its own verb", "they/them/theirs",
         "say('Then ' .. he(0) .. ' ' .. agree(0, 'slams', 'slam') .. ' into the hull.')", ""},
        {"an empty name", "he/him/his", "say('The recorder shatters as ' .. pname(5) .. ' lifts it free.')",
         "an empty name"},
        {"an empty name before 's", "he/him/his", "say(pname(5) .. \"'s tether snaps.\")", "an empty name"},
        {"a pronoun in capitals", "They/Them/Theirs", "say('The cold finds ' .. charMgr:getObliquePronoun(0) .. '.')",
         "a capitalised pronoun"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same "line" mission, so the play reads the current case's script.
        addMission("line", std::string("return run(function() ") + c.script + " end)");
        const PlaythroughRun run = play("line", annAlone(c.pronouns));
        const std::vector<std::string> faults = textFaults(run);
        SCOPED_TRACE(run.describe());
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
        }
    }
}

TEST_F(MissionPlaythroughTest, FindsADeathUntoldAndWhatAScriptDoesAfterItsEnd)
{
    // Calling msnMgr:killCrew directly, instead of die, kills Ann with no line telling it, which
    // untoldDeaths reports.
    addMission("silent_death", "return run(function() say('Dark.') msnMgr:killCrew(0, '<charName> fell.') end)");
    const PlaythroughRun silent = play("silent_death", annAlone("he/him/his", {"Keeper"}));
    EXPECT_EQ(untoldDeaths(silent), std::vector<std::string>{"Ann dies untold: <charName> fell."});

    // After finish, the ship and message calls are recorded in actsAfterEnd as "food 3" and "say:
    // late", and "late" never reaches the screen.
    addMission("after_end", "return run(function() finish() ship:adjustFood(3) msnMgr:addMessage('late') end)");
    const PlaythroughRun late = play("after_end", annAlone());
    EXPECT_EQ(late.actsAfterEnd, (std::vector<std::string>{"food 3", "say: late"}));
    EXPECT_FALSE(shows(late, "late"));
}

// A farwatch woken from cryo-sleep to land is told so; a scene aboard the ship is not.
TEST_F(MissionPlaythroughTest, ACrewAsleepIsWokenToLand)
{
    // Both runs hold the cryo item with no food. Only the "side" mission's first line begins with
    // the waking text.
    for (const char* type : {"side", "random"}) {
        SCOPED_TRACE(type);
        addMission("landing", "return run(function() say('The hatch opens.') end)", type);
        PlaythroughStart start = annAlone();
        start.heldItems = {"starvation_cryo_active"};
        start.food = 0;
        const std::vector<std::string> lines = plainLines(play("landing", start));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().find("You wake a farwatch") == 0, std::string(type) == "side") << lines.front();
    }
}

// A scene may ask for the step of a research line it answers; once that step is held, the
// line goes on from its first open step.
TEST_F(MissionPlaythroughTest, ResearchGrantsTheStepASceneAnswers)
{
    // The first request for step 4 grants it and answers 4. A second request answers 0, the first
    // open step, and research without a step answers 0.
    addMission("research", R"lua(
return run(function()
    say("steps " .. research("transsolarobject", 4) .. " " .. research("transsolarobject", 4) .. " "
        .. research("blackhole"))
end))lua");
    const PlaythroughRun run = play("research", annAlone());
    EXPECT_TRUE(shows(run, "steps 4 0 0")) << run.describe();
    EXPECT_TRUE(shows(run, "[DOVIR] Question 11 of 11 answered"));
    // Each granted step appears exactly once as the item "dovir_<line>_research_<step>".
    for (const char* item : {"dovir_transsolarobject_research_4", "dovir_transsolarobject_research_0",
                             "dovir_blackhole_research_0"})
        EXPECT_EQ(std::count(run.questItems.begin(), run.questItems.end(), item), 1) << item;
}

} // namespace
