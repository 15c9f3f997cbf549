// The data tables the game reads from the asset folder, checked against what their readers need.
#include <json/json.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

Json::Value parseTable(const std::string& path)
{
    std::ifstream file(path);
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, file, &root, &errors)) << path << ": " << errors;
    return root;
}

} // namespace

// At most eight systems fit the popup (the upgrade log takes the next slot), and each names one
// of the button sheets the texture table registers, with a description to show.
TEST(DataTables, ShipSystemsNameKnownButtonsAndDescribeEach)
{
    const std::set<std::string> sheets = {"ai_housing", "astrogation", "cryonics", "engines",
                                          "overview", "quarters", "sensors", "structure"};
    const Json::Value systems = parseTable("assets/ship_systems/systems.json")["Systems"];
    ASSERT_TRUE(systems.isArray());
    ASSERT_GE(systems.size(), 1u);
    EXPECT_LE(systems.size(), 8u);
    std::set<std::string> seen;
    for (const Json::Value& system : systems) {
        const std::string sprite = system["Sprite"].asString();
        const std::string base = std::regex_replace(sprite, std::regex("^ship_systems/button_(.*)\\.png$"), "$1");
        EXPECT_EQ(sheets.count(base), 1u) << sprite;
        EXPECT_TRUE(seen.insert(base).second) << "listed twice: " << sprite;
        EXPECT_GT(system["Details"].asString().size(), 80u) << sprite;
    }
}

// The random-name draw repeats until first + last fit 15 bytes: every list must be non-empty and
// most pairs must fit, or the crew creator could spin for a long time.
TEST(DataTables, RandomNameListsAreFullOfShortNames)
{
    const Json::Value names = parseTable("assets/crew_creator/randomNames.json");
    for (const char* key : {"FirstMale", "FirstFemale", "LastNames"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(names[key].isArray());
        EXPECT_GE(names[key].size(), 20u);
        for (const Json::Value& name : names[key]) {
            ASSERT_TRUE(name.isString());
            EXPECT_FALSE(name.asString().empty());
        }
    }
    for (const char* first : {"FirstMale", "FirstFemale"}) {
        std::size_t fitting = 0;
        std::size_t pairs = 0;
        for (const Json::Value& given : names[first]) {
            for (const Json::Value& family : names["LastNames"]) {
                fitting += given.asString().size() + family.asString().size() <= 15 ? 1 : 0;
                ++pairs;
            }
        }
        EXPECT_GE(fitting * 10, pairs * 9) << first;
    }
}

// Palette entries are six hex digits without "#", and none so dark that names get the grey outline.
TEST(DataTables, CharacterPaletteHoldsBrightHexColours)
{
    const Json::Value palette = parseTable("assets/general/character_related/character_colors.json");
    ASSERT_TRUE(palette.isArray());
    ASSERT_GE(palette.size(), 1u);
    const std::regex hex("[0-9a-fA-F]{6}");
    for (const Json::Value& colour : palette) {
        const std::string text = colour.asString();
        ASSERT_TRUE(std::regex_match(text, hex)) << text;
        const int r = std::stoi(text.substr(0, 2), nullptr, 16);
        const int g = std::stoi(text.substr(2, 2), nullptr, 16);
        const int b = std::stoi(text.substr(4, 2), nullptr, 16);
        EXPECT_GT((r * 299 + g * 587 + b * 114) / 1000, 90) << text;
    }
}
