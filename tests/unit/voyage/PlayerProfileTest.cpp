/*
 * Checks the player profile: the lifetime figures and name lists a Player keeps, how each report
 * reaches the achievement backend, the JSON it writes and reads, and how PlayerProfileFile loads
 * and saves it on disk. A recording backend keeps each statistic check as a name and value, and
 * takeStats drains it so each assertion sees only recent reports. ScopedArguments swaps the
 * command line for the length of a test, so the achievement flags can be set and then undone. The
 * file tests work in a temporary folder and look for copies of an unreadable profile kept aside
 * next to it.
 */
#include "support/AchievementFakes.h"
#include "support/TempFolder.h"

#include "platform/CommandLine.h"
#include "voyage/Player.h"
#include "voyage/PlayerProfileFile.h"
#include "voyage/SectorClock.h"

#include "support/JsonText.h"
#include "support/RunningGameWorld.h"
#include "support/UnprivilegedRun.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The command line for the length of a test.
class ScopedArguments {
public:
    // Keeps the real arguments and leaves only a program name followed by the given flags, so no
    // flag from the real run reaches the test.
    explicit ScopedArguments(std::vector<std::string> flags) : saved(Qor::argv)
    {
        Qor::argv = {"farwatch"};
        Qor::argv.insert(Qor::argv.end(), flags.begin(), flags.end());
    }
    ~ScopedArguments() { Qor::argv = saved; }
    // Copies are deleted, since two copies would both restore the same saved list.
    ScopedArguments(const ScopedArguments&) = delete;
    ScopedArguments& operator=(const ScopedArguments&) = delete;

private:
    std::vector<std::string> saved;
};

class PlayerProfile : public ::testing::Test {
protected:
    // The backend and the player are wired to each other before any test reports, so every report
    // reaches the backend.
    PlayerProfile()
    {
        backend.setupAchievements();
        backend.setProfile(&player);
        player.setAchievementManager(&backend);
    }

    // Returns the checks recorded so far and empties the record, so the next call sees only what
    // happened after this one.
    std::vector<std::pair<std::string, int>> takeStats()
    {
        auto taken = backend.stats;
        backend.stats.clear();
        return taken;
    }

    // Declared first, so the command line is plain before the player is built, and it is restored
    // only after everything else is torn down.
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
    // The food check gets the running total, 10 plus 3, not the 3 that was added.
    EXPECT_EQ(takeStats(), (Stats{{"food_count", 13}}));

    player.addDistance(0.0125f);
    player.addDistance(0.0125f);
    // Distance is reported as a whole number, so 0.0125 and then 0.025 both go out as 0.
    EXPECT_EQ(takeStats(), (Stats{{"distance_travelled", 0}, {"distance_travelled", 0}}));

    player.ship.jumpDays = 3.2f;
    player.clockSpeedUp = 4;
    // A jump also clears the days counted toward the next jump and the clock speed-up.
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

    // Dead-crew names are kept once each here. A later test shows that names read from a file are
    // not thinned out.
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
        // Twenty raises go past the limit, and the speed-up stops one below the clock period.
        player.raiseClockSpeedUp();
    }
    EXPECT_EQ(player.clockSpeedUp, SectorClock::clockPeriod - 1) << "the clock must still tick every step";
}

TEST_F(PlayerProfile, AnEmptyProfileWritesOnlyItsFourFigures)
{
    // Empty lists are left out of the written object, while the four figures appear even at zero.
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
    // The profile goes through text and back, so the test reads what a file would hold.
    const Json::Value stored = parseJsonText(compactJson(player.toJson()));

    Player loaded;
    loaded.setAchievementManager(&backend);
    backend.stats.clear();
    ASSERT_TRUE(loaded.fromJson(stored));
    // Writing what was loaded gives the same text, so every key is both read and written.
    EXPECT_EQ(compactJson(loaded.toJson()), compactJson(stored));
    EXPECT_EQ(loaded.killedCrew.size(), 2u) << "names from a file stay as they stand";
    EXPECT_FALSE(takeStats().empty()) << "a successful load checks every statistic";
}

