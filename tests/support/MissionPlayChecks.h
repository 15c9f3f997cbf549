#pragma once

// What every played mission must keep, whichever of the campaign's lists it comes from: a table
// row per mission (what its script reads and what its paths must reach between them), the checks
// each seeded run must pass, and the rounds that steer to every option no random run chose.
// A play test is a table of `MissionCase` rows handed to `MissionPlayTest`.

#include "support/MissionPlaythrough.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// One mission and what its paths must reach between them.
struct MissionCase {
    const char* file; // below "missions/json/", or a path below "missions/" ("events/json/starvation")
    std::vector<std::string> traits;         // traits the script reads, handed out at random
    std::vector<std::string> heldBefore;     // quest items earlier missions may have left
    std::vector<std::string> itemsReached;   // each gained by some run
    std::vector<std::string> achievementsReached;
    std::vector<std::string> names; // characters the script looks for by name
    std::string flyOnItem = {};     // set where the mission is left open to come back to
    std::vector<std::string> mementosReached = {}; // each given on some run
    bool deathReached = false; // some run's script kills a member, so the rules after a death are played
    // Ends itself left open (finish(false)) on some paths, to come again: a repeatable encounter.
    bool staysInPool = false;
};

void PrintTo(const MissionCase& c, std::ostream* out);

// Test name of a row: its file without underscores.
std::string missionCaseName(const ::testing::TestParamInfo<MissionCase>& info);

// Whether a quest item is one the campaign's scripts may hold: the listed ones, the research
// ids (only the library's research helper gives them) and the "ach_" guards of the achievements.
bool knownQuestItem(const std::string& item);

// Whether a script may request this achievement.
bool knownScriptAchievement(const std::string& id);

// What a player would read as broken in the lines a run showed, one text per fault quoting its
// line: a name left empty ("as  lifts it free", "'s tether"), a possessive that cannot stand
// before a noun ("hers steps", "zirs pockets"), "they" with the verb of "she" ("they slams"),
// a pronoun in capitals inside a line.
std::vector<std::string> textFaults(const PlaythroughRun& run);

// The deaths a run's script dealt (not those of a lost game) that no shown line tells in the
// death's own words, the name filled in: a member who dies unseen.
std::vector<std::string> untoldDeaths(const PlaythroughRun& run);

// Per choice set (keyed by its option texts): whether each option was ever offered open, and
// whether it was chosen.
struct OptionCoverage {
    bool offeredOpen = false;
    bool chosen = false;
};
using Coverage = std::map<std::string, std::vector<OptionCoverage>>;

class MissionPlayTest : public ::testing::TestWithParam<MissionCase> {
public:
    // Plays from the built asset folder.
    MissionPlayTest();

protected:
    static constexpr int randomRuns = 60;
    static constexpr std::uint32_t extraRuns = 120;

    // Plays the row's mission `randomRuns` times on random choices, then steers to each option
    // no random run chose, then plays up to `extraRuns` more while something the row must reach
    // is missing, checking every run; then checks that every option offered open was chosen and
    // that the row's items, achievements, mementos and death were reached.
    void playEveryPath();

    // Plays a run and checks the rules every run keeps; records coverage and what it reached.
    PlaythroughRun playChecked(std::uint32_t seed, const MissionPlaythrough::Chooser& chooser);

    // For missions that fall due on the ship's state (the stores, the days without food): a
    // test sets the start of each run from its seed, and adds the checks such a mission keeps.
    virtual void prepareStart(PlaythroughStart&, std::uint32_t /*seed*/) {}
    virtual void checkRun(const PlaythroughRun&) {}

    std::string assets;
    MissionPlaythrough player;
    Coverage coverage;
    std::set<std::string> items;
    std::set<std::string> achievements;
    std::set<std::string> mementos;
    int runs = 0;
    int runsWithADeath = 0;
};
