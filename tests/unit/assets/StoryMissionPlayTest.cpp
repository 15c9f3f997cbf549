#include "missions/Mission.h"
#include "support/ContentFolder.h"
#include "support/MissionPlaythrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace {

// Every quest item the campaign's scripts may hold (besides the research ids, which only the
// library's research helper gives, and the "ach_" guards of the achievements).
const std::set<std::string> knownQuestItems = {
    "starvation_cryo_active", "cannibal", "cannibal_fuel", "earth_archive", "relay_silenced", "relay_kept",
    "ostrel_blackbox", "halcyne_route", "darud_joined", "darud_left", "darud_released", "teodra_invitation",
    "ellison_charts", "teodra_backdoor", "teodra_refused", "told_teodra_choice", "told_teodra_doubt",
    "told_teodra_advice", "mirefall_culture", "deepwell_left", "devav_joined", "deepers_trust",
    "halcyne_mercy", "halcyne_left", "halcyne_core", "drake_truth", "course_drake", "course_ellison",
    "storm_scarred", "warden_broken", "warden_pact", "warden_unseen", "vault_kept", "vault_spent",
    "vault_opened", "ai_ship", "ai_neighbour", "ai_unknown", "drake_declined", "ellison_declined",
    "orchard_seeds", "penumbel_log", "med_cache", "dovir_probe", "cradle_embryos", "keeper_kept"};

const std::set<std::string> scriptAchievements = {
    "add_alien", "eat_crew", "crew_starves", "out_of_gas", "victory_drake1", "victory_drake2",
    "victory_ellison1", "victory_ellison2", "add_darud"};

bool knownQuestItem(const std::string& item)
{
    if (knownQuestItems.count(item) != 0) return true;
    if (item.rfind("ach_", 0) == 0) return scriptAchievements.count(item.substr(4)) != 0;
    return item.rfind("dovir_", 0) == 0 && item.find("_research_") != std::string::npos;
}

// One mission and what its paths must reach between them.
struct StoryCase {
    const char* file;
    std::vector<std::string> traits;         // traits the script reads, handed out at random
    std::vector<std::string> heldBefore;     // quest items earlier missions may have left
    std::vector<std::string> itemsReached;   // each held at the end of some run
    std::vector<std::string> achievementsReached;
    std::vector<std::string> names; // characters the script looks for by name
};

void PrintTo(const StoryCase& c, std::ostream* out) { *out << c.file; }

const std::vector<StoryCase> storyCases = {
    {"story_01_threshold_relay", {"Empathic", "Confident", "Scientist", "Mechanic", "Distracted"}, {},
     {"earth_archive", "relay_silenced", "relay_kept"}, {}, {"Vudara Doviz"}},
    {"story_02_ostrels_grave",
     {"Tough", "Athlete", "Strong", "Weak", "Reckless", "Lucky", "Scientist", "Mechanic", "Observant", "Distracted",
      "Farmer", "Gluttonous", "Empathic", "Counselor", "Polite"},
     {"med_cache"}, {"ostrel_blackbox"}, {}, {}},
    {"story_03_tollgate_shoal",
     {"Mechanic", "Scientist", "Distracted", "Stealthy", "Athlete", "Strong", "Reckless", "Politician", "Polite",
      "Genial", "Violent", "Soldier", "Tough", "Weak"},
     {"earth_archive", "med_cache"}, {"halcyne_route"}, {}, {"Vorirov Oziv"}},
    {"story_04_brightwater", {"Farmer", "Cautious", "Observant", "Gluttonous", "Surgeon", "Addicted", "Reckless"},
     {"halcyne_route", "darud_joined"}, {"darud_joined", "darud_left", "darud_released"}, {"add_darud"}, {}},
    {"story_05_choir_station", {"Mechanic", "Scientist", "Cautious", "Reckless"}, {},
     {"ellison_charts", "teodra_backdoor", "teodra_refused", "told_teodra_choice", "told_teodra_doubt",
      "told_teodra_advice", "teodra_invitation"},
     {}, {}},
    {"story_06_mirefall", {"Xenophobic", "Observant", "Farmer", "Scientist", "Distracted", "Gluttonous", "Tough"},
     {"med_cache"}, {"mirefall_culture"}, {}, {}},
    {"story_07_deepwell", {"Xenophobic", "Cephalopod", "Empathic", "Counselor", "Polite", "Violent"},
     {"devav_joined"}, {"deepwell_left", "devav_joined", "deepers_trust"}, {"add_alien"}, {"Direriv Ideza"}},
};

constexpr int randomRuns = 60;

// Options seen per choice set (keyed by the set's option texts) and whether each was chosen.
using Coverage = std::map<std::string, std::vector<bool>>;

std::string setKey(const AnsweredSet& set)
{
    std::string key;
    for (const OfferedOption& option : set.options) key += option.text + "|";
    return key;
}

class StoryMissionPlayTest : public ::testing::TestWithParam<StoryCase> {
protected:
    std::string assets = builtAssetFolder().string() + "/";
    MissionPlaythrough player{assets};