TEST_F(PlayerProfile, ABadEntryCostsOnlyItselfAndIsNamed)
{
    // Each case loads into a fresh player and lists the entries it expects to be set aside. An
    // integer out of range is clamped to the int limits, and a distance past the float range to
    // the largest float. A figure held as text is dropped, and so is a list that is no list. A
    // single bad list element is dropped alone and named with its index.
    const struct {
        const char* name;
        const char* stored;
        int food;
        float distance;
        std::vector<std::string> research;
        std::vector<std::string> setAside;
    } cases[] = {
        {"a figure past the int range is clamped", R"({"TotalFoodUsed":3000000000,"AllResearch":["x"]})",
         2147483647, 0.0f, {"x"}, {"TotalFoodUsed"}},
        {"a figure below it too", R"({"TotalFoodUsed":-1e300,"AllResearch":["x"]})", -2147483647 - 1, 0.0f, {"x"},
         {"TotalFoodUsed"}},
        {"a distance past the float range", R"({"TotalFoodUsed":4,"TotalDistanceTravelled":1e300})", 4,
         3.40282347e38f, {}, {"TotalDistanceTravelled"}},
        {"a figure held as text is dropped", R"({"TotalFoodUsed":"12","AllResearch":["x"]})", 0, 0.0f, {"x"},
         {"TotalFoodUsed"}},
        {"a name that is not text is dropped", R"({"TotalFoodUsed":4,"AllResearch":["x",5,"y"]})", 4, 0.0f,
         {"x", "y"}, {"AllResearch[1]"}},
        {"a list that is no list is dropped", R"({"TotalFoodUsed":4,"AllResearch":"x"})", 4, 0.0f, {},
         {"AllResearch"}},
        {"nothing wrong", R"({"TotalFoodUsed":4,"TotalDistanceTravelled":2.5,"AllResearch":["x"]})", 4, 2.5f, {"x"},
         {}},
    };
    for (const auto& c : cases) {
        Player loaded;
        loaded.setAchievementManager(&backend);
        takeStats();
        // The list starts with a stray entry and must end with only this load's names, so fromJson
        // replaces its contents rather than adding to them.
        std::vector<std::string> setAside{"left over"};
        ASSERT_TRUE(loaded.fromJson(parseJsonText(c.stored), &setAside)) << c.name;
        EXPECT_EQ(loaded.totalFoodUsed, c.food) << c.name;
        EXPECT_EQ(loaded.totalFuelUsed, 0) << c.name;
        EXPECT_FLOAT_EQ(loaded.totalDistanceTravelled, c.distance) << c.name;
        EXPECT_EQ(loaded.research, c.research) << c.name;
        EXPECT_EQ(setAside, c.setAside) << c.name;
        EXPECT_FALSE(takeStats().empty()) << c.name << ": what was read is checked";
    }
    EXPECT_FALSE(player.fromJson(parseJsonText("[1,2]"))) << "a root that is no object";
    EXPECT_TRUE(takeStats().empty());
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
    // Clear wins over unlock. With clear set, nothing is read and the written profile is the empty
    // one.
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
        // Lists are filled up from their present length. The ten stored mementos keep places 0 to
        // 9, with generated ones following up to memento51, and the three stored planets are
        // followed by planet3 to planet13.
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
    // Each ScopedArguments has restored the plain command line by here, and with no flag the
    // file's unlocked list is read as it stands.
    Player plain;
    plain.setAchievementManager(&backend);
    ASSERT_TRUE(plain.fromJson(stored));
    EXPECT_EQ(plain.unlockedAchievementIds, (std::vector<std::string>{"x"}));
}

class PlayerProfileFileTest : public PlayerProfile {
protected:
    // Lists the copies set aside next to the profile by their playerSave.json.bad- prefix. rfind
    // from position 0 matches the prefix only at the start of a name.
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
    // Written in the form save produces, trailing newline included, so the saved file must come
    // back byte for byte.
    folder.write("playerSave.json", stored + "\n");

    EXPECT_TRUE(file.load(player));
    ASSERT_TRUE(file.save(player));
    EXPECT_EQ(readWholeFile(file.path()), stored + "\n");
    EXPECT_TRUE(keptAside().empty());
}

TEST_F(PlayerProfileFileTest, AnUnreadableProfileIsKeptAsideBeforeTheStartUpSave)
{
    // A cut-off document, a figure held as text and a root that is no object each fail the load.
    // The save still goes through, and exactly one copy keeps the old content.
    for (const char* content : {R"({"TotalFoodUsed":)", R"({"TotalFoodUsed":"12"})", "[1]"}) {
        folder.write("playerSave.json", content);
        Player fresh;
        fresh.setAchievementManager(&backend);
        EXPECT_FALSE(file.load(fresh)) << content;
        ASSERT_TRUE(file.save(fresh));
        const std::vector<std::string> aside = keptAside();
        ASSERT_EQ(aside.size(), 1u) << content;
        EXPECT_EQ(readWholeFile(folder.path() / aside[0]), content);
        // Removing the copy lets the next content be counted as the only one.
        std::filesystem::remove(folder.path() / aside[0]);
    }
}

