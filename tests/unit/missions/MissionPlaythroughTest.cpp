#include "support/MissionPlaythrough.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

std::string playthroughFileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string missionFile(const std::string& script)
{
    return R"({ "1Name": "Fixture", "2Location": "Nowhere", "3Briefing": "B.", "4Advice": "A.",
  "non Display Items": { "Min Crew": 1, "Max Crew": 2, "Mission Type": "side",
  "Lua file": "missions/lua/)" + script + R"(.lua" } })";
}

// The runner on small missions of its own, in an asset folder with the game's library: it must
// answer what is shown, report how the mission ended, and catch the faults it exists to catch.
class MissionPlaythroughTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.write("missions/library/library.lua",
                     playthroughFileText(FARWATCH_SOURCE_DIR "/assets/missions/library/library.lua"));
    }
    void addMission(const std::string& name, const std::string& script)
    {
        folder.write("missions/json/" + name + ".json", missionFile(name));
        folder.write("missions/lua/" + name + ".lua", script);
    }
    PlaythroughRun play(const std::string& name, std::uint32_t seed, const MissionPlaythrough::Chooser& chooser,
                        int budget = 400)
    {
        PlaythroughStart start;
        start.party = {FakeCrewMember{"Ann", false, 5, 5, 5, {}, {}}};
        return MissionPlaythrough(folder.path().string() + "/")
            .play("missions/json/" + name + ".json", start, seed, chooser, budget);
    }

    TempFolder folder;
};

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
            EXPECT_TRUE(run.sets[1].options[0].locked); // chosen before
            EXPECT_EQ(run.questItems, (std::vector<std::string>{"fixture_done", "ach_add_darud"}));
            EXPECT_EQ(run.mementos, std::vector<std::string>{"fixture_memento"});
            EXPECT_EQ(run.achievements, std::vector<std::string>{"add_darud"});
            EXPECT_EQ(run.lines.back(), "Press LEAVE to exit the terminal - Your game has been saved.");
        }
    }
}

TEST_F(MissionPlaythroughTest, ReportsTheFaultsItIsThereToCatch)
{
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
    EXPECT_GE(differentRolls.size(), 4u) << "the script's rolls do not follow the seed";

    const PlaythroughStart a = MissionPlaythrough::randomStart(9, 1, 4, {"Farmer"}, {"x"});
    const PlaythroughStart b = MissionPlaythrough::randomStart(9, 1, 4, {"Farmer"}, {"x"});
    EXPECT_EQ(a.describeParty(), b.describeParty());
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const PlaythroughStart s = MissionPlaythrough::randomStart(seed, 1, 4, {}, {});
        EXPECT_GE(s.party.size(), 1u);
        EXPECT_LE(s.party.size(), 4u);
    }
}

} // namespace
