/*
 * Checks how Mission reads a mission's JSON file, and how it saves and restores its completion
 * state. A table of FileCase rows feeds one parameterized test. For each row it writes the JSON
 * text into a temporary folder, loads it under a fixed logical name while capturing the log, and
 * compares every parsed field and the log against the row. Two further tests cover files that
 * cannot be read or parsed, the details lookup and role-name rule, and the save form built by
 * toJson and read back by fromJson.
 */
#include "missions/Mission.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <json/reader.h>

namespace {

// One table row: the file text, and every value the load is expected to leave behind. The crew
// limits, story order and three flags are compared for every row, so a row that does not set them
// expects their defaults of zero or false.
struct FileCase {
    const char* name;
    const char* json;
    std::vector<std::string> displayItems;
    std::vector<std::pair<std::string, std::string>> details; // expected present
    std::uint32_t maxCrew;
    std::int32_t minCrew;
    std::uint32_t storyOrder;
    bool mandatory;
    bool noDeploy;
    bool engineer;
    const char* logFragment; // "" when nothing must be logged
};

// Display keys carry a leading sort character that the load strips. The first two rows show the
// display order follows the full keys ("1Name" before "2Location", "aWhere" before "bTitle"), not
// the stripped names or the order in the file. In the conversion-error row, Engineer is set, Max
// Crew fails and Story Order stays 0, which matches keys handled in sorted order and stopped at
// the first bad value. The clamp row expects 4000000 to be read as 8.
const FileCase fileCases[] = {
    {"display_items_in_full_key_order",
     R"({"2Location": "Belt", "1Name": "Beacon",
         "non Display Items": {"Max Crew": 4, "Min Crew": 2, "Lua file": "missions/lua/b.lua"}})",
     {"Name", "Location"}, {{"Name", "Beacon"}, {"Location", "Belt"}, {"Lua file", "missions/lua/b.lua"}},
     4, 2, 0, false, false, false, ""},
    {"order_is_that_of_the_full_keys", R"({"bTitle": "T", "aWhere": "W"})", {"Where", "Title"},
     {{"Title", "T"}, {"Where", "W"}}, 0, 0, 0, false, false, false, ""},
    {"values_converted_to_text", R"({"1Num": 12, "2Flag": true, "3None": null})", {"Num", "Flag", "None"},
     {{"Num", "12"}, {"Flag", "true"}, {"None", ""}}, 0, 0, 0, false, false, false, ""},
    {"flags_and_story_order",
     R"({"non Display Items": {"Mandatory": 1, "NoDeploy": true, "Engineer": true, "Story Order": 3}})", {}, {},
     0, 0, 3, true, true, true, ""},
    {"conversion_error_stops_both_passes",
     R"({"non Display Items": {"Engineer": true, "Max Crew": "four", "Story Order": 3}})", {}, {}, 0, 0, 0,
     false, false, true, "Failed to load mission file: "},
    {"object_display_value_stops_the_load",
     R"({"1Name": "A", "2Bad": {"x": 1}, "3Late": "B", "non Display Items": {"Max Crew": 3}})", {"Name"},
     {{"Name", "A"}}, 0, 0, 0, false, false, false, "Failed to load mission file: "},
    {"mandatory_as_text_is_an_error", R"({"non Display Items": {"Mandatory": "yes"}})", {}, {}, 0, 0, 0, false,
     false, false, "Failed to load mission file: "},
    {"negative_max_crew_read_as_zero", R"({"non Display Items": {"Max Crew": -1}})", {}, {}, 0, 0, 0, false,
     false, false, "\"Max Crew\" is negative (-1), read as 0"},
    {"oversized_max_crew_clamped", R"({"non Display Items": {"Max Crew": 4000000}})", {}, {}, 8, 0, 0, false,
     false, false, "\"Max Crew\" is 4000000, more than 8, read as 8"},
    {"negative_min_crew_read_as_zero", R"({"non Display Items": {"Min Crew": -3}})", {}, {}, 0, 0, 0, false,
     false, false, "\"Min Crew\" is negative (-3), read as 0"},
    {"negative_story_order_read_as_zero", R"({"non Display Items": {"Story Order": -2}})", {}, {}, 0, 0, 0,
     false, false, false, "\"Story Order\" is negative (-2), read as 0"},
    {"other_non_display_key_is_a_hidden_detail", R"({"non Display Items": {"Recap": "We came.", "Name": "X"}})",
     {}, {{"Recap", "We came."}, {"Name", "X"}}, 0, 0, 0, false, false, false, ""},
};

// Empty fixture; each row of fileCases becomes one instance through GetParam.
class MissionFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(MissionFileTest, ReadsTheFileAsDescribed)
{
    const FileCase& c = GetParam();
    TempFolder folder;
    const auto path = folder.write("m.json", c.json);
    LogCapture log;
    Mission mission;
    // Every row must load successfully, including rows that log a failure. The second argument is
    // the name stored in loadedFilename, kept apart from the real path that is read.
    ASSERT_TRUE(mission.loadFromFile(path.string(), "missions/json/m.json"));

