#include "support/MissionPlayChecks.h"

#include "missions/ColourTags.h"
#include "missions/Mission.h"
#include "missions/MissionManager.h"
#include "support/ContentFolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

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
    "orchard_seeds", "penumbel_log", "med_cache", "dovir_probe", "cradle_embryos", "keeper_kept",
    "converter_used"};

const std::set<std::string> scriptAchievements = {
    "add_alien", "eat_crew", "crew_starves", "out_of_gas", "victory_drake1", "victory_drake2",
    "victory_ellison1", "victory_ellison2", "add_darud"};

std::string lowerCase(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The word that follows position `at` after one space, or "" when none does.
std::string nextWord(const std::string& text, std::size_t at)
{
    if (at >= text.size() || text[at] != ' ') return "";
    std::size_t end = at + 1;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    return text.substr(at + 1, end - at - 1);
}

// Words that may follow an independent possessive ("the choice is hers to make"): anything
// else is a noun it was put in front of.
const std::set<std::string> afterIndependentPossessive = {"and", "or", "alone", "too", "now", "again", "to",
                                                          "is", "was", "for", "but", "not", "nor", "then"};
// Words ending in "s" that may follow the subject "they" without being a verb of "she".
const std::set<std::string> afterThey = {"always", "perhaps", "sometimes"};

// The faults of one coloured word of a line (the crew API colours names and pronouns), with the
// plain text that follows it.
void wordFaults(const std::string& word, const std::string& after, const std::set<std::string>& pronouns,
                const std::set<std::string>& independents, const std::string& line, std::vector<std::string>& faults)
{
    if (word.empty()) {
        faults.push_back("an empty coloured word in: " + line);
        return;
    }
    const std::string lower = lowerCase(word);
    if (pronouns.count(lower) == 0) return;
    if (lower != word) faults.push_back("a capitalised pronoun \"" + word + "\" in: " + line);
    const std::string next = lowerCase(nextWord(after, 0));
    if (independents.count(lower) != 0 && !next.empty() && afterIndependentPossessive.count(next) == 0)
        faults.push_back("\"" + word + " " + next + "\": an independent possessive before a noun in: " + line);
    if (lower == "they" && next.size() > 2 && next.back() == 's' && next[next.size() - 2] != 's' &&
        afterThey.count(next) == 0)
        faults.push_back("\"they " + next + "\": a verb that does not agree in: " + line);
}

std::string setKey(const std::vector<OfferedOption>& options)
{
    std::string key;
    for (const OfferedOption& option : options) key += option.text + "|";
    return key;
}

} // namespace

void PrintTo(const MissionCase& c, std::ostream* out) { *out << c.file; }

std::string missionCaseName(const ::testing::TestParamInfo<MissionCase>& info)
{
    std::string name = info.param.file;
    name.erase(0, name.rfind('/') + 1);
    name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
    return name;
}

bool knownQuestItem(const std::string& item)
{
    if (knownQuestItems.count(item) != 0) return true;
    if (item.rfind("ach_", 0) == 0) return scriptAchievements.count(item.substr(4)) != 0;
    return item.rfind("dovir_", 0) == 0 && item.find("_research_") != std::string::npos;
}

bool knownScriptAchievement(const std::string& id) { return scriptAchievements.count(id) != 0; }

