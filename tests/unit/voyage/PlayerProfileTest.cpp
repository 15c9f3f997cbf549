#include "support/AchievementFakes.h"
#include "support/TempFolder.h"

#include "platform/CommandLine.h"
#include "voyage/Player.h"
#include "voyage/PlayerProfileFile.h"

#include "support/JsonText.h"

#include <filesystem>

namespace {

// The command line for the length of a test.
class ScopedArguments {
public:
    explicit ScopedArguments(std::vector<std::string> flags) : saved(Qor::argv)
    {
        Qor::argv = {"farwatch"};
        Qor::argv.insert(Qor::argv.end(), flags.begin(), flags.end());
    }
    ~ScopedArguments() { Qor::argv = saved; }
    ScopedArguments(const ScopedArguments&) = delete;
    ScopedArguments& operator=(const ScopedArguments&) = delete;

private:
    std::vector<std::string> saved;
};

class PlayerProfile : public ::testing::Test {
protected:
    PlayerProfile()
    {
        backend.setupAchievements();
        backend.setProfile(&player);
        player.setAchievementManager(&backend);
    }

    std::vector<std::pair<std::string, int>> takeStats()
    {
        auto taken = backend.stats;
        backend.stats.clear();
        return taken;
    }

    ScopedArguments arguments{{}};
    FakeAchievementRegistries registries;
    RecordingBackend backend{registries};
    Player player;
};

using Stats = std::vector<std::pair<std::string, int>>;

TEST_F(PlayerProfile, EachReportRecordsAndChecksWithTheNewTotal)
{
    player.addFuelUsed(1);
    EXPECT_EQ(player.totalFuelUsed, 1);
    EXPECT_TRUE(takeStats().empty()) << "no achievement reads fuel";

    player.totalFoodUsed = 10;
    player.addFoodUsed(3);
    EXPECT_EQ(takeStats(), (Stats{{"food_count", 13}}));

    player.addDistance(0.0125f);
    player.addDistance(0.0125f);
    EXPECT_EQ(takeStats(), (Stats{{"distance_travelled", 0}, {"distance_travelled", 0}}));

    player.ship.jumpDays = 3.2f;
    player.clockSpeedUp = 4;
    player.addJumps(1);
    EXPECT_FLOAT_EQ(player.ship.jumpDays, 0.0f);
    EXPECT_EQ(player.clockSpeedUp, 0);
    EXPECT_EQ(takeStats(), (Stats{{"jump_count", 1}}));
}

TEST_F(PlayerProfile, NamesAreRecordedOnceAndNullIsNoPlanet)
{
    player.addMemento("locket");
    player.addMemento("locket");
    EXPECT_EQ(player.collectedMementos, (std::vector<std::string>{"locket"}));
    EXPECT_EQ(takeStats(), (Stats{{"memento_count", 1}})) << "the repeat runs no check";

    player.addPlanet("null");
    EXPECT_TRUE(player.visitedPlanets.empty());
    EXPECT_TRUE(takeStats().empty());

    player.addDeadCrew("Devav Zeduzo");
    player.addDeadCrew("Devav Zeduzo");
    player.addSurvivingCrew("Mira Sol");
    player.addResearch("dovir_blackhole_research_0");
    EXPECT_EQ(player.killedCrew.size(), 1u);
    EXPECT_EQ(player.aliveEndingMembers.size(), 1u);
    EXPECT_EQ(player.research.size(), 1u);
}

TEST_F(PlayerProfile, TheShipReportsToItsProfile)
{
    player.ship.setPosition({100, 100});
    player.ship.moveShip({200, 100});
    player.ship.update(50000);
    EXPECT_NEAR(player.totalDistanceTravelled, 1.25f / 400, 1e-6);
    player.ship.jumpCount = 7;
    EXPECT_EQ(static_cast<CrewReports&>(player).jumpCount(), 7);
    for (int i = 0; i < 20; ++i) {
        player.raiseClockSpeedUp();
    }
    EXPECT_EQ(player.clockSpeedUp, player.clockPeriod - 1);
}

TEST_F(PlayerProfile, AnEmptyProfileWritesOnlyItsFourFigures)
{
    EXPECT_EQ(compactJson(player.toJson()),
              R"({"TotalDistanceTravelled":0.0,"TotalFoodUsed":0,"TotalFuelUsed":0,"TotalJumpsMade":0})");
}

TEST_F(PlayerProfile, EveryKeyComesBackWhereItCameFrom)
{
    player.totalFoodUsed = 12;
    player.totalFuelUsed = 34;
    player.totalDistanceTravelled = 56.5f;
    player.totalJumpsMade = 7;
    player.collectedMementos = {"locket", "map"};
    player.visitedPlanets = {"Drake 77"};
    player.aliveEndingMembers = {"Mira Sol"};
    player.killedCrew = {"Devav Zeduzo", "Devav Zeduzo"};
    player.research = {"dovir_blackhole_research_0"};
    player.unlockedAchievementIds = {"space_jumper"};
    const Json::Value stored = parseJsonText(compactJson(player.toJson()));

    Player loaded;
    loaded.setAchievementManager(&backend);
    backend.stats.clear();
    ASSERT_TRUE(loaded.fromJson(stored));
    EXPECT_EQ(compactJson(loaded.toJson()), compactJson(stored));
    EXPECT_EQ(loaded.killedCrew.size(), 2u) << "names from a file stay as they stand";
    EXPECT_FALSE(takeStats().empty()) << "a successful load checks every statistic";
}

TEST_F(PlayerProfile, AFigureHeldAsTextStopsTheLoadWithoutChecks)
{
    EXPECT_FALSE(player.fromJson(parseJsonText(R"({"TotalFoodUsed":"12","TotalFuelUsed":5,"AllResearch":["x"]})")));
    EXPECT_EQ(player.totalFoodUsed, 0);
    EXPECT_EQ(player.totalFuelUsed, 0);
    EXPECT_TRUE(player.research.empty());
    EXPECT_TRUE(takeStats().empty());
    EXPECT_FALSE(player.fromJson(parseJsonText("[1,2]"))) << "a root that is no object";
}

TEST_F(PlayerProfile, TheAchievementFlagsDecideWhatIsRead)
{
    const Json::Value stored = parseJsonText(
        R"({"TotalFuelUsed":2000,"TotalFoodUsed":4,"TotalCollectedMementos":["memento0","memento1","memento2",)"
        R"("memento3","memento4","memento5","memento6","memento7","memento8","memento9"],)"
        R"("TotalVisitedPlanets":["a","b","c"],"AllKilledCrew":["Devav Zeduzo"],"unlockedAchievements":["x"]})");
    struct Case {
        std::vector<std::string> flags;
        bool raised;
    };
    for (const Case& c : {Case{{"--achievements-clear"}, false}, Case{{"--achievements-clear", "--achievements-unlock"}, false},
                          Case{{"--achievements-unlock"}, true}}) {
        ScopedArguments flags(c.flags);
        Player loaded;
        loaded.setAchievementManager(&backend);
        ASSERT_TRUE(loaded.fromJson(stored));
        EXPECT_TRUE(loaded.unlockedAchievementIds.empty()) << "the file's unlocked list is never read here";
        if (!c.raised) {
            EXPECT_EQ(compactJson(loaded.toJson()),
                      R"({"TotalDistanceTravelled":0.0,"TotalFoodUsed":0,"TotalFuelUsed":0,"TotalJumpsMade":0})");
            continue;
        }
        EXPECT_EQ(loaded.totalFuelUsed, 2000);
        EXPECT_EQ(loaded.totalFoodUsed, 600);
        EXPECT_EQ(loaded.totalJumpsMade, 50);
        EXPECT_FLOAT_EQ(loaded.totalDistanceTravelled, 500.0f);
        ASSERT_EQ(loaded.collectedMementos.size(), 52u);
        EXPECT_EQ(loaded.collectedMementos[10], "memento10");
        EXPECT_EQ(loaded.collectedMementos.back(), "memento51");
        ASSERT_EQ(loaded.visitedPlanets.size(), 14u);
        EXPECT_EQ(loaded.visitedPlanets[3], "planet3");
        EXPECT_EQ(loaded.visitedPlanets.back(), "planet13");
        EXPECT_EQ(loaded.killedCrew.size(), backend.characterNames.size()) << "each name once";
        EXPECT_EQ(loaded.aliveEndingMembers, backend.characterNames);
        EXPECT_EQ(loaded.research, backend.researchIds);
    }
    Player plain;
    plain.setAchievementManager(&backend);
    ASSERT_TRUE(plain.fromJson(stored));
    EXPECT_EQ(plain.unlockedAchievementIds, (std::vector<std::string>{"x"}));
}

class PlayerProfileFileTest : public PlayerProfile {
protected:
    std::vector<std::string> keptAside() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("playerSave.json.bad-", 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }

