// The 21 achievements exactly as the game lists them, and the fixed names the counting checks
// look for, as the backend builds them into entries.
#include "support/AchievementFakes.h"

#include "achievements/AchievementTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the expected table; stat is empty and target 0 for entries unlocked by an event
// rather than by a running total.
struct ExpectedRow {
    const char* id;
    const char* title;
    const char* description;
    const char* stat;
    int target;
};

// Order matters: the test compares row i with the i-th entry the backend builds.
const std::vector<ExpectedRow> kExpected = {
    {"add_alien", "Beings who walk other spheres...", "Add an \"alien\" to your crew", "", 0},
    {"eat_crew", "A shadow of man's ravage...", "Cannibalize a crew member", "", 0},
    {"crew_starves", "I shall slip my moorings...", "Have your last crew member starve", "", 0},
    {"out_of_gas", "Upon a painted ocean...", "Run out of fuel for the engines", "", 0},
    {"victory_drake1", "To sail beyond the sunset...", "Beat the game on Drake 77 (1 of 2)", "", 0},
    {"victory_drake2", "Chained upon the rock...", "Beat the game on Drake 77 (2 of 2)", "", 0},
    {"victory_ellison1", "In shadowy silent distance...", "Beat the game on Ellison 2e (1 of 2)", "", 0},
    {"victory_ellison2", "As on a darkling plain...", "Beat the game on Ellison 2e (2 of 2)", "", 0},
    {"party_wipe", "Our fearful trip is done...", "Have an entire farwatch die", "", 0},
    {"everyone_lives", "Indomitable, untamed as thee...", "Beat the game without losing any crew", "", 0},
    {"space_jumper", "Second star to the right...", "Make 50 light jumps", "jump_count", 50},
    {"space_traveller", "And miles to go before I sleep...", "Travel 500 parsecs (not including light jumps)",
     "distance_travelled", 500},
    {"space_explorer", "Across the sea of space...", "Visit all planets and stations", "planet_count", 13},
    {"food_glutton", "If one has not dined well...", "Consume 600 food", "food_count", 600},
    {"memento_collector1", "Of iron or gold, of thorns or flowers...", "Collect 5 mementos", "memento_count", 5},
    {"memento_collector2", "The records of wandering years...", "Collect all mementos", "memento_count", 51},
    {"researcher1", "You seek for knowledge and wisdom...", "Benefit from researching stellar phenomena", "", 0},
    {"researcher2", "A thirst for wonder...", "Benefit from researching all stellar phenomena", "research_count", 11},
    {"crew_saviour", "Life finds a way...", "Get all characters any endings alive (including hidden characters)",
     "crew_saved", 12},
    {"crew_killer", "Your dead sleep quietly...", "Have all characters die (including hidden characters)",
     "crew_killed", 12},
    {"add_darud", "Time, like the sea, unties all knots...", "Add a lost soul to your crew", "", 0},
};

TEST(AchievementTable, BackendBuildsTheTwentyOneEntriesInOrder)
{
    // Each test makes its own registries and backend, so the texts and preloads counted come only
    // from that test.
    FakeAchievementRegistries registries;
    RecordingBackend backend(registries);
    // A freshly built backend holds no entries until setupAchievements runs.
    EXPECT_TRUE(backend.achievements.empty()) << "the table is appended by setup, not by construction";

    backend.setupAchievements();
    ASSERT_EQ(backend.achievements.size(), kExpected.size());
    for (std::size_t i = 0; i < kExpected.size(); ++i) {
        SCOPED_TRACE(kExpected[i].id);
        const Achievement& entry = backend.achievements[i];
        EXPECT_EQ(entry.id, kExpected[i].id);
        // Titles are stored wrapped in double quotes, descriptions as they are; both are looked up
        // through the text ids in the fake registry, and at() throws if an id was never
        // registered.
        EXPECT_EQ(registries.texts.at(entry.titleTextId).string, std::string("\"") + kExpected[i].title + "\"");
        EXPECT_EQ(registries.texts.at(entry.descriptionTextId).string, kExpected[i].description);
        EXPECT_EQ(entry.stat, kExpected[i].stat);
        EXPECT_EQ(entry.target, kExpected[i].target);
        EXPECT_FALSE(entry.unlocked);
        // Every entry starts locked with a current count of 0.
        EXPECT_EQ(entry.current, 0);
        // The icon shown first is the inactive one: the id followed by _inactive.png.
        EXPECT_EQ(entry.iconKey,
                  std::string("achievements_screen/achievement_images/") + kExpected[i].id + "_inactive.png");
    }
}

TEST(AchievementTable, SetupRunsOnceAndLoadsTheUnlockedIconsAhead)
{
    FakeAchievementRegistries registries;
    RecordingBackend backend(registries);
    backend.setupAchievements();
    // Called a second time to show that the repeat adds nothing.
    backend.setupAchievements();
    EXPECT_EQ(backend.achievements.size(), 21u);
    // 21 entries times a title and a description gives 42.
    EXPECT_EQ(registries.texts.size(), 42u) << "two texts per entry, none from a second setup";
    EXPECT_EQ(registries.preloaded.size(), 21u) << "the unlocked icons; the locked ones are shown at once";
    for (const ExpectedRow& row : kExpected) {
        // The preloaded key is the same path without the _inactive suffix.
        EXPECT_EQ(registries.preloaded.count(std::string("achievements_screen/achievement_images/") + row.id + ".png"),
                  1u)
            << row.id;
    }
}

TEST(AchievementTable, FixedNamesOfTheCountingChecks)
{
    FakeAchievementRegistries registries;
    RecordingBackend backend(registries);
    // 51 matches memento_collector2's target, the 11 research ids match researcher2's target and
    // the 12 names match both crew targets.
    EXPECT_EQ(backend.totalMementos, 51);
    EXPECT_EQ(backend.researchIds,
              (std::vector<std::string>{"dovir_blackhole_research_0", "dovir_blackhole_research_1",
                                        "dovir_neutronstar_research_0", "dovir_neutronstar_research_1",
                                        "dovir_coronalmassejection_research_0",
                                        "dovir_coronalmassejection_research_1", "dovir_transsolarobject_research_0",
                                        "dovir_transsolarobject_research_1", "dovir_transsolarobject_research_2",
                                        "dovir_transsolarobject_research_3", "dovir_transsolarobject_research_4"}));
    EXPECT_EQ(backend.characterNames,
              (std::vector<std::string>{"Rorov Udori", "Vorirov Oziv", "Vodido Vavuzo", "Durura Rirovid",
                                        "Vudara Doviz", "Direriv Ideza", "Rizoz Azuvav", "Zadodav Orer",
                                        "Vozude Zavuzar", "Voriv Oruzez", "Devav Zeduzo", "Darud Zorud"}));
}

} // namespace
