/*
 * Tests how MissionCampaign files mission JSON from a temporary asset folder into story, event,
 * side and random lists, and how MissionManager reads and changes that catalogue. SetUp writes a
 * small catalogue and loads it once. The catalogue includes an unparsable file and a file that is
 * not JSON. Each test then works on the loaded lists, through the manager or directly through the
 * campaign. The later tests cover story order, the random pick, the difficulty table, quest items,
 * the reset for a new game, and the save section, both written and read back.
 */
#include "missions/MissionCampaign.h"
#include "missions/MissionManager.h"

#include "support/LogCapture.h"
#include "support/MissionFakes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <json/reader.h>

namespace {

// Builds the text of one mission file, with the name under 1Name and the rest in non Display
// Items. An empty type or a story order of 0 leaves that key out, so missionJson("Side", "", 0)
// gives only Max Crew in the inner object.
std::string missionJson(const std::string& name, const std::string& type, int storyOrder)
{
    std::string items = "\"Max Crew\": 3";
    if (!type.empty()) {
        items += ", \"Mission Type\": \"" + type + "\"";
    }
    if (storyOrder != 0) {
        items += ", \"Story Order\": " + std::to_string(storyOrder);
    }
    return "{\"1Name\": \"" + name + "\", \"non Display Items\": {" + items + "}}";
}

// Keeps the list's order, so comparisons check order as well as membership.
std::vector<std::string> filenames(const std::vector<Mission>& list)
{
    std::vector<std::string> names;
    for (const Mission& m : list) {
        names.push_back(m.loadedFilename);
    }
    return names;
}

// EXPECT rather than ASSERT: a text that does not parse fails the test, but the function still
// returns, with the value left null.
Json::Value parseCatalogue(const std::string& text)
{
    Json::Value value;
    EXPECT_TRUE(Json::Reader().parse(text, value)) << text;
    return value;
}

// A mission manager over a temporary asset folder with a small catalogue.
class MissionCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // a_story has story order 2 and type food, and r1 in the random folder has type story and
        // order 5. e_broken is cut off mid-object, and notes.txt is not JSON.
        assets.write("missions/json/a_story.json", missionJson("Story Two", "food", 2));
        assets.write("missions/json/b_fuel.json", missionJson("Fuel Stop", "fuel", 0));
        assets.write("missions/json/c_side.json", missionJson("Side", "", 0));
        assets.write("missions/json/d_food.json", missionJson("Food Stop", "food", 0));
        assets.write("missions/json/e_broken.json", "{\"1Name\": ");
        assets.write("missions/json/notes.txt", "not listed");
        assets.write("missions/random/json/r1.json", missionJson("Random One", "story", 5));
        assets.write("missions/random/json/r2.json", missionJson("Random Two", "random", 0));
        assets.write("missions/events/json/starvation.json", missionJson("Starving", "starvation", 0));
        campaign.loadCatalogue(assets.path().string() + "/");
    }

    TempFolder assets;
    FakeCrew crew;
    FakeShip ship;
    FakeProfile profile;
    FakeAchievements achievements;
    MissionCampaign campaign{profile};
    MissionManager manager{campaign, achievements, crew, profile, ship};
};

TEST_F(MissionCatalogueTest, FilesEachMissionIntoItsList)
{
    // A story order decides before the type; an unparsable file is left out.
    EXPECT_EQ(filenames(campaign.storyMissions), std::vector<std::string>{"missions/json/a_story.json"});
    // Both event types, fuel and food, land in the event list.
    EXPECT_EQ(filenames(campaign.eventMissions),
              (std::vector<std::string>{"missions/json/b_fuel.json", "missions/json/d_food.json"}));
    EXPECT_EQ(filenames(campaign.sideMissions), std::vector<std::string>{"missions/json/c_side.json"});
    // r1 stays in the random list despite its story type and story order.
    EXPECT_EQ(filenames(campaign.randomMissions),
              (std::vector<std::string>{"missions/random/json/r1.json", "missions/random/json/r2.json"}));
    // Right after loading, each working list matches its master list.
    EXPECT_EQ(filenames(campaign.allStoryMissions), filenames(campaign.storyMissions));
    EXPECT_EQ(filenames(campaign.allEventMissions), filenames(campaign.eventMissions));
    EXPECT_EQ(filenames(campaign.allSideMissions), filenames(campaign.sideMissions));
    EXPECT_EQ(filenames(campaign.allRandomMissions), filenames(campaign.randomMissions));
    // Only the file in the events folder is keyed, by its bare file name.
    ASSERT_EQ(campaign.eventsByFile.size(), 1u);
    EXPECT_EQ(campaign.eventsByFile.at("starvation.json").loadedFilename, "missions/events/json/starvation.json");
}

