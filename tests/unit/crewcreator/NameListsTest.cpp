/*
 * Checks readNameLists, which turns JSON text into the three name lists and reports a parse
 * failure and a shape failure separately, and loadNameLists, which reads a file through it and
 * writes log lines. A table of cases covers text that does not parse, a top level that is not an
 * object, keys that are ignored and elements that end the reading. Further tests cover refused
 * files, a byte order mark with comments, and the log lines for a missing file, a wrong shape and
 * the game's own asset. TempFolder gives each file test its own folder, and LogCapture gathers log
 * lines while it exists.
 */
#include "crewcreator/NameLists.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// One case: the input bytes, the three lists expected back, and which of the two failures should
// be flagged. No case sets both.
struct NameFileCase {
    const char* label;
    std::string bytes;
    Names male;
    Names female;
    Names last;
    bool parseFailed;
    bool shapeFailed;
};

class NameListReading : public ::testing::TestWithParam<NameFileCase> {};

TEST_P(NameListReading, GivesTheListsAndReportsTheFault)
{
    const NameFileCase& c = GetParam();
    const NameListReadResult result = readNameLists(c.bytes);
    EXPECT_EQ(result.lists.maleFirstNames, c.male);
    EXPECT_EQ(result.lists.femaleFirstNames, c.female);
    EXPECT_EQ(result.lists.lastNames, c.last);
    EXPECT_EQ(result.parseFailed, c.parseFailed);
    EXPECT_EQ(result.shapeFailed, c.shapeFailed);
    // parseErrors holds text exactly when parsing failed. A shape failure leaves it empty.
    EXPECT_EQ(!result.parseErrors.empty(), c.parseFailed);
}

