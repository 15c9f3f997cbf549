/*
 * Runs the shared mission-play check once for each story mission of the campaign, fourteen cases
 * in all, driven by one table. Each MissionCase is brace-initialised, so its lists fill
 * MissionCase's members in declaration order and anything left out takes the default MissionCase
 * gives it. The two story_13 entries are the only ones with a seventh value, a plain string after
 * the last list. ValuesIn makes one parameterised instance per entry, and missionCaseName supplies
 * each instance's test name.
 */
#include "support/MissionPlayChecks.h"

#include <gtest/gtest.h>

namespace {

// The first string is the mission's name, and each brace list after it lands in the next member.
// An empty {} still takes up its member's place, so dropping one would shift every later list into
// the wrong member. The same strings recur across entries (relay_kept appears in story_01 and
// again in story_13_ellison_2e), so renaming one means changing each place it is spelled to keep
// the table consistent.
const std::vector<MissionCase> storyCases = {
    {"story_01_threshold_relay", {"Empathic", "Confident", "Scientist", "Mechanic", "Distracted"}, {},
     {"earth_archive", "relay_silenced", "relay_kept"}, {}, {"Vudara Doviz", "Rorov Udori"}},
    {"story_02_ostrels_grave",
     {"Tough", "Athlete", "Strong", "Weak", "Reckless", "Lucky", "Scientist", "Mechanic", "Observant", "Distracted",
      "Farmer", "Gluttonous", "Empathic", "Counselor", "Polite"},
     {"med_cache"}, {"ostrel_blackbox"}, {}, {"Sefa Marrow"}},
    {"story_03_tollgate_shoal",
     {"Mechanic", "Scientist", "Distracted", "Stealthy", "Athlete", "Strong", "Reckless", "Politician", "Polite",
      "Genial", "Violent", "Soldier", "Tough", "Weak"},
     {"earth_archive", "med_cache"}, {"halcyne_route"}, {}, {"Vorirov Oziv", "Rizoz Azuvav"}},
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
     {"med_cache", "darud_left", "darud_joined", "dovir_neutronstar_research_0"},
     {"halcyne_mercy", "halcyne_core", "halcyne_left"},
     {}, {"Darud Zorud"}},
    {"story_09_cairn_of_ships",
     {"Stubborn", "Loner", "Confident", "Teamworker", "Genial", "Empathic", "Cautious", "Scientist", "Observant",
      "Politician", "Counselor", "Violent"},
     {"ostrel_blackbox", "penumbel_log", "dovir_blackhole_research_0", "dovir_probe"},
     {"drake_truth", "course_drake", "course_ellison"}, {}, {"Darud Zorud", "Devav Zeduzo", "Vodido Vavuzo", "Rorov Udori"}},
    {"story_10_flarewind_passage",
     {"Mechanic", "Scientist", "Cautious", "Reckless", "Athlete", "Tough", "Lucky", "Weak"},
     {"course_ellison", "med_cache", "dovir_coronalmassejection_research_0"}, {"storm_scarred"}, {},
     {"Nim Astery", "Voriv Oruzez"}},
    {"story_11_warden_array",
     {"Mechanic", "Scientist", "Distracted", "Politician", "Polite", "Genial", "Counselor", "Violent", "Stubborn",
      "Observant", "Reckless", "Soldier", "Strong", "Weak"},
     {"teodra_backdoor", "halcyne_core", "told_teodra_doubt", "ellison_charts", "course_ellison", "med_cache",
      "teodra_invitation", "teodra_refused", "told_teodra_choice"},
     {"warden_broken", "warden_pact", "warden_unseen"}, {}, {"Devav Zeduzo", "Halden Pryce", "Rizoz Azuvav"}},
    {"story_12_last_harbour", {"Comedian", "Farmer", "Scientist", "Soldier", "Counselor", "Avian", "Cephalopod"},
     {"vault_opened", "cannibal", "ach_eat_crew", "storm_scarred"}, {"vault_kept", "vault_spent", "ai_ship", "ai_neighbour", "ai_unknown"},
     {}, {"Darud Zorud", "Devav Zeduzo"}},
    {"story_13_drake_77", {"Scientist", "Mechanic", "Politician", "Counselor", "Empathic", "Stubborn"},
     {"course_ellison", "ellison_declined", "drake_truth", "dovir_transsolarobject_research_4", "mirefall_culture",
      "vault_kept", "halcyne_core", "halcyne_mercy", "keeper_kept", "ai_ship", "ai_neighbour", "course_drake",
      "orchard_seeds", "cradle_embryos", "darud_joined", "devav_joined"},
     {"drake_declined"}, {"victory_drake1", "victory_drake2"}, {}, "drake_declined"},
    {"story_13_ellison_2e",
     {"Soldier", "Strong", "Tough", "Mechanic", "Scientist", "Politician", "Counselor", "Genial", "Empathic", "Stubborn"},
     {"course_drake", "drake_declined", "warden_pact", "warden_broken", "relay_kept", "relay_silenced", "deepers_trust",
      "deepwell_left", "halcyne_core", "ai_unknown", "course_ellison", "devav_joined"},
     {"ellison_declined"}, {"victory_ellison1", "victory_ellison2"}, {"Devav Zeduzo", "Rizoz Azuvav"}, "ellison_declined"},
};

// TEST_P needs a fixture class of its own to name the suite; deriving adds nothing to
// MissionPlayTest but gives these cases their own suite.
class StoryMissionPlayTest : public MissionPlayTest {};

// All the checking lives in the inherited playEveryPath; this file only supplies the cases it runs
// on.
TEST_P(StoryMissionPlayTest, EveryPathEndsAndKeepsTheRules) { playEveryPath(); }

// Campaign prefixes each instance's name, so the full test names read
// Campaign/StoryMissionPlayTest followed by the name missionCaseName builds from the case.
INSTANTIATE_TEST_SUITE_P(Campaign, StoryMissionPlayTest, ::testing::ValuesIn(storyCases), missionCaseName);

} // namespace
