/*
 * Holds the achievement content in function-local static vectors, each built on its first call and
 * returned by reference from then on. isAchievementId searches the main table. The research ids
 * and character names are the lists whose sizes the counting rows' targets match.
 */
#include "achievements/AchievementTable.h"

#include <algorithm>

const std::vector<AchievementRow>& achievementTable()
{
    // A row with a non-empty stat unlocks when its statistic reaches the target. One statistic can
    // drive several rows: memento_count feeds memento_collector1 at 5 and memento_collector2 at
    // 51. researcher2's 11 equals the eleven ids of achievementResearchIds, and the 12 of
    // crew_saviour and crew_killer equals the twelve names of achievementCharacterNames, so each
    // of these needs a whole list counted. A row with an empty stat and a 0 target is an event.
    static const std::vector<AchievementRow> rows = {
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
        {"researcher2", "A thirst for wonder...", "Benefit from researching all stellar phenomena", "research_count",
         11},
        {"crew_saviour", "Life finds a way...", "Get all characters any endings alive (including hidden characters)",
         "crew_saved", 12},
        {"crew_killer", "Your dead sleep quietly...", "Have all characters die (including hidden characters)",
         "crew_killed", 12},
        {"add_darud", "Time, like the sea, unties all knots...", "Add a lost soul to your crew", "", 0},
    };
    return rows;
}

bool isAchievementId(const std::string& id)
{
    const std::vector<AchievementRow>& table = achievementTable();
    // Linear search with exact string comparison. An id that differs only in case or spacing finds
    // no row, and the backend then refuses it.
    return std::any_of(table.begin(), table.end(), [&](const AchievementRow& row) { return row.id == id; });
}

const std::vector<std::string>& achievementResearchIds()
{
    // Eleven ids, the count behind researcher2's target of 11. Adding or removing an id here means
    // changing that target as well, or the achievement becomes unreachable or too easy.
    static const std::vector<std::string> ids = {
        "dovir_blackhole_research_0",          "dovir_blackhole_research_1",
        "dovir_neutronstar_research_0",        "dovir_neutronstar_research_1",
        "dovir_coronalmassejection_research_0", "dovir_coronalmassejection_research_1",
        "dovir_transsolarobject_research_0",   "dovir_transsolarobject_research_1",
        "dovir_transsolarobject_research_2",   "dovir_transsolarobject_research_3",
        "dovir_transsolarobject_research_4",
    };
    return ids;
}

const std::vector<std::string>& achievementCharacterNames()
{
    // Twelve names, matching the target 12 of crew_saved and crew_killed. This list and those two
    // targets must change together.
    static const std::vector<std::string> names = {
        "Rorov Udori",   "Vorirov Oziv", "Vodido Vavuzo",  "Durura Rirovid", "Vudara Doviz", "Direriv Ideza",
        "Rizoz Azuvav",  "Zadodav Orer", "Vozude Zavuzar", "Voriv Oruzez",   "Devav Zeduzo", "Darud Zorud",
    };
    return names;
}
