// The whole campaign played headless to each of its four endings: a scripted player flies a
// seeded voyage, the sector placement puts each story mission on the map, and the headless
// runner plays it with the real scripts, the crew, the quest items and the ship carried from
// one mission to the next.
#include "missions/Mission.h"
#include "support/ContentFolder.h"
#include "support/MissionPlaythrough.h"
#include "support/SectorWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t mediumSeats = 6;

// The six who set out, as the roster describes them.
std::vector<FakeCrewMember> crewWhoSetOut()
{
    return {
        {"Rorov Udori", false, 7, 3, 5, {"Human", "Politician", "Confident", "Empathic", "Stubborn"}, {}},
        {"Vorirov Oziv", false, 3, 6, 6, {"Cygen", "Mechanic", "Strong", "Reckless", "Loner"}, {}},
        {"Vodido Vavuzo", false, 5, 4, 6, {"Avian", "Observant", "Lucky", "Polite", "Competitive"}, {}},
        {"Durura Rirovid", false, 4, 7, 4, {"Human", "Surgeon", "Cautious", "Tough", "Addicted"}, {}},
        {"Vudara Doviz", false, 4, 3, 8, {"Human", "Scientist", "Observant", "Genial", "Competitive"}, {}},
        {"Direriv Ideza", false, 5, 6, 4, {"Cephalopod", "Stealthy", "Empathic", "Observant", "Xenophobic"}, {}},
    };
}

// The two who join on the way, added by the scripts.
FakeCrewMember joiner(const std::string& name)
{
    if (name == "Darud Zorud") return {name, false, 5, 6, 4, {"Human", "Farmer", "Tough", "Polite", "Distracted"}, {}};
    return {name, false, 3, 6, 7, {"Cephalopod", "Observant", "Stealthy", "Cautious", "Loner"}, {}};
}

struct Ending {
    const char* name;
    const char* world;      // the order-13 mission file the sector must place
    const char* option;     // the start of the ending's option text
    const char* achievement;
    const char* endScreen;
    std::vector<std::string> prefer; // options the player takes on the way, wherever offered
};

void PrintTo(const Ending& e, std::ostream* out) { *out << e.name; }

const std::vector<Ending> endings = {
    {"DrakeWhole", "missions/json/story_13_drake_77.json", "Bring the Duvi down whole", "victory_drake1",
     "end_drake_twilight.png", {"Keep the seed vault cold and whole", "Set course for Drake 77"}},
    {"DrakeKeeper", "missions/json/story_13_drake_77.json", "Set the crew down by shuttle", "victory_drake2",
     "end_drake_keeper.png", {"Set course for Drake 77"}},
    {"EllisonFarShore", "missions/json/story_13_ellison_2e.json", "Settle the far shore", "victory_ellison1",
     "end_ellison_farshore.png", {"Invite xem aboard", "Set course for Ellison 2e"}},
    {"EllisonPlain", "missions/json/story_13_ellison_2e.json", "Break TEODRA's hold", "victory_ellison2",
     "end_ellison_plain.png", {"Set course for Ellison 2e"}},
};

// How many of those who set out a run killed.
int deathsOfThoseWhoSetOut(const PlaythroughRun& run)
{
    const std::vector<FakeCrewMember> setOut = crewWhoSetOut();
    int deaths = 0;
    for (const std::string& kill : run.kills) {
        const std::string& name = run.start.party[static_cast<std::size_t>(std::stoi(kill))].name;
        deaths += static_cast<int>(
            std::count_if(setOut.begin(), setOut.end(), [&](const FakeCrewMember& m) { return m.name == name; }));
    }
    return deaths;
}

// A voyage in progress: who is alive, what the campaign holds, how the ship stands.
struct VoyageState {
    std::vector<FakeCrewMember> roster = crewWhoSetOut();
    std::vector<std::string> items;
    int hull = 100, shields = 100, food = 40, fuel = 40;
    int deathsOfThoseWhoSetOut = 0;

    // The landing party for a mission: everyone where nobody is deployed, else the first of
    // the roster in the seats (leader, medic, engineer first) and the rest on the ship.
    PlaythroughStart startFor(const Mission& mission) const
    {
        PlaythroughStart start;
        start.difficulty = mediumSeats;
        start.heldItems = items;
        start.hull = hull;
        start.shields = shields;
        start.food = food;
        start.fuel = fuel;
        const std::size_t seats = mission.noDeploy ? roster.size() : std::min<std::size_t>(mission.maxCrew, roster.size());
        for (std::size_t n = 0; n < roster.size(); ++n) {
            if (n < seats) start.party.push_back(roster[n]);
            else start.onShip.push_back(roster[n].name);
        }
        if (!mission.noDeploy) {
            const int party = static_cast<int>(start.party.size());
            start.leadIndex = party > 0 ? 0 : -1;
            start.medIndex = party > 1 ? 1 : -1;
            start.engIndex = party > 2 ? 2 : -1;
        }
        return start;
    }

    // Carries what the mission did over to the voyage.
    void take(const PlaythroughRun& run)
    {
        deathsOfThoseWhoSetOut += ::deathsOfThoseWhoSetOut(run);
        for (const std::string& kill : run.kills) {
            const std::string name = run.start.party[static_cast<std::size_t>(std::stoi(kill))].name;
            roster.erase(std::remove_if(roster.begin(), roster.end(),
                                        [&](const FakeCrewMember& m) { return m.name == name; }),
                         roster.end());
        }
        for (const std::string& name : run.newCrew) roster.push_back(joiner(name));
        items = run.questItems;
        hull = run.ship.health;
        shields = run.ship.shields;
        food = run.ship.food;
        fuel = run.ship.fuel;
    }
};