    EXPECT_EQ(mission.loadedFilename, "missions/json/m.json");
    EXPECT_EQ(mission.displayItems, c.displayItems);
    // Only the listed keys are checked, so other details may exist; a key missing from the case's
    // expectations is never tested.
    for (const auto& [key, value] : c.details) {
        EXPECT_EQ(mission.getDetails(key), value) << key;
    }
    EXPECT_EQ(mission.maxCrew, c.maxCrew);
    EXPECT_EQ(mission.minCrew, c.minCrew);
    EXPECT_EQ(mission.storyOrder, c.storyOrder);
    EXPECT_EQ(mission.mandatory, c.mandatory);
    EXPECT_EQ(mission.noDeploy, c.noDeploy);
    EXPECT_EQ(mission.engineer, c.engineer);
    EXPECT_FALSE(mission.isCompleted);
    // An empty logFragment means the capture must hold no lines at all, so a clean load may not
    // log anything.
    if (*c.logFragment) {
        EXPECT_TRUE(log.contains(c.logFragment)) << c.logFragment;
    } else {
        EXPECT_TRUE(log.lines().empty());
    }
}

// The row's name becomes the test's name, so each name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MissionFileTest, ::testing::ValuesIn(fileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each failure below returns false and logs a line naming the path. A parse failure must not log
// the line that ends the game.
TEST(MissionFile, UnreadableOrUnparsableFilesAreRefusedWithALogLine)
{
    TempFolder folder;
    const auto broken = folder.write("broken.json", R"({"1Name": "A", )");
    LogCapture log;
    Mission damaged;
    EXPECT_FALSE(damaged.loadFromFile(broken.string(), "missions/json/broken.json"));
    EXPECT_TRUE(log.contains("Could not parse mission file: " + broken.string()));
    EXPECT_FALSE(log.contains("game will now exit"));

    // Builds 5000 opening and 5000 closing brackets; the expected message gives the nesting limit
    // as 200 levels.
    const auto deep = folder.write("deep.json", std::string(5000, '[') + std::string(5000, ']'));
    Mission nested;
    EXPECT_FALSE(nested.loadFromFile(deep.string(), "missions/json/deep.json"));
    // The line names the reason, as for every other file of the game.
    EXPECT_TRUE(log.contains("Could not parse mission file: " + deep.string() +
                             " nests arrays and objects more than 200 levels deep"));

    // A torn or doubled write is not taken for a mission.
    const auto doubled = folder.write("doubled.json", R"({"1Name": "A"}{"1Name": "B"})");
    // Two complete objects in one file must be rejected as a whole rather than read up to the
    // first one.
    Mission twice;
    EXPECT_FALSE(twice.loadFromFile(doubled.string(), "missions/json/doubled.json"));
    EXPECT_TRUE(log.contains("Could not parse mission file: " + doubled.string() + " is not valid JSON"));

    // A file that cannot be opened logs the read message and leaves details empty.
    Mission missing;
    EXPECT_FALSE(missing.loadFromFile((folder.path() / "absent.json").string(), "missions/json/absent.json"));
    EXPECT_TRUE(log.contains("Could not read mission file: "));
    EXPECT_TRUE(missing.details.empty());
}

// getDetails answers "null" for an absent key without inserting it. Role names are hidden for the
// five listed mission types and shown for "story" and for a mission with no type.
TEST(MissionFile, DetailsRolesAndSaveForm)
{
    Mission mission;
    EXPECT_EQ(mission.getDetails("Name"), "null");
    EXPECT_TRUE(mission.details.empty()); // asking adds nothing
    EXPECT_TRUE(mission.shouldShowRoleNames());
    for (const char* type : {"food", "fuel", "random", "outofgas", "starvation"}) {
        mission.details["Mission Type"] = type;
        EXPECT_FALSE(mission.shouldShowRoleNames()) << type;
    }
    mission.details["Mission Type"] = "story";
    EXPECT_TRUE(mission.shouldShowRoleNames());

    mission.loadedFilename = "missions/json/a.json";
    mission.isCompleted = true;
    // The save form holds exactly the two members IsCompleted and LoadedFilename; getMemberNames
    // returns them in sorted order.
    const Json::Value saved = mission.toJson();
    EXPECT_EQ(saved.getMemberNames(), (std::vector<std::string>{"IsCompleted", "LoadedFilename"}));
    EXPECT_TRUE(saved["IsCompleted"].asBool());
    EXPECT_EQ(saved["LoadedFilename"].asString(), "missions/json/a.json");

    const auto parse = [](const char* text) {
        Json::Value value;
        Json::Reader().parse(text, value);
        return value;
    };
    Mission restored;
    // fromJson accepts the number 1 as true and rejects text, leaving the flag as it was. An empty
    // object resets the flag to false, and a non-object is refused.
    EXPECT_TRUE(restored.fromJson(parse(R"({"IsCompleted": 1})")));
    EXPECT_TRUE(restored.isCompleted);
    EXPECT_FALSE(restored.fromJson(parse(R"({"IsCompleted": "yes"})")));
    EXPECT_TRUE(restored.isCompleted); // unchanged
    EXPECT_TRUE(restored.fromJson(parse("{}")));
    EXPECT_FALSE(restored.isCompleted);
    EXPECT_FALSE(restored.fromJson(parse("[1]")));
}

} // namespace
