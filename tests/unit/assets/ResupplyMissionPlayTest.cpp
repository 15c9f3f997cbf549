// The missions that keep the voyage going: the food and fuel planets, the random encounters in
// flight and the two events of empty stores and empty tanks, each played on every option.
#include "support/MissionPlayChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {

const std::vector<std::string> cme = {"dovir_coronalmassejection_research_0", "dovir_coronalmassejection_research_1"};
const std::vector<std::string> wanderer = {"dovir_transsolarobject_research_0", "dovir_transsolarobject_research_1",
                                           "dovir_transsolarobject_research_2", "dovir_transsolarobject_research_3",
                                           "dovir_transsolarobject_research_4"};

const std::vector<MissionCase> resupplyCases = {
    {.file = "food_orchard_moon", .traits = {"Farmer", "Gluttonous"}, .heldBefore = {"cannibal", "starvation_cryo_active"}},
    {.file = "food_krill_shallows", .traits = {"Cephalopod", "Athlete"}, .heldBefore = {"cannibal", "starvation_cryo_active"}},
    {.file = "food_fungus_caverns", .traits = {"Scientist", "Farmer"}, .heldBefore = {"cannibal", "starvation_cryo_active"}},
    {.file = "fuel_ice_hauler", .heldBefore = {"cannibal_fuel"}},
    {.file = "fuel_gas_skim", .traits = {"Mechanic"}, .heldBefore = {"cannibal_fuel"}},
    {.file = "fuel_helium_dunes", .heldBefore = {"cannibal_fuel"}},
};

// The research ids each of these encounters may grant next, whatever came before.
const std::vector<std::string> firstWandererSteps = {wanderer[0], wanderer[1]};

const std::vector<MissionCase> encounterCases = {
    {.file = "random/json/random_micrometeoroids", .traits = {"Strong", "Tough"}, .staysInPool = true},
    {.file = "random/json/random_flare_front",
     .traits = {"Scientist", "Observant"},
     .heldBefore = cme,
     .itemsReached = cme,
     .staysInPool = true},
    {.file = "random/json/random_plasma_wake", .traits = {"Mechanic", "Lucky", "Reckless"}, .heldBefore = cme, .itemsReached = cme},
    {.file = "random/json/random_wanderer_crossing",
     .heldBefore = wanderer,
     .itemsReached = firstWandererSteps,
     .staysInPool = true},
    {.file = "random/json/random_wanderer_tail", .heldBefore = wanderer, .itemsReached = firstWandererSteps},
    {.file = "random/json/random_ghost_signal", .mementosReached = {"ghost_tape"}},
    {.file = "random/json/random_drive_harmonic", .traits = {"Mechanic", "Distracted"}},
    {.file = "random/json/random_stowaway", .mementosReached = {"ship_cat"}},
    {.file = "random/json/random_hull_breach", .traits = {"Strong", "Tough", "Weak"}, .staysInPool = true},
    {.file = "random/json/random_birthday", .names = {"Vozude Zavuzar", "Tobin Hale"}, .mementosReached = {"birthday_candle"}},
    {.file = "random/json/random_long_quiet",
     .traits = {"Counselor", "Empathic", "Loner", "Addicted"},
     .heldBefore = {"med_cache"},
     .names = {"Sefa Marrow", "Vozude Zavuzar"}},
    {.file = "random/json/random_comet_tail", .traits = {"Strong", "Athlete"}},
    {.file = "random/json/random_sensor_ghost", .traits = {"Observant", "Scientist"}, .names = {"Vodido Vavuzo", "Ilse Cordane"}},
    {.file = "random/json/random_courier", .mementosReached = {"undelivered_letter"}},
    {.file = "random/json/random_lifeboat"},
};

const std::vector<MissionCase> eventCases = {
    {.file = "events/json/starvation",
     .traits = {"Empathic", "Teamworker", "Abstemious", "Tough", "Gluttonous"},
     .heldBefore = {"vault_opened", "med_cache"},
     .itemsReached = {"starvation_cryo_active", "vault_opened", "cannibal"},
     .achievementsReached = {"eat_crew", "crew_starves"},
     .mementosReached = {"the_lot"}},
    {.file = "events/json/outofgas",
     .traits = {"Mechanic", "Distracted", "Athlete", "Strong", "Tough", "Weak", "Reckless", "Empathic", "Teamworker"},
     .heldBefore = {"med_cache"},
     .itemsReached = {"cannibal_fuel"},
     .achievementsReached = {"out_of_gas"},
     .mementosReached = {"reactor_ash"}},
};

// Encounters that stay in the pool only until a research line is complete.
const std::map<std::string, std::vector<std::string>> inPoolUntilHeld = {
    {"random/json/random_flare_front", cme},
    {"random/json/random_wanderer_crossing", wanderer},
};

// The landing-party members a run killed, each once (a lost ending also reports the dead of
// the farwatch as the engine's own deaths).
std::size_t membersKilled(const PlaythroughRun& run)
{
    std::set<int> killed;
    for (const std::string& kill : run.kills) killed.insert(std::stoi(kill));
    return killed.size();
}

// Whether the run chose an option with this text.
bool chose(const PlaythroughRun& run, const std::string& text)
{
    return std::any_of(run.sets.begin(), run.sets.end(), [&](const AnsweredSet& set) {
        return set.chosen >= 0 && set.options[static_cast<std::size_t>(set.chosen)].text.find(text) != std::string::npos;
    });
}