TEST_F(MissionCatalogueTest, UnparsableFileIsLoggedAndMissingEventLoggedOnce)
{
    // A second campaign loads after the LogCapture exists, so its load messages are captured.
    MissionCampaign other{profile};
    LogCapture log;
    other.loadCatalogue(assets.path().string() + "/");
    EXPECT_TRUE(log.contains("Could not parse mission file: " + assets.path().string() + "/missions/json/e_broken.json"));

    EXPECT_NE(other.eventByFile("starvation.json"), nullptr);
    // Asking twice for a missing event returns null both times, logs once, and adds no entry to
    // eventsByFile.
    EXPECT_EQ(other.eventByFile("outofgas.json"), nullptr);
    EXPECT_EQ(other.eventByFile("outofgas.json"), nullptr);
    EXPECT_EQ(log.count("Event mission missions/events/json/outofgas.json is missing"), 1);
    EXPECT_EQ(other.eventsByFile.count("outofgas.json"), 0u);
}

// The next order is the highest completed order plus one: {1, 2, 5} gives 6, not 3, and with none
// completed it is 1. The open mission with order 9 is pushed in every case to show that an
// uncompleted order is ignored.
TEST_F(MissionCatalogueTest, NextStoryOrderFollowsTheHighestCompleted)
{
    const struct {
        std::vector<std::uint32_t> completedOrders;
        std::uint32_t next;
    } cases[] = {{{}, 1}, {{1, 2}, 3}, {{1, 2, 5}, 6}};
    for (const auto& c : cases) {
        campaign.storyMissions.clear();
        for (std::uint32_t order : c.completedOrders) {
            Mission m;
            m.storyOrder = order;
            m.isCompleted = true;
            campaign.storyMissions.push_back(m);
        }
        Mission open;
        open.storyOrder = 9;
        campaign.storyMissions.push_back(open);
        EXPECT_EQ(manager.getNextStoryOrder(), c.next);
    }
}

TEST_F(MissionCatalogueTest, RandomMissionSkipsCompletedOnes)
{
    // With the first random mission completed, all 20 picks must land on index 1; once both are
    // completed, or the list is empty, the answer is -1.
    campaign.randomMissions[0].isCompleted = true;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(manager.getRandomMission(), 1);
    }
    campaign.randomMissions[1].isCompleted = true;
    EXPECT_EQ(manager.getRandomMission(), -1);
    campaign.randomMissions.clear();
    EXPECT_EQ(manager.getRandomMission(), -1);
}

TEST_F(MissionCatalogueTest, DifficultyTableAndWarnings)
{
    const struct {
        std::uint32_t difficulty;
        const char* name;
        int scale;
        bool warns;
    } cases[] = {{8, "Easy", 10, false}, {6, "Medium", 5, false}, {4, "Hard", 2, false}, {0, "Easy", 10, true}};
    for (const auto& c : cases) {
        campaign.difficulty = c.difficulty;
        LogCapture log;
        EXPECT_EQ(manager.getDifficulty(), c.name);
        EXPECT_EQ(manager.getDiffScale(10, 5, 2), c.scale);
        EXPECT_EQ(log.count("Warning: Current difficulty not found. Returning Easy."), c.warns ? 1 : 0);
        EXPECT_EQ(log.count("Warning: Current difficulty not found. Returning Easy (10)."), c.warns ? 1 : 0);
    }
}

TEST_F(MissionCatalogueTest, QuestItemsAreHeldOnceAndResearchIsReported)
{
    LogCapture log;
    // The second add is a repeat, so it is logged and not stored. Matching is case-sensitive, and
    // removing an absent item changes nothing.
    manager.addQuestItem("cannibal");
    manager.addQuestItem("cannibal");
    manager.addQuestItem("dovir_blackhole_research_0");
    EXPECT_EQ(campaign.questItems, (std::vector<std::string>{"cannibal", "dovir_blackhole_research_0"}));
    EXPECT_EQ(log.count("We already had the quest item: cannibal"), 1);
    // Adding the research item also reports it to the profile.
    EXPECT_EQ(profile.research, std::vector<std::string>{"dovir_blackhole_research_0"});
    EXPECT_FALSE(manager.hasQuestItem("Cannibal"));
    manager.removeQuestItem("absent");
    manager.removeQuestItem("cannibal");
    EXPECT_EQ(campaign.questItems, std::vector<std::string>{"dovir_blackhole_research_0"});
}