std::vector<std::string> textFaults(const PlaythroughRun& run)
{
    std::set<std::string> pronouns, independents;
    for (const FakeCrewMember& member : run.start.party) {
        std::size_t start = 0;
        for (int part = 0; part < 3 && start <= member.pronouns.size(); ++part) {
            const std::size_t slash = member.pronouns.find('/', start);
            const std::string word = lowerCase(member.pronouns.substr(start, slash - start));
            pronouns.insert(word);
            // "hers", "theirs", "xyrs": only a form ending in "rs" differs from the one before a noun.
            if (part == 2 && word.size() > 2 && word.compare(word.size() - 2, 2, "rs") == 0) independents.insert(word);
            start = slash == std::string::npos ? member.pronouns.size() + 1 : slash + 1;
        }
    }
    std::vector<std::string> faults;
    for (const std::vector<ColourTags::Run>& runs : run.lineRuns) {
        const std::string plain = ColourTags::plainText(runs);
        if (plain.empty() || plain == " ") continue;
        if (plain.find("  ") != std::string::npos || plain.front() == ' ' || plain.back() == ' ' ||
            plain.rfind("'s ", 0) == 0 || plain.find(" 's ") != std::string::npos)
            faults.push_back("an empty name in: " + plain);
        for (std::size_t n = 0; n < runs.size(); ++n) {
            if (runs[n].plain) continue;
            std::string after;
            for (std::size_t next = n + 1; next < runs.size(); ++next) after += runs[next].text;
            wordFaults(runs[n].text, after, pronouns, independents, plain, faults);
        }
    }
    return faults;
}

std::vector<std::string> untoldDeaths(const PlaythroughRun& run)
{
    std::vector<std::string> plain;
    for (const std::string& line : run.lines) plain.push_back(ColourTags::plainText(ColourTags::parse(line)));
    std::vector<std::string> untold;
    for (const std::string& kill : run.kills) {
        // "n:reason:sound", the reason free to hold colons of its own.
        const std::size_t first = kill.find(':'), last = kill.rfind(':');
        const int n = std::stoi(kill.substr(0, first));
        const std::string reason = kill.substr(first + 1, last - first - 1);
        if (reason == MissionManager::lostGameDeath) continue;
        if (n < 0 || n >= static_cast<int>(run.start.party.size())) {
            untold.push_back("a death of nobody: " + kill);
            continue;
        }
        const std::string& name = run.start.party[static_cast<std::size_t>(n)].name;
        std::string told = reason;
        bool named = false;
        for (std::size_t at = told.find("<charName>"); at != std::string::npos; at = told.find("<charName>", at)) {
            told.replace(at, 10, name);
            at += name.size();
            named = true;
        }
        if (!named) told = name;
        if (std::none_of(plain.begin(), plain.end(),
                         [&](const std::string& line) { return line.find(told) != std::string::npos; }))
            untold.push_back(name + " dies untold: " + reason);
    }
    return untold;
}

MissionPlayTest::MissionPlayTest() : assets(builtAssetFolder().string() + "/"), player(assets) {}