bool holds(const PlaythroughRun& run, const std::string& item)
{
    return std::count(run.questItems.begin(), run.questItems.end(), item) != 0;
}

bool requested(const PlaythroughRun& run, const std::string& id)
{
    return std::count(run.achievements.begin(), run.achievements.end(), id) != 0;
}

// Whether the player has heard of Dovir before the run: Threshold Relay, the first story
// mission, brings its last packet, and every research step is announced as its question.
bool knowsOfDovir(const PlaythroughStart& start)
{
    const std::set<std::string> fromThresholdRelay = {"earth_archive", "relay_silenced", "relay_kept"};
    return std::any_of(start.heldItems.begin(), start.heldItems.end(), [&](const std::string& item) {
        return fromThresholdRelay.count(item) != 0 || item.rfind("dovir_", 0) == 0;
    });
}

// Encounters fall due in flight from the first sector on, before Threshold Relay: until a line
// of the run has named Dovir as the asker of a question, no line speaks of Dovir as someone known.
void expectDovirNotNamedBeforeItsIntroduction(const PlaythroughRun& run)
{
    if (knowsOfDovir(run.start)) return;
    for (const std::string& line : run.lines) {
        if (line.rfind("[DOVIR]", 0) == 0) return;
        EXPECT_EQ(line.find("Dovir"), std::string::npos) << "named before the player can know of Dovir: " << line;
    }
}

class ResupplyPlayTest : public MissionPlayTest {
protected:
    // These missions fall due on the ship's state: the stores, the tanks, the shields. The
    // events come only with empty stores (on the days the engine hands them over) or empty
    // tanks.
    void prepareStart(PlaythroughStart& start, std::uint32_t seed) override
    {
        std::mt19937 rng(seed ^ 0x5709u);
        const auto pick = [&](const std::vector<int>& values) {
            return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(rng)];
        };
        const std::string file = GetParam().file;
        start.shields = pick({100, 130, 8});
        start.food = pick({10, 1, 40});
        start.fuel = pick({20, 3});
        if (file == "events/json/starvation") {
            start.food = 0;
            start.daysWithoutFood = pick({0, 5, 10, 20, 40, 80, 93});
        } else if (file == "events/json/outofgas") {
            start.fuel = pick({0, -4, -15});
        }
    }

    void checkRun(const PlaythroughRun& run) override
    {
        const std::string file = GetParam().file;
        if (file.rfind("random/", 0) == 0) expectDovirNotNamedBeforeItsIntroduction(run);
        if (GetParam().staysInPool && !run.gameOver) {
            const auto line = inPoolUntilHeld.find(file);
            const bool complete = line != inPoolUntilHeld.end() &&
                                  std::all_of(line->second.begin(), line->second.end(),
                                              [&](const std::string& id) { return holds(run, id); });
            EXPECT_EQ(run.completed, complete) << "a repeatable encounter stays in the pool until it has nothing left";
        }
        // A food planet ends the famine's state, a fuel planet the converter's.
        if (file.rfind("food_", 0) == 0 && !run.gameOver) {
            EXPECT_FALSE(holds(run, "cannibal"));
            EXPECT_FALSE(holds(run, "starvation_cryo_active"));
        }
        if (file.rfind("fuel_", 0) == 0 && !run.gameOver) EXPECT_FALSE(holds(run, "cannibal_fuel"));
        if (file == "events/json/outofgas") {
            EXPECT_TRUE(requested(run, "out_of_gas"));
            // Every way on but drifting leaves fuel in the tanks, or the event would come back
            // at once, for ever.
            if (!run.gameLost) EXPECT_GT(run.ship.fuel, 0);
            if (run.gameLost && run.kills.empty()) EXPECT_EQ(run.endScreen, "end_lost_drift.png");
            EXPECT_EQ(holds(run, "cannibal_fuel"), chose(run, "Feed the bio-converter"));
            if (chose(run, "Feed the bio-converter")) EXPECT_EQ(membersKilled(run), 1u);
        }
        if (file == "events/json/starvation") {
            // Drawing lots stands in for the starvation death: one death at most.
            EXPECT_LE(membersKilled(run), 1u);
            const bool lots = chose(run, "Draw lots");
            EXPECT_EQ(lots, holds(run, "cannibal"));
            EXPECT_EQ(lots, requested(run, "eat_crew"));
            if (lots) EXPECT_EQ(membersKilled(run), 1u);
            EXPECT_EQ(run.endScreen == "end_lost_starved.png", requested(run, "crew_starves"));
            if (run.start.daysWithoutFood < 5) EXPECT_TRUE(run.kills.empty()) << "nobody starves on the first days";
        }
    }
};

TEST_P(ResupplyPlayTest, EveryPathEndsAndKeepsTheRules) { playEveryPath(); }

INSTANTIATE_TEST_SUITE_P(FoodAndFuel, ResupplyPlayTest, ::testing::ValuesIn(resupplyCases), missionCaseName);
INSTANTIATE_TEST_SUITE_P(Encounters, ResupplyPlayTest, ::testing::ValuesIn(encounterCases), missionCaseName);
INSTANTIATE_TEST_SUITE_P(Events, ResupplyPlayTest, ::testing::ValuesIn(eventCases), missionCaseName);

} // namespace