    TempFolder folder;
    PlayerProfileFile file{(folder.path() / "playerSave.json").string()};
};

TEST_F(PlayerProfileFileTest, AStoredProfileSurvivesAStart)
{
    const std::string stored =
        R"({"AllKilledCrew":["Devav Zeduzo"],"TotalDistanceTravelled":12.5,"TotalFoodUsed":40,"TotalFuelUsed":9,)"
        R"("TotalJumpsMade":3,"TotalVisitedPlanets":["Drake 77"],"unlockedAchievements":["researcher1"]})";
    folder.write("playerSave.json", stored + "\n");

    EXPECT_TRUE(file.load(player));
    ASSERT_TRUE(file.save(player));
    EXPECT_EQ(readWholeFile(file.path()), stored + "\n");
    EXPECT_TRUE(keptAside().empty());
}

TEST_F(PlayerProfileFileTest, AnUnreadableProfileIsKeptAsideBeforeTheStartUpSave)
{
    for (const char* content : {R"({"TotalFoodUsed":)", R"({"TotalFoodUsed":"12"})", "[1]"}) {
        folder.write("playerSave.json", content);
        Player fresh;
        fresh.setAchievementManager(&backend);
        EXPECT_FALSE(file.load(fresh)) << content;
        ASSERT_TRUE(file.save(fresh));
        const std::vector<std::string> aside = keptAside();
        ASSERT_EQ(aside.size(), 1u) << content;
        EXPECT_EQ(readWholeFile(folder.path() / aside[0]), content);
        std::filesystem::remove(folder.path() / aside[0]);
    }
}

TEST_F(PlayerProfileFileTest, AFirstStartWithTheUnlockFlagRaisesTheFigures)
{
    ScopedArguments flags({"--achievements-unlock"});
    EXPECT_FALSE(file.load(player)) << "nothing was stored";
    EXPECT_EQ(player.totalJumpsMade, 50);
    EXPECT_TRUE(entryWithId(backend, "space_jumper").unlocked) << "the start-up checks keep the entry unlocked";
}

} // namespace