PlaythroughRun MissionPlayTest::playChecked(std::uint32_t seed, const MissionPlaythrough::Chooser& chooser)
{
    const MissionCase& c = GetParam();
    const std::string path = c.file;
    const std::string file = (path.find('/') == std::string::npos ? "missions/json/" : "missions/") + path + ".json";
    Mission mission;
    EXPECT_TRUE(mission.loadFromFile(assets + file, file));
    // The whole crew goes where nobody is deployed: one survivor to a full ship and its joiners.
    const int seats = mission.noDeploy ? 8 : static_cast<int>(mission.maxCrew);
    PlaythroughStart start =
        MissionPlaythrough::randomStart(seed, mission.minCrew, seats, c.traits, c.heldBefore, c.names);
    if (mission.noDeploy) {
        start.leadIndex = start.medIndex = start.engIndex = -1;
        start.onShip.clear();
    }
    prepareStart(start, seed);
    PlaythroughRun run = player.play(file, start, seed, chooser);
    SCOPED_TRACE(run.describe());
    EXPECT_TRUE(run.withinBudget);
    EXPECT_TRUE(run.popups.empty());
    EXPECT_TRUE(run.badCrewQueries.empty()) << run.badCrewQueries.front();
    EXPECT_TRUE(run.warningLines.empty()) << run.warningLines.front();
    const bool flownOn =
        !c.flyOnItem.empty() && std::count(run.questItems.begin(), run.questItems.end(), c.flyOnItem) != 0;
    EXPECT_TRUE(run.completed || run.gameOver || flownOn || c.staysInPool || run.partyLost)
        << "the mission neither ended nor ended the game";
    // A farwatch that died to the last leaves its world on the map for the next one.
    if (run.partyLost && !run.gameOver) EXPECT_FALSE(run.completed) << "a lost farwatch completed the mission";
    for (const std::string& act : run.actsAfterEnd) ADD_FAILURE() << "after the end: " << act;
    for (const std::string& fault : textFaults(run)) ADD_FAILURE() << fault;
    for (const std::string& death : untoldDeaths(run)) ADD_FAILURE() << death;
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
        EXPECT_TRUE(knownScriptAchievement(id) || id == "party_wipe" || id == "everyone_lives") << id;
        achievements.insert(id);
    }
    // Every change of the ship's stores or hull is told on the terminal.
    const auto told = [&](const std::string& tag) {
        return std::any_of(run.lines.begin(), run.lines.end(),
                           [&](const std::string& line) { return line.rfind("[" + tag + "]", 0) == 0; });
    };
    // A line is one to three wrapped rows on screen.
    for (const std::string& line : run.lines)
        EXPECT_LE(ColourTags::plainText(ColourTags::parse(line)).size(), 240u) << line;
    if (run.ship.food != start.food) EXPECT_TRUE(told("STORES"));
    if (run.ship.fuel != start.fuel) EXPECT_TRUE(told("TANKS"));
    if (run.ship.health != start.hull) EXPECT_TRUE(told("HULL"));
    for (const AnsweredSet& set : run.sets) {
        std::vector<OptionCoverage>& options = coverage[setKey(set.options)];
        options.resize(set.options.size());
        for (std::size_t n = 0; n < set.options.size(); ++n)
            options[n].offeredOpen = options[n].offeredOpen || !set.options[n].locked;
        if (set.chosen >= 0) options[static_cast<std::size_t>(set.chosen)].chosen = true;
    }
    checkRun(run);
    // An item held from the start says nothing of what this mission gives.
    for (const std::string& item : run.questItems)
        if (std::count(start.heldItems.begin(), start.heldItems.end(), item) == 0) items.insert(item);
    mementos.insert(run.mementos.begin(), run.mementos.end());
    // The crew a lost game takes with it are not a death the script dealt.
    const bool scriptKilled = std::any_of(run.kills.begin(), run.kills.end(), [](const std::string& kill) {
        return kill.find(MissionManager::lostGameDeath) == std::string::npos;
    });
    if (scriptKilled) ++runsWithADeath;
    ++runs;
    return run;
}

void MissionPlayTest::playEveryPath()
{
    const MissionCase& c = GetParam();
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
                        if (setKey(options) == key && !options[option].locked) return static_cast<int>(option);
                        return MissionPlaythrough::randomChoice(options, rng);
                    });
                }
            }
        }
    }
    // A row's items, achievements, mementos and death may lie behind rolls and held items no
    // run so far drew together: more random runs until each is reached or the extra runs are spent.
    const auto missing = [&] {
        const auto lacks = [](const std::vector<std::string>& wanted, const std::set<std::string>& got) {
            return std::any_of(wanted.begin(), wanted.end(), [&](const std::string& w) { return got.count(w) == 0; });
        };
        return lacks(c.itemsReached, items) || lacks(c.achievementsReached, achievements) ||
               lacks(c.mementosReached, mementos) || (c.deathReached && runsWithADeath == 0);
    };
    for (std::uint32_t seed = 2000; seed < 2000 + extraRuns && missing(); ++seed) {
        playChecked(seed, MissionPlaythrough::randomChoice);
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
    for (const std::string& memento : c.mementosReached)
        EXPECT_TRUE(mementos.count(memento) != 0) << memento << " never given";
    if (c.deathReached) EXPECT_GT(runsWithADeath, 0) << "no run lost anyone";
    RecordProperty("runs", runs);
    RecordProperty("runs_with_a_death", runsWithADeath);
}
