/*
 * Registers one parameterised play test per side mission, driven by a table of MissionCase rows.
 * The suite class adds nothing of its own, so each row runs through playEveryPath with the shared
 * machinery from MissionPlayChecks. The table lives in sideCases(), declared up front so the
 * instantiation can name it and defined last so new rows go at the very end. Each row is built
 * positionally, so every brace in it stands for the MissionCase member in that place.
 */
#include "support/MissionPlayChecks.h"

#include <gtest/gtest.h>

namespace {

// The table closes the file, so that rows are only ever appended.
const std::vector<MissionCase>& sideCases();

// Overrides neither prepareStart nor checkRun, so side missions get whatever start and checks
// MissionPlayTest itself supplies, with no mission-specific rules.
class SideMissionPlayTest : public MissionPlayTest {};

// Each instantiated row plays every path of its mission file; one TEST_P covers all the rows
// below.
TEST_P(SideMissionPlayTest, EveryPathEndsAndKeepsTheRules) { playEveryPath(); }

// Calls sideCases() here, so the table is built on first use by this registration, however the
// file orders its definitions; missionCaseName turns each row into the test's name.
INSTANTIATE_TEST_SUITE_P(Campaign, SideMissionPlayTest, ::testing::ValuesIn(sideCases()), missionCaseName);

// One row per side mission, in the story bible's order.
const std::vector<MissionCase>& sideCases()
{
    // Steps of the Wanderer's research line that earlier missions may have answered (all five: the
    // line is complete).
    const std::vector<std::string> wandererSteps = {
        "dovir_transsolarobject_research_0", "dovir_transsolarobject_research_1", "dovir_transsolarobject_research_2",
        "dovir_transsolarobject_research_3", "dovir_transsolarobject_research_4"};
    // Holds the complete Wanderer line plus med_cache, so the side_the_wanderer row can start with
    // both the finished research and the cache already held.
    std::vector<std::string> wandererStepsAndCache = wandererSteps;
    wandererStepsAndCache.push_back("med_cache");

    // A function-local static is built only on the first call, and the locals above are copied
    // into it then; later calls return the same vector and ignore fresh locals. Rows are
    // positional: an empty {} leaves that member empty, and members past a row's last value keep
    // their defaults. For example, side_falling_light gives six values, so its seventh and eighth
    // members are defaults and it sets no trailing true, while side_the_wanderer gives all nine.
    // Moving a value one place shifts it into a different MissionCase member without any compile
    // error when the types match.
    static const std::vector<MissionCase> cases = {
        {"side_event_horizon", {"Scientist", "Observant", "Distracted", "Athlete", "Strong", "Weak"},
         {"dovir_blackhole_research_0", "dovir_blackhole_research_1"},
         {"dovir_blackhole_research_0", "dovir_blackhole_research_1"}, {}, {"Vudara Doviz", "Ilse Cordane"}, {},
         {"horizon_photograph"}},
        {"side_falling_light", {"Scientist", "Mechanic", "Lucky", "Reckless"},
         {"dovir_blackhole_research_0", "dovir_blackhole_research_1"},
         {"dovir_blackhole_research_0", "dovir_blackhole_research_1"}, {}, {}},
        {"side_pulsar_lighthouse", {"Scientist", "Observant", "Distracted", "Strong", "Tough", "Weak"},
         {"dovir_neutronstar_research_0", "dovir_neutronstar_research_1"},
         {"dovir_neutronstar_research_0", "dovir_neutronstar_research_1"}, {}, {}, {}, {"pulsar_metronome"}},
        {"side_magnetar_edge", {"Mechanic", "Scientist", "Lucky", "Reckless"},
         {"dovir_neutronstar_research_0", "dovir_neutronstar_research_1"},
         {"dovir_neutronstar_research_0", "dovir_neutronstar_research_1"}, {}, {}},
        {"side_wanderers_wake", {"Athlete", "Strong", "Weak", "Mechanic", "Scientist"}, wandererSteps,
         {"dovir_transsolarobject_research_0", "dovir_transsolarobject_research_4"}, {}, {}},
        {"side_occultation", {"Mechanic", "Scientist", "Distracted"}, wandererSteps,
         {"dovir_transsolarobject_research_0", "dovir_transsolarobject_research_4"}, {}, {}},
        {"side_the_wanderer", {"Strong", "Athlete", "Tough", "Reckless", "Weak"}, wandererStepsAndCache,
         {"dovir_transsolarobject_research_0", "dovir_transsolarobject_research_4"}, {}, {"Voriv Oruzez"}, {},
         {"wanderer_ice"}, true},
        {"side_drydock_nine", {"Mechanic", "Distracted"}, {}, {}, {}, {"Vorirov Oziv", "Oren Kaskel"}, {},
         {"drydock_rivet"}},
        {"side_orchard_vault", {"Farmer", "Gluttonous"}, {}, {"orchard_seeds"}, {}, {"Zadodav Orer", "Mira Solvei"}},
        {"side_glass_desert", {"Strong", "Tough", "Weak"}, {}, {}, {}, {"Nim Astery"}, {}, {"glass_rose"}},
        {"side_singing_stones", {"Empathic", "Observant", "Xenophobic"}, {"earth_archive"}, {}, {}, {}, {},
         {"singing_stone"}},
        {"side_lantern_moths", {"Stealthy", "Cautious", "Gluttonous", "Reckless", "Observant", "Distracted"}, {}, {},
         {}, {}, {}, {"moth_wing"}},
        {"side_sunken_lander", {"Athlete", "Tough", "Cephalopod", "Weak", "Strong"}, {"med_cache"}, {"penumbel_log"},
         {}, {"Kesh Lumari"}, {}, {"lander_bell"}, true},
        {"side_quarantine", {"Surgeon", "Cautious", "Reckless"}, {}, {"med_cache"}, {}, {"Durura Rirovid"}},
        {"side_long_tether", {"Athlete", "Strong", "Weak", "Reckless", "Mechanic"}, {"med_cache"}, {}, {},
         {"Voriv Oruzez", "Kesh Lumari"}, {}, {"tether_bolt"}, true},
        {"side_whisper_station", {}, {}, {}, {}, {"Sefa Marrow"}, {}, {"whisper_question"}},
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
         {"Durura Rirovid"}, {}, {}, true},
        {"side_siren_moon", {"Observant", "Distracted", "Reckless", "Strong", "Tough"}, {"med_cache"}, {}, {"party_wipe"},
         {"Halden Pryce"}, {}, {"siren_husk"}, true},
    };
    // Returns a reference to the static table, which lives for the whole program, so ValuesIn may
    // read it safely after this function returns.
    return cases;
}

} // namespace
