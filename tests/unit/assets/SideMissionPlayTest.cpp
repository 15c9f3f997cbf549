#include "support/MissionPlayChecks.h"

#include <gtest/gtest.h>

namespace {

// The table closes the file, so that rows are only ever appended.
const std::vector<MissionCase>& sideCases();

class SideMissionPlayTest : public MissionPlayTest {};

TEST_P(SideMissionPlayTest, EveryPathEndsAndKeepsTheRules) { playEveryPath(); }

INSTANTIATE_TEST_SUITE_P(Campaign, SideMissionPlayTest, ::testing::ValuesIn(sideCases()), missionCaseName);

// One row per side mission, in the story bible's order.
const std::vector<MissionCase>& sideCases()
{
    static const std::vector<MissionCase> cases = {
        {"side_event_horizon", {"Scientist", "Observant", "Distracted", "Athlete", "Strong", "Weak"},
         {"dovir_blackhole_research_0", "dovir_blackhole_research_1"},
         {"dovir_blackhole_research_0", "dovir_blackhole_research_1"}, {}, {"Vudara Doviz", "Ilse Cordane"}, {},
         {"horizon_photograph"}},
        {"side_rust_garden", {"Mechanic", "Polite", "Empathic"}, {}, {}, {}, {"Oren Kaskel"}, {}, {"rust_flower"}},
        {"side_mirror_lake", {"Confident", "Genial", "Loner"}, {}, {}, {}, {}, {}, {"mirror_shard"}},
        {"side_salt_cathedral", {"Avian"}, {}, {}, {}, {"Vodido Vavuzo"}, {}, {"salt_feather"}},
        {"side_tidewell", {"Cephalopod", "Strong", "Weak"}, {}, {}, {}, {"Direriv Ideza"}, {}, {"tide_pearl"}},
        {"side_auction_echoes", {"Politician", "Genial", "Comedian", "Violent"}, {}, {}, {},
         {"Vozude Zavuzar", "Oren Kaskel"}, {}, {"auction_relic"}},
        {"side_grave_of_probes", {"Scientist", "Distracted"}, {}, {"dovir_probe"}, {}, {"Vudara Doviz"}, {},
         {"probe_plaque"}},
        {"side_hermit_cinder", {}, {}, {}, {}, {"Darud Zorud"}, {}, {"hermit_letter"}},
        {"side_the_cradle", {"Surgeon", "Cautious", "Reckless", "Addicted"}, {}, {"cradle_embryos"}, {}, {}, {},
         {"cradle_blanket"}},
        {"side_cinder_forge", {"Mechanic", "Distracted"}, {}, {}, {}, {}},
        {"side_storm_eye", {"Mechanic", "Lucky", "Reckless"}, {}, {}, {}, {"Nim Astery"}},
        {"side_painted_caves", {}, {}, {}, {}, {"Darud Zorud"}, {}, {"cave_handprint"}},
        {"side_frozen_chorus", {"Strong", "Tough", "Weak"}, {}, {}, {}, {}, {}, {"ostrel_letters"}},
        {"side_beacon_keeper", {"Empathic"}, {}, {"keeper_kept"}, {}, {}, {}, {"keeper_lamp"}},
        {"side_bonefield", {"Scientist", "Observant"}, {}, {}, {}, {"Vudara Doviz", "Ilse Cordane"}, {},
         {"fossil_tooth"}},
        {"side_quiet_hospital", {"Counselor", "Politician", "Polite", "Violent"}, {}, {"med_cache"}, {"party_wipe"},
         {"Durura Rirovid"}},
        {"side_siren_moon", {"Observant", "Distracted", "Reckless", "Strong", "Tough"}, {"med_cache"}, {}, {"party_wipe"},
         {"Halden Pryce"}, {}, {"siren_husk"}},
    };
    return cases;
}

} // namespace