    // Plays a run and checks the rules every run keeps; records coverage and what it reached.
    PlaythroughRun playChecked(std::uint32_t seed, const MissionPlaythrough::Chooser& chooser)
    {
        const StoryCase& c = GetParam();
        const std::string file = std::string("missions/json/") + c.file + ".json";
        Mission mission;
        EXPECT_TRUE(mission.loadFromFile(assets + file, file));
        const PlaythroughStart start = MissionPlaythrough::randomStart(
            seed, mission.minCrew, static_cast<int>(mission.maxCrew), c.traits, c.heldBefore, c.names);
        PlaythroughRun run = player.play(file, start, seed, chooser);
        SCOPED_TRACE(run.describe());
        EXPECT_TRUE(run.withinBudget);
        EXPECT_TRUE(run.popups.empty());
        EXPECT_TRUE(run.badCrewQueries.empty()) << run.badCrewQueries.front();
        EXPECT_TRUE(run.warningLines.empty()) << run.warningLines.front();
        EXPECT_TRUE(run.completed || run.gameOver) << "the mission neither ended nor ended the game";
        if (run.nobodyLeft) {
            EXPECT_TRUE(run.gameLost);
            EXPECT_FALSE(run.endScreen.empty());
        }
        if (!run.endScreen.empty()) {
            EXPECT_TRUE(std::filesystem::is_regular_file(builtAssetFolder() / "end_screens" / run.endScreen))
                << run.endScreen;
        }
        for (const std::string& item : run.questItems) EXPECT_TRUE(knownQuestItem(item)) << item;
        for (const std::string& memento : run.mementos)
            EXPECT_TRUE(std::filesystem::is_regular_file(builtAssetFolder() / "mementos" / (memento + ".json")))
                << memento;
        for (const std::string& id : run.achievements) {
            EXPECT_TRUE(scriptAchievements.count(id) != 0 || id == "party_wipe") << id;
            achievements.insert(id);
        }
        // Every change of the ship's stores or hull is told on the terminal.
        const auto told = [&](const std::string& tag) {
            return std::any_of(run.lines.begin(), run.lines.end(),
                               [&](const std::string& line) { return line.rfind("[" + tag + "]", 0) == 0; });
        };
        const FakeShip fresh;
        if (run.ship.food != fresh.food) EXPECT_TRUE(told("STORES"));
        if (run.ship.fuel != fresh.fuel) EXPECT_TRUE(told("TANKS"));
        if (run.ship.health != fresh.health) EXPECT_TRUE(told("HULL"));
        for (const AnsweredSet& set : run.sets) {
            std::vector<bool>& chosen = coverage[setKey(set)];
            chosen.resize(set.options.size(), false);
            if (set.chosen >= 0) chosen[set.chosen] = true;
        }
        items.insert(run.questItems.begin(), run.questItems.end());
        ++runs;
        return run;
    }

    Coverage coverage;
    std::set<std::string> items;
    std::set<std::string> achievements;
    int runs = 0;
};

TEST_P(StoryMissionPlayTest, EveryPathEndsAndKeepsTheRules)
{
    const StoryCase& c = GetParam();
    for (std::uint32_t seed = 1; seed <= randomRuns; ++seed) {
        playChecked(seed, MissionPlaythrough::randomChoice);
    }
    // Then each option no random run chose: steer to it wherever its set is offered.
    for (int round = 0; round < 4; ++round) {
        for (const auto& [key, chosen] : Coverage(coverage)) {
            for (std::size_t option = 0; option < chosen.size(); ++option) {
                if (coverage[key][option]) continue;
                for (std::uint32_t seed = 1000; seed < 1040 && !coverage[key][option]; ++seed) {
                    playChecked(seed, [&, key = key, option](const std::vector<OfferedOption>& options, std::mt19937& rng) {
                        const AnsweredSet probe{options, -1};
                        if (setKey(probe) == key && !options[option].locked) return static_cast<int>(option);
                        return MissionPlaythrough::randomChoice(options, rng);
                    });
                }
            }
        }
    }
    for (const auto& [key, chosen] : coverage) {
        for (std::size_t option = 0; option < chosen.size(); ++option) {
            // An option offered locked (needs something) and never open is not a path.
            EXPECT_TRUE(chosen[option] || key.find("(needs") != std::string::npos)
                << "never chosen: option " << option + 1 << " of " << key;
        }
    }
    EXPECT_FALSE(coverage.empty());
    for (const std::string& item : c.itemsReached) EXPECT_TRUE(items.count(item) != 0) << item << " never set";
    for (const std::string& id : c.achievementsReached)
        EXPECT_TRUE(achievements.count(id) != 0) << id << " never requested";
    RecordProperty("runs", runs);
}

INSTANTIATE_TEST_SUITE_P(Campaign, StoryMissionPlayTest, ::testing::ValuesIn(storyCases),
                         [](const ::testing::TestParamInfo<StoryCase>& info) {
                             std::string name = info.param.file;
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                         });

} // namespace