TEST_F(PlayerProfileFileTest, WhatCanBeReadIsKeptAndTheFileAsItWasSetAsideWithANotice)
{
    const std::string stored = R"({"TotalFoodUsed":40,"TotalJumpsMade":"many","AllKilledCrew":["Devav Zeduzo",7]})";
    folder.write("playerSave.json", stored);
    PlayerProfileFile::LoadReport report;
    EXPECT_FALSE(file.load(player, &report));
    EXPECT_EQ(player.totalFoodUsed, 40);
    EXPECT_EQ(player.killedCrew, (std::vector<std::string>{"Devav Zeduzo"}));
    EXPECT_EQ(report.setAside, (std::vector<std::string>{"TotalJumpsMade", "AllKilledCrew[1]"}));
    // Writing stays allowed even though parts of the profile were set aside.
    EXPECT_TRUE(report.mayBeWritten());
    const std::vector<std::string> aside = keptAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readWholeFile(folder.path() / aside[0]), stored);
    const std::optional<std::string> notice = report.noticeForPlayer();
    ASSERT_TRUE(notice.has_value());
    // The notice names each set-aside entry and the kept copy, so the player can find the old
    // file.
    EXPECT_EQ(*notice, "Part of your profile was set aside:\nTotalJumpsMade, AllKilledCrew[1].\n"
                       "The file as it was is kept as\n" + aside[0] + ".");

    ASSERT_TRUE(file.save(player));
    PlayerProfileFile::LoadReport again;
    Player reread;
    // After the readable part is saved, the file reads whole and no notice is given again.
    EXPECT_TRUE(file.load(reread, &again));
    EXPECT_EQ(reread.totalFoodUsed, 40);
    EXPECT_FALSE(again.noticeForPlayer().has_value()) << "told once: the saved profile reads whole";
}

TEST_F(PlayerProfileFileTest, AProfileTheGameMayNotReadIsNeitherSetAsideNorWrittenOver)
{
    // Runs without privileges so that mode 0000 really blocks reading, since a privileged user on
    // POSIX reads the file anyway.
    runAsUnprivilegedUser([] {
        TempFolder home;
        const fs::path path = home.write("playerSave.json", R"({"TotalFoodUsed":40})");
        chmod(path.c_str(), 0000);
        RunningGameWorld game(home.path().string() + "/");
        game.save.loadProfile();
        const bool written = game.save.saveProfile();
        const std::string notice = game.save.takePlayerNotice();
        // Read permission goes back before the checks, because readWholeFile must open the file.
        chmod(path.c_str(), 0644);

        EXPECT_FALSE(written);
        EXPECT_EQ(readWholeFile(path), R"({"TotalFoodUsed":40})");
        EXPECT_EQ(std::distance(fs::directory_iterator(home.path()), fs::directory_iterator()), 1)
            << "nothing set aside, nothing beside it";
        // The notice starts with a fixed first line, carries the system's reason and says the
        // profile is not saved this run, all in at most four lines.
        EXPECT_EQ(notice.substr(0, notice.find('\n')), "Your profile could not be read:") << notice;
        EXPECT_NE(notice.find("Permission denied"), std::string::npos) << notice;
        EXPECT_NE(notice.find("not saved this run"), std::string::npos) << notice;
        EXPECT_LE(std::count(notice.begin(), notice.end(), '\n'), 3) << "four lines fit the popup";
    });
}

TEST_F(PlayerProfileFileTest, AFirstStartWithTheUnlockFlagRaisesTheFigures)
{
    ScopedArguments flags({"--achievements-unlock"});
    // With no stored file the load reports false, yet the flag still raises the figures, and the
    // start-up checks unlock the matching entry.
    EXPECT_FALSE(file.load(player)) << "nothing was stored";
    EXPECT_EQ(player.totalJumpsMade, 50);
    EXPECT_TRUE(entryWithId(backend, "space_jumper").unlocked) << "the start-up checks keep the entry unlocked";
}

} // namespace
