/*
 * Checks how ShipSystemsTable reads its JSON: the shipped asset file, hand-written documents of
 * many shapes, a list longer than the popup holds, and files that are missing or cannot be parsed.
 * The cases show the reader keeps the entries before the first faulty one and logs a failure
 * naming the file. Shapes it does not read as a list of entries (an empty object, a plain number,
 * no "Systems" key) give an empty table with no log. A table that cannot be read at all is empty
 * and logs one parse message.
 */
#include "support/JsonText.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include "voyage/ShipSystemsTable.h"

#include <algorithm>
#include <set>

namespace {

// Collects the sprite of each system in table order, so a case can compare the whole sequence,
// order and count included, with one EXPECT_EQ.
std::vector<std::string> sprites(const ShipSystemsTable& table)
{
    std::vector<std::string> result;
    for (const ShipSystem& system : table.systems) {
        result.push_back(system.sprite);
    }
    return result;
}

TEST(ShipSystemsTable, TheShippedTableListsRegisteredButtonsWithDescriptions)
{
    const ShipSystemsTable table = ShipSystemsTable::read(std::string(FARWATCH_SOURCE_DIR) + "/assets/ship_systems/systems.json");
    const std::set<std::string> bases{
        "ship_systems/button_ai_housing.png", "ship_systems/button_astrogation.png", "ship_systems/button_cryonics.png",
        "ship_systems/button_engines.png",    "ship_systems/button_overview.png",    "ship_systems/button_quarters.png",
        "ship_systems/button_sensors.png",    "ship_systems/button_structure.png"};
    // The shipped file is expected to fill every slot the table allows, and each sprite must be
    // one of the eight buttons above.
    EXPECT_EQ(table.systems.size(), ShipSystemsTable::maxSystems);
    for (const ShipSystem& system : table.systems) {
        EXPECT_TRUE(bases.count(system.sprite)) << system.sprite;
        EXPECT_FALSE(system.details.empty()) << system.sprite;
    }
}

TEST(ShipSystemsTable, TablesOfEveryShapeGiveWhatTheyHoldUpToTheFirstFault)
{
    struct Case {
        const char* why;
        const char* text;
        std::vector<std::string> sprites;
        bool logged;
    };
    // Taken together, the cases show that a missing key reads as "", a number reads as its text
    // ("7"), and entries after a fault are dropped: {"a", 3, "c"} keeps only "a", even though "c"
    // is well formed.
    const std::vector<Case> cases{
        {"two systems, one without values", R"({"Systems":[{"Sprite":"a","Details":"d"},{}]})", {"a", ""}, false},
        {"a number reads as text", R"({"Systems":[{"Sprite":7}]})", {"7"}, false},
        {"an object with members", R"({"Systems":{"x":{"Sprite":"a"}}})", {}, true},
        {"an empty object", R"({"Systems":{}})", {}, false},
        {"neither list nor object", R"({"Systems":5})", {}, false},
        {"no list at all", R"({"Other":[]})", {}, false},
        {"an entry that is no object", R"({"Systems":[{"Sprite":"a"},3,{"Sprite":"c"}]})", {"a"}, true},
        {"a description that is a list", R"({"Systems":[{"Sprite":"a"},{"Sprite":"b","Details":[1]}]})", {"a"}, true},
        {"a root that is a list", R"([{"Sprite":"a"}])", {}, true},
    };
    for (const Case& c : cases) {
        // Made inside the loop, so each case is checked against a capture made for that case
        // alone.
        LogCapture log;
        const ShipSystemsTable table = ShipSystemsTable::fromJson(parseJsonText(c.text), "systems.json");
        EXPECT_EQ(sprites(table), c.sprites) << c.why;
        EXPECT_EQ(log.contains("Failed to load ship systems file: systems.json at: "), c.logged) << c.why;
    }
}

TEST(ShipSystemsTable, OnlyTheSystemsThePopupCanShowAreKept)
{
    Json::Value root;
    // Twelve entries, s0 to s11, are more than the popup holds, so only s0 to s7 should survive,
    // in order, and the overflow should be logged.
    for (int i = 0; i < 12; ++i) {
        Json::Value system;
        system["Sprite"] = "s" + std::to_string(i);
        root["Systems"].append(system);
    }
    LogCapture log;
    const ShipSystemsTable table = ShipSystemsTable::fromJson(root, "systems.json");
    ASSERT_EQ(table.systems.size(), 8u);
    EXPECT_EQ(table.systems.back().sprite, "s7");
    EXPECT_TRUE(log.contains("lists 12 systems; only the first 8 fit the popup"));
}

TEST(ShipSystemsTable, AMissingOrBrokenFileGivesAnEmptyTableAndSaysSo)
{
    TempFolder folder;
    // A null entry means no file is written, so the path is missing; the others are an empty file,
    // truncated JSON and bytes that are not JSON.
    for (const char* content : {static_cast<const char*>(nullptr), "", "{\"Systems\": [", "\xff\xfe"}) {
        const std::string path = (folder.path() / "systems.json").string();
        // Deletes the previous round's file, so the null case really reads a missing path.
        std::filesystem::remove(path);
        if (content) {
            folder.write("systems.json", content);
        }
        LogCapture log;
        EXPECT_TRUE(ShipSystemsTable::read(path).systems.empty());
        // Counted rather than just found: each failed read must report the problem exactly once.
        EXPECT_EQ(log.count("Could not parse ship systems file " + path + " it will not be loaded!"), 1);
    }
}

} // namespace