TEST_F(MissionCatalogueTest, NewGameRestoresTheMasterLists)
{
    campaign.storyMissions.clear();
    campaign.sideMissions[0].isCompleted = true;
    manager.addQuestItem("cannibal");
    manager.gameOver = true;
    manager.gameLost = true;
    // startNewGame restores the working lists from the masters, clears completion flags, quest
    // items and both game-over flags, and takes the new difficulty.
    manager.startNewGame(4);
    EXPECT_FALSE(manager.gameLost);
    EXPECT_EQ(filenames(campaign.storyMissions), filenames(campaign.allStoryMissions));
    EXPECT_FALSE(campaign.sideMissions[0].isCompleted);
    EXPECT_TRUE(campaign.questItems.empty());
    EXPECT_EQ(campaign.difficulty, 4u);
    EXPECT_FALSE(manager.gameOver);
}

TEST_F(MissionCatalogueTest, SaveSectionRoundTrip)
{
    campaign.storyMissions[0].isCompleted = true;
    campaign.sideMissions.clear();
    campaign.randomMissions.pop_back();
    manager.addQuestItem("cannibal");
    campaign.difficulty = 4;

    // Member names come back sorted, and with the side list emptied, no SideMissions key is
    // written.
    const Json::Value section = manager.toJson();
    EXPECT_EQ(section.getMemberNames(),
              (std::vector<std::string>{"Difficulty", "EventMissions", "QuestItems", "RandomMissions", "StoryMissions"}));
    EXPECT_EQ(section["Difficulty"].asUInt(), 4u);
    EXPECT_EQ(section["EventMissions"].size(), 2u);
    EXPECT_TRUE(section["StoryMissions"][0]["IsCompleted"].asBool());

    MissionCampaign loaded{profile};
    loaded.loadCatalogue(assets.path().string() + "/");
    // The left-over quest item shows that fromJson replaces the quest list instead of adding to
    // it.
    loaded.addQuestItem("left_over_from_another_game");
    ASSERT_TRUE(loaded.fromJson(section));
    EXPECT_EQ(filenames(loaded.storyMissions), filenames(campaign.storyMissions));
    EXPECT_TRUE(loaded.storyMissions[0].isCompleted);
    EXPECT_TRUE(loaded.sideMissions.empty());
    EXPECT_EQ(filenames(loaded.eventMissions), filenames(campaign.eventMissions));
    EXPECT_EQ(filenames(loaded.randomMissions), filenames(campaign.randomMissions));
    EXPECT_EQ(loaded.questItems, std::vector<std::string>{"cannibal"});
    EXPECT_EQ(loaded.difficulty, 4u);
    // Writing the loaded campaign again gives the same section.
    EXPECT_EQ(loaded.toJson(), section);
}

TEST_F(MissionCatalogueTest, SaveSectionReadingCases)
{
    // Difficulty is set to 7 before every case, so an expected 7 means fromJson left it untouched.
    const struct {
        const char* name;
        const char* json;
        bool answer;
        std::vector<std::string> story, side;
        std::uint32_t difficulty;
    } cases[] = {
        {"only_difficulty", R"({"Difficulty": 8})", true, {}, {}, 8},
        {"entry_under_the_wrong_list_dropped",
         R"({"StoryMissions": [{"LoadedFilename": "missions/json/c_side.json"}], "Difficulty": 6})", true, {}, {}, 6},
        {"same_file_twice",
         R"({"SideMissions": [{"LoadedFilename": "missions/json/c_side.json"},
                              {"LoadedFilename": "missions/json/c_side.json"}], "Difficulty": 6})",
         true, {}, {"missions/json/c_side.json", "missions/json/c_side.json"}, 6},
        {"scalar_element_fails",
         R"({"StoryMissions": [{"LoadedFilename": "missions/json/a_story.json"}, 3],
             "SideMissions": [{"LoadedFilename": "missions/json/c_side.json"}], "Difficulty": 4})",
         false, {"missions/json/a_story.json"}, {}, 7},
        {"missing_difficulty_is_zero", R"({})", true, {}, {}, 0},
        {"negative_difficulty_fails", R"({"Difficulty": -1})", false, {}, {}, 7},
        {"no_section", "null", true, {}, {}, 0},
    };
    // Cases run in order on the same campaign with no reset. A list missing from the section comes
    // back empty, an entry under the wrong list is dropped, and a repeated file is kept twice. On
    // a scalar element the answer is false, the story entry before it stays, and the side entry
    // after it is not read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        campaign.difficulty = 7;
        EXPECT_EQ(manager.fromJson(parseCatalogue(c.json)), c.answer);
        EXPECT_EQ(filenames(campaign.storyMissions), c.story);
        EXPECT_EQ(filenames(campaign.sideMissions), c.side);
        EXPECT_EQ(campaign.difficulty, c.difficulty);
    }
}

} // namespace
