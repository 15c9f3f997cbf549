#include "missions/ColourTags.h"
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
    std::string flyOnItem = {};     // set where the mission is left open to come back to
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
    {"story_08_the_halcyne",
     {"Tough", "Athlete", "Weak", "Reckless", "Mechanic", "Scientist", "Teamworker"},
     {"med_cache", "darud_left", "dovir_neutronstar_research_0"}, {"halcyne_mercy", "halcyne_core", "halcyne_left"},
     {}, {"Darud Zorud"}},
    {"story_09_cairn_of_ships",
     {"Stubborn", "Loner", "Confident", "Teamworker", "Genial", "Empathic", "Cautious", "Scientist", "Observant",
      "Politician", "Counselor", "Violent"},
     {"ostrel_blackbox", "penumbel_log", "dovir_blackhole_research_0"}, {"drake_truth", "course_drake", "course_ellison"},
     {}, {"Darud Zorud", "Devav Zeduzo"}},
    {"story_10_flarewind_passage",
     {"Mechanic", "Scientist", "Cautious", "Reckless", "Athlete", "Tough", "Lucky", "Weak"},
     {"course_ellison", "med_cache", "dovir_coronalmassejection_research_0"}, {"storm_scarred"}, {}, {"Nim Astery"}},
    {"story_11_warden_array",
     {"Mechanic", "Scientist", "Distracted", "Politician", "Polite", "Genial", "Counselor", "Violent", "Stubborn",
      "Observant", "Reckless", "Soldier", "Strong", "Weak"},
     {"teodra_backdoor", "halcyne_core", "told_teodra_doubt", "ellison_charts", "course_ellison", "med_cache",
      "teodra_invitation"},
     {"warden_broken", "warden_pact", "warden_unseen"}, {}, {"Devav Zeduzo"}},
    {"story_12_last_harbour", {"Comedian", "Farmer", "Scientist", "Soldier", "Counselor", "Avian", "Cephalopod"},
     {"vault_opened", "cannibal", "storm_scarred"}, {"vault_kept", "vault_spent", "ai_ship", "ai_neighbour", "ai_unknown"},
     {}, {"Darud Zorud", "Devav Zeduzo"}},
    {"story_13_drake_77", {"Scientist", "Mechanic"},
     {"course_ellison", "ellison_declined", "drake_truth", "dovir_transsolarobject_research_4", "mirefall_culture",
      "vault_kept", "halcyne_core", "halcyne_mercy", "keeper_kept", "ai_ship", "ai_neighbour"},
     {"drake_declined"}, {"victory_drake1", "victory_drake2"}, {}, "drake_declined"},
    {"story_13_ellison_2e", {"Soldier", "Strong", "Tough", "Mechanic", "Scientist", "Politician", "Counselor", "Genial"},
     {"course_drake", "drake_declined", "warden_pact", "warden_broken", "relay_kept", "relay_silenced", "deepers_trust",
      "deepwell_left", "halcyne_core", "ai_unknown"},
     {"ellison_declined"}, {"victory_ellison1", "victory_ellison2"}, {"Devav Zeduzo"}, "ellison_declined"},
};

constexpr int randomRuns = 60;

// Per choice set (keyed by its option texts): whether each option was ever offered open, and
// whether it was chosen.
struct OptionCoverage {
    bool offeredOpen = false;
    bool chosen = false;
};
using Coverage = std::map<std::string, std::vector<OptionCoverage>>;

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
        // The whole crew goes where nobody is deployed.
        const int seats = mission.noDeploy ? 6 : static_cast<int>(mission.maxCrew);
        PlaythroughStart start =
            MissionPlaythrough::randomStart(seed, mission.minCrew, seats, c.traits, c.heldBefore, c.names);
        if (mission.noDeploy) {
            start.leadIndex = start.medIndex = start.engIndex = -1;
            start.onShip.clear();
        }
        PlaythroughRun run = player.play(file, start, seed, chooser);
        SCOPED_TRACE(run.describe());
        EXPECT_TRUE(run.withinBudget);
        EXPECT_TRUE(run.popups.empty());
        EXPECT_TRUE(run.badCrewQueries.empty()) << run.badCrewQueries.front();
        EXPECT_TRUE(run.warningLines.empty()) << run.warningLines.front();
        const bool flownOn = !c.flyOnItem.empty() &&
                             std::count(run.questItems.begin(), run.questItems.end(), c.flyOnItem) != 0;
        EXPECT_TRUE(run.completed || run.gameOver || flownOn) << "the mission neither ended nor ended the game";
        EXPECT_FALSE(flownOn && run.completed) << "a world flown past stays open";
        if (run.gameOver && !run.gameLost) {
            EXPECT_FALSE(run.nobodyLeft) << "a won ending kills the last of the crew";
            EXPECT_FALSE(run.endScreen.empty());
        }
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
            EXPECT_TRUE(scriptAchievements.count(id) != 0 || id == "party_wipe" || id == "everyone_lives") << id;
            achievements.insert(id);
        }
        // Every change of the ship's stores or hull is told on the terminal.
        const auto told = [&](const std::string& tag) {
            return std::any_of(run.lines.begin(), run.lines.end(),
                               [&](const std::string& line) { return line.rfind("[" + tag + "]", 0) == 0; });
        };
        // A line is one to three wrapped rows on screen.
        for (const std::string& line : run.lines) EXPECT_LE(ColourTags::plainText(ColourTags::parse(line)).size(), 240u) << line;
        const FakeShip fresh;
        if (run.ship.food != fresh.food) EXPECT_TRUE(told("STORES"));
        if (run.ship.fuel != fresh.fuel) EXPECT_TRUE(told("TANKS"));
        if (run.ship.health != start.hull) EXPECT_TRUE(told("HULL"));
        for (const AnsweredSet& set : run.sets) {
            std::vector<OptionCoverage>& options = coverage[setKey(set)];
            options.resize(set.options.size());
            for (std::size_t n = 0; n < set.options.size(); ++n)
                options[n].offeredOpen = options[n].offeredOpen || !set.options[n].locked;
            if (set.chosen >= 0) options[static_cast<std::size_t>(set.chosen)].chosen = true;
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
    for (std::uint32_t round = 0; round < 4; ++round) {
        for (const auto& [key, seen] : Coverage(coverage)) {
            for (std::size_t option = 0; option < seen.size(); ++option) {
                if (coverage[key][option].chosen || !coverage[key][option].offeredOpen) continue;
                for (std::uint32_t seed = 1000 + 100 * round; seed < 1040 + 100 * round && !coverage[key][option].chosen;
                     ++seed) {
                    playChecked(seed, [&, key = key, option](const std::vector<OfferedOption>& options, std::mt19937& rng) {
                        const AnsweredSet probe{options, -1};
                        if (setKey(probe) == key && !options[option].locked) return static_cast<int>(option);
                        return MissionPlaythrough::randomChoice(options, rng);
                    });
                }
            }
        }
    }
    for (const auto& [key, options] : coverage) {
        for (std::size_t option = 0; option < options.size(); ++option) {
            // An option only ever offered locked (it needs something) is not a path of its own.
            EXPECT_TRUE(options[option].chosen || !options[option].offeredOpen)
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