// In these rows duplicates are kept ("Orr" twice), a key whose value is not an array adds nothing
// without a failure, and null becomes an empty string. An array or object inside a list keeps the
// names and lists read before it, flags a shape failure and drops the rest. Very deep nesting is a
// parse failure, not a crash.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameListReading,
    ::testing::Values(
        NameFileCase{"complete", R"({"FirstMale":["Bo","Ivo"],"FirstFemale":["Ada"],"LastNames":["Orr","Vey","Orr"]})",
                     {"Bo", "Ivo"}, {"Ada"}, {"Orr", "Vey", "Orr"}, false, false},
        NameFileCase{"empty text", "", {}, {}, {}, true, false},
        NameFileCase{"white space only", "  \n", {}, {}, {}, true, false},
        NameFileCase{"empty object", "{}", {}, {}, {}, false, false},
        NameFileCase{"other keys ignored", R"({"Nicknames":["Ace"],"LastNames":["Orr"]})", {}, {}, {"Orr"}, false, false},
        NameFileCase{"a key holding one string adds nothing", R"({"FirstMale":"Bo","LastNames":["Orr"]})",
                     {}, {}, {"Orr"}, false, false},
        NameFileCase{"a key holding a number or a boolean adds nothing",
                     R"({"FirstMale":7,"FirstFemale":true,"LastNames":["Orr"]})", {}, {}, {"Orr"}, false, false},
        NameFileCase{"scalar elements become text", R"({"FirstMale":[42,null,true,false,"Bo"]})",
                     {"42", "", "true", "false", "Bo"}, {}, {}, false, false},
        NameFileCase{"top level array", R"(["Bo","Ada"])", {}, {}, {}, false, true},
        NameFileCase{"top level string", R"("Bo")", {}, {}, {}, false, true},
        NameFileCase{"top level number", "12", {}, {}, {}, false, true},
        NameFileCase{"an array element stops the reading there",
                     R"({"FirstMale":["Bo",["Ivo"],"Kai"],"FirstFemale":["Ada"],"LastNames":["Orr"]})",
                     {"Bo"}, {}, {}, false, true},
        NameFileCase{"an object element in a later list keeps the lists before",
                     R"({"FirstMale":["Bo"],"FirstFemale":["Ada",{"n":1}],"LastNames":["Orr"]})",
                     {"Bo"}, {"Ada"}, {}, false, true},
        NameFileCase{"not JSON at all", "\x01\x02garbage", {}, {}, {}, true, false},
        NameFileCase{"nested deeper than the parser goes", std::string(5000, '['), {}, {}, {}, true, false}),
    [](const ::testing::TestParamInfo<NameFileCase>& info) {
        // googletest accepts only letters, digits and underscores in parameter names, so every
        // other character of the label becomes '_'.
        std::string name;
        for (const char ch : std::string(info.param.label)) {
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

// A file broken part-way, mis-encoded or followed by more text is refused whole, as every other
// JSON file of the game is: no name of a torn file is used.
TEST(NameListReadingRefused, GivesNoNamesFromAFileTheGameWouldNotTake)
{
    // A string cut off inside, an invalid byte, a second object after the first, and a trailing
    // comma.
    const std::string refused[] = {
        R"({"FirstMale":["Bo","Ivo"],"LastNames":["Orr"],"FirstFemale":["Ad)",
        "{\"FirstMale\":[\"B\xff\"]}",
        R"({"FirstMale":["Bo"]} {"LastNames":["Orr"]})",
        R"({"FirstMale":["Bo",],"LastNames":["Orr"]})",
    };
    for (const std::string& bytes : refused) {
        const NameListReadResult result = readNameLists(bytes);
        EXPECT_TRUE(result.parseFailed) << bytes;
        EXPECT_FALSE(result.parseErrors.empty()) << bytes;
        // Even the names read before the break, such as FirstMale in the first input, must not
        // come back.
        EXPECT_TRUE(result.lists.maleFirstNames.empty()) << bytes;
        EXPECT_TRUE(result.lists.lastNames.empty()) << bytes;
    }
}

TEST(NameListReadingRefused, TakesALeadingByteOrderMarkAndComments)
{
    // A UTF-8 byte order mark and a line comment come before the object.
    const NameListReadResult result = readNameLists("\xEF\xBB\xBF// hand-edited\n{\"LastNames\":[\"Orr\"]}");
    // On failure the parse errors are printed, showing why the text was refused.
    EXPECT_FALSE(result.parseFailed) << result.parseErrors;
    EXPECT_EQ(result.lists.lastNames, Names{"Orr"});
}

TEST(NameListLoading, AMissingFileLogsTheParseFailureOnceAndGivesEmptyLists)
{
    TempFolder folder;
    const std::string path = (folder.path() / "randomNames.json").string();
    LogCapture log;
    // A missing file counts as a parse failure: one message naming the path, and never the shape
    // message.
    const NameLists lists = loadNameLists(path);
    EXPECT_TRUE(lists.maleFirstNames.empty());
    EXPECT_TRUE(lists.femaleFirstNames.empty());
    EXPECT_TRUE(lists.lastNames.empty());
    EXPECT_EQ(log.count("Could not parse character file " + path + " it will not be loaded!"), 1);
    EXPECT_FALSE(log.contains("Failed to load randomNames file"));
}

TEST(NameListLoading, AWrongShapeIsLoggedWithThePath)
{
    TempFolder folder;
    // The nested [1] is a shape fault, so "Bo", read before it, is still returned.
    const std::string path = folder.write("randomNames.json", R"({"FirstMale":["Bo",[1]]})").string();
    LogCapture log;
    const NameLists lists = loadNameLists(path);
    EXPECT_EQ(lists.maleFirstNames, Names{"Bo"});
    EXPECT_EQ(log.count("Failed to load randomNames file: " + path), 1);
    EXPECT_FALSE(log.contains("Could not parse"));
}

TEST(NameListLoading, TheGamesOwnListsLoadWithoutComplaint)
{
    LogCapture log;
    // The game's shipped file must give all three lists and write no log line at all.
    const NameLists lists = loadNameLists(std::string(FARWATCH_SOURCE_DIR) + "/assets/crew_creator/randomNames.json");
    EXPECT_FALSE(lists.maleFirstNames.empty());
    EXPECT_FALSE(lists.femaleFirstNames.empty());
    EXPECT_FALSE(lists.lastNames.empty());
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