class CampaignEndingTest : public ::testing::TestWithParam<Ending> {
protected:
    void SetUp() override
    {
        MissionCampaign& campaign = world.manager.getCampaign();
        campaign.storyMissions.clear();
        campaign.allSideMissions.clear();
        campaign.sideMissions.clear();
        campaign.eventMissions.clear();
        campaign.randomMissions.clear();
        campaign.eventsByFile.clear();
        campaign.loadCatalogue(assets);
        world.manager.startNewGame(mediumSeats);
    }

    // The story mission the sector places for the next order, drawing sectors from `seed` on
    // until it is `wanted` (any, when empty). Null when a hundred sectors never placed it.
    Mission* placeNextStoryMission(std::uint32_t& seed, const std::string& wanted)
    {
        const std::uint32_t order = world.manager.getNextStoryOrder();
        for (int tries = 0; tries < 100; ++tries, ++seed) {
            world.sector.generate(seed, false);
            for (const Tile& tile : world.sector.tiles) {
                if (!tile.isMission || tile.mission == nullptr || tile.mission->storyOrder != order) continue;
                if (wanted.empty() || tile.mission->loadedFilename == wanted) return tile.mission;
            }
        }
        return nullptr;
    }

    std::string assets = builtAssetFolder().string() + "/";
    MissionPlaythrough player{assets};
    SectorWorld world;
};

// Picks the first open option that says one of `wanted`, else one at random that does
// not give the voyage up.
MissionPlaythrough::Chooser steeredTo(std::vector<std::string> wanted)
{
    return [wanted](const std::vector<OfferedOption>& options, std::mt19937& rng) {
        for (const std::string& text : wanted)
            for (std::size_t n = 0; n < options.size(); ++n)
                if (!options[n].locked && options[n].text.find(text) != std::string::npos) return static_cast<int>(n);
        std::vector<OfferedOption> onward = options;
        for (OfferedOption& option : onward)
            if (option.text.find("Yield the helm") != std::string::npos || option.text.find("Accept TEODRA's care") != std::string::npos)
                option.locked = true;
        return MissionPlaythrough::randomChoice(onward, rng);
    };
}

TEST_P(CampaignEndingTest, ASeededVoyageReachesTheEnding)
{
    const Ending& ending = GetParam();
    VoyageState voyage;
    std::uint32_t sectorSeed = 1;
    int missionsPlayed = 0;
    // Orders 1 to 12: each mission the sector places, played until a run completes it with
    // everyone alive (the player's choices and the dice follow the run's seed).
    for (std::uint32_t order = 1; order <= 12; ++order) {
        Mission* mission = placeNextStoryMission(sectorSeed, "");
        ASSERT_NE(mission, nullptr) << "no sector placed story order " << order;
        ASSERT_EQ(mission->storyOrder, order);
        PlaythroughRun accepted;
        bool found = false;
        for (std::uint32_t seed = 1; seed <= 200 && !found; ++seed) {
            PlaythroughRun run =
                player.play(mission->loadedFilename, voyage.startFor(*mission), seed * 7919u + order, steeredTo(ending.prefer));
            ASSERT_TRUE(run.popups.empty()) << run.describe();
            found = run.completed && !run.gameOver && run.kills.empty();
            if (found) accepted = run;
        }
        ASSERT_TRUE(found) << "no run of " << mission->loadedFilename << " completed it with everyone alive";
        voyage.take(accepted);
        mission->isCompleted = true;
        ++missionsPlayed;
    }
    // Order 13: the sector draws one of the two worlds; the voyage flies on until it places
    // the ending's world.
    Mission* world13 = placeNextStoryMission(sectorSeed, ending.world);
    ASSERT_NE(world13, nullptr) << "no sector placed " << ending.world;
    bool won = false;
    for (std::uint32_t seed = 1; seed <= 200 && !won; ++seed) {
        const PlaythroughRun run =
            player.play(ending.world, voyage.startFor(*world13), seed, steeredTo({ending.option}));
        SCOPED_TRACE(run.describe());
        ASSERT_FALSE(run.sets.empty());
        const std::vector<OfferedOption>& last = run.sets.back().options;
        const bool open = std::any_of(last.begin(), last.end(), [&](const OfferedOption& o) {
            return !o.locked && o.text.find(ending.option) != std::string::npos;
        });
        ASSERT_TRUE(open) << "the ending's option is not open at the end of this voyage";
        EXPECT_TRUE(run.gameOver && !run.gameLost);
        EXPECT_EQ(run.endScreen, ending.endScreen);
        EXPECT_NE(std::count(run.achievements.begin(), run.achievements.end(), ending.achievement), 0);
        const bool everyoneLives =
            std::count(run.achievements.begin(), run.achievements.end(), "everyone_lives") != 0;
        // Nobody who set out has died, on the way or at the end: everyone lives. Darud and
        // Devav joined on the way and count neither way.
        EXPECT_EQ(everyoneLives, voyage.deathsOfThoseWhoSetOut + deathsOfThoseWhoSetOut(run) == 0);
        won = everyoneLives;
    }
    EXPECT_TRUE(won) << "no landing at " << ending.world << " kept everyone alive";
    RecordProperty("missions", missionsPlayed + 1);
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignEndingTest, ::testing::ValuesIn(endings),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

} // namespace
