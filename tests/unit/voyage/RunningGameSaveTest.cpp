// The running game through its save and Continue's load: a played voyage comes back whole, the
// fog follows the game file, a save nobody can read is set aside before it could be lost, and
// two saves never write at the same time.
#include "support/JsonText.h"
#include "support/LogCapture.h"
#include "support/RunningGameWorld.h"
#include "support/TempFolder.h"

#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <json/writer.h>

#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The line each tested load that does not bring a voyage back is expected to log exactly once.
// Tests count it in the captured log, so its wording must match the game's letter for letter.
const char kFailedLoad[] =
    "Failed to load save! ;_; I'm so sorry I failed you. Please contact me and I will make this right!";

// FastWriter renders the value on one line with a final newline and no indentation. Object members
// come out in key order, so two sections compare equal as strings exactly when their members and
// values match.
std::string compact(const Json::Value& value)
{
    return Json::FastWriter().write(value);
}

std::vector<fs::path> setAside(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // rfind with position 0 can match only at the start, so this is a prefix test for names
        // beginning with "sessionSave.json.bad-". Tests that expect one such file first remove
        // those an earlier case left.
        if (entry.path().filename().string().rfind("sessionSave.json.bad-", 0) == 0) found.push_back(entry.path());
    }
    return found;
}

class RunningGameSaveTest : public ::testing::Test {
protected:
    // The folder is handed over with a trailing slash, the form every RunningGameWorld here is
    // built with.
    std::string folder() const { return home.path().string() + "/"; }
    fs::path savePath() const { return home.path() / "sessionSave.json"; }

    // A played voyage on disk.
    void savePlayed()
    {
        RunningGameWorld played(folder());
        played.play();
        ASSERT_TRUE(played.save.saveRunningGame());
        // The compact sections and the fog text of the played voyage are kept so that later tests
        // can compare a loaded voyage against them. The far-points test also writes fogText back
        // beside each altered save.
        shipSection = compact(played.player.ship.toJson());
        crewSection = compact(played.crew.toJson());
        sectorSection = compact(played.world.sector.toJson());
        fogText = played.world.sector.fogFileText();
    }

    // After a refused Continue: the file is gone from where Continue would offer it again, kept
    // as it was beside it, and no grid was laid into lists a later save would write.
    void expectKeptAside(const RunningGameWorld& continued, const std::string& content, const std::string& name)
    {
        EXPECT_FALSE(fs::exists(savePath())) << name << ": Continue cannot offer it again";
        const std::vector<fs::path> aside = setAside(home.path());
        // Exactly one file is set aside, and its path is the one the voyage reports through
        // setAsidePath(), so the game and the folder agree on where the refused save went.
        ASSERT_EQ(aside.size(), 1u) << name;
        EXPECT_EQ(aside[0].string(), continued.world.voyage.setAsidePath()) << name;
        EXPECT_FALSE(continued.world.voyage.inProgress()) << name << ": a refused save starts no voyage";
        EXPECT_EQ(readWholeFile(aside[0]), content) << name << ": kept as it was";
        // An empty tile list shows that the load stopped before laying out the sector grid.
        EXPECT_TRUE(continued.world.sector.tiles.empty()) << name << ": no grid into replaced lists";
    }

    TempFolder home;
    std::string shipSection, crewSection, sectorSection, fogText;
};

TEST_F(RunningGameSaveTest, APlayedVoyageComesBackWithItsSectorFogShipAndCrew)
{
    savePlayed();
    const Json::Value document = parseJsonText(readWholeFile(savePath()));
    // getMemberNames returns the keys in sorted order. This therefore checks that the document has
    // these four top-level sections and no others, not the order in which they were written.
    EXPECT_EQ(document.getMemberNames(), (std::vector<std::string>{"Characters", "Missions", "Sector", "Ship"}));
    const std::string bytes = readWholeFile(savePath());
    // The first newline being the last byte means the whole document is one line ending in a
    // newline.
    EXPECT_EQ(bytes.find('\n'), bytes.size() - 1) << "one line";
    EXPECT_EQ(readWholeFile(home.path() / "fow.save"), fogText);

    RunningGameWorld continued(folder());
    // gameOver is set before the load so that the check that it reads false afterwards proves the
    // load cleared it.
    continued.world.manager.gameOver = true; // the last voyage ended; the loaded one has not
    ASSERT_EQ(continued.world.voyage.load(), RunningGameLoad::Outcome::Loaded);
    EXPECT_EQ(compact(continued.player.ship.toJson()), shipSection);
    EXPECT_EQ(compact(continued.crew.toJson()), crewSection);
    EXPECT_EQ(compact(continued.world.sector.toJson()), sectorSection);
    EXPECT_EQ(continued.world.sector.fogFileText(), fogText);
    // Difficulty 4, two living crew and one dead are the values the test expects of the voyage
    // play() sets up, carried through the save and back.
    EXPECT_EQ(continued.world.manager.getCampaign().difficulty, 4u);
    EXPECT_EQ(continued.crew.crewRoster.size(), 2u);
    EXPECT_EQ(continued.crew.deadCrew.size(), 1u);
    EXPECT_FALSE(continued.world.manager.gameOver.load());
    // ".bad-0" is checked by name here, and the setAside scan below covers any other suffix.
    EXPECT_FALSE(fs::exists(savePath().string() + ".bad-0")) << "nothing set aside";
    EXPECT_TRUE(setAside(home.path()).empty());
}

TEST_F(RunningGameSaveTest, AMissingFogFileLeavesTheSectorUnexploredButTheVoyageLoads)
{
    savePlayed();
    // Only the fog file is removed. The game file stays as saved, so the voyage itself must still
    // load.
    fs::remove(home.path() / "fow.save");
    LogCapture log;
    RunningGameWorld continued(folder());
    ASSERT_EQ(continued.world.voyage.load(), RunningGameLoad::Outcome::Loaded);
    // A missing fog file logs its one failure line, yet the outcome stays Loaded.
    EXPECT_EQ(log.count("Failed to load saved fog of war."), 1);
    EXPECT_EQ(compact(continued.player.ship.toJson()), shipSection);

    RunningGameWorld unexplored(folder());
    // A world generated anew with seed 2024 and true gives the fog the test treats as unexplored.
    // The continued fog must equal it and differ from the fog that was saved.
    unexplored.world.sector.generate(2024, true);
    EXPECT_EQ(continued.world.sector.fogFileText(), unexplored.world.sector.fogFileText());
    EXPECT_NE(continued.world.sector.fogFileText(), fogText);
}

TEST_F(RunningGameSaveTest, AVoyageContinuedBeforeTheMapWasShownGetsTheAsteroidPicturesOfItsSeed)
{
    savePlayed();
    RunningGameWorld shownFirst(folder()); // the map already counted its pictures
    ASSERT_EQ(shownFirst.world.voyage.load(), RunningGameLoad::Outcome::Loaded);

    // A fresh start: the map counts its pictures only when it is first shown, after the load.
    RunningGameWorld continued(folder());
    // Zero picture counts stand for a map not yet shown while the voyage loads. The counts 3 and 2
    // are only set afterwards, yet the pictures must match those of a world that had its counts
    // before loading, so they must follow from the sector rather than be fixed at load time.
    continued.world.sector.setAsteroidPictureCounts(0, 0);
    ASSERT_EQ(continued.world.voyage.load(), RunningGameLoad::Outcome::Loaded);
    continued.world.sector.setAsteroidPictureCounts(3, 2);
    int fields = 0;
    for (std::size_t i = 0; i < shownFirst.world.sector.tiles.size(); ++i) {
        const Tile& expected = shownFirst.world.sector.tiles[i];
        const Tile& shown = continued.world.sector.tiles[i];
        // Only tiles with tileSpeed 1 are compared, as the asteroid fields of this test. The check
        // that fields is above zero keeps the loop from passing with nothing compared.
        if (expected.tileSpeed != 1) continue;
        ++fields;
        EXPECT_NE(shown.asteroidBgPicture, Tile::noPicture) << i;
        EXPECT_EQ(shown.asteroidBgPicture, expected.asteroidBgPicture) << i;
        EXPECT_EQ(shown.asteroidFgPicture, expected.asteroidFgPicture) << i;
    }
    EXPECT_GT(fields, 0);
}

TEST_F(RunningGameSaveTest, ASaveWithoutTheStartValuesGetsTheSensorsOfItsDifficulty)
{
    const struct {
        std::uint32_t difficulty;
        float baseSensors;
    } cases[] = {{8, 4.0f}, {6, 3.0f}, {4, 2.0f}, {1, 2.0f} /* never below the sensors' range */};
    for (const auto& c : cases) {
        RunningGameWorld played(folder());
        played.play();
        played.world.manager.getCampaign().difficulty = c.difficulty;
        std::optional<RunningGameSnapshot> taken = played.save.snapshot();
        ASSERT_TRUE(taken);
        // Both start values are removed from the snapshot's document before it is written, giving
        // a save file that lacks them.
        taken->document["Ship"].removeMember("BaseSensor");
        taken->document["Ship"].removeMember("BaseEngineSpeed");
        ASSERT_TRUE(played.save.writeSnapshot(*taken));

        RunningGameWorld continued(folder());
        // Sensors are preset to 7 so that matching the expected value proves the load replaced
        // them.
        continued.player.ship.baseSensors = 7.0f;
        ASSERT_EQ(continued.world.voyage.load(), RunningGameLoad::Outcome::Loaded) << c.difficulty;
        EXPECT_FLOAT_EQ(continued.player.ship.baseSensors, c.baseSensors) << c.difficulty;
        EXPECT_FLOAT_EQ(continued.player.ship.baseEngineSpeed, 0.05f) << c.difficulty;
    }
}

TEST_F(RunningGameSaveTest, ContinueSetsAsideASaveItCannotLoadAndSaysWhy)
{
    savePlayed();
    const std::string good = readWholeFile(savePath());
    Json::Value noShip = parseJsonText(good);
    // noShip is built once from the good save with only the ship's position removed.
    noShip["Ship"].removeMember("Position");
    // A section missing or emptied: damage as much as one that cannot be read.
    const auto damaged = [&](const std::function<void(Json::Value&)>& damage) {
        Json::Value document = parseJsonText(good);
        damage(document);
        return compact(document);
    };
    const struct {
        const char* name;
        std::string content;
        // Cases that cannot be parsed (cut short, not text) expect no section lines. Cases whose
        // document parses but fails every section expect all four lines in ship, character,
        // mission, sector order, so one failing section does not stop the others being checked.
        // Each damaged section expects only its own line.
        std::vector<std::string> sectionLines; // the failure lines of the sections, in order
    } cases[] = {
        {"an object of the wrong keys", R"({"bogus": true})",
         {"Failed to load saved ship state.", "Failed to load saved character state.",
          "Failed to load saved mission state.", "Failed to load saved sector state."}},
        {"cut short by a crash", good.substr(0, good.size() / 2), {}},
        {"not an object", "[1, 2]",
         {"Failed to load saved ship state.", "Failed to load saved character state.",
          "Failed to load saved mission state.", "Failed to load saved sector state."}},
        {"a ship without its position", compact(noShip),
         {"Failed to load saved ship state.", "Failed to load saved character state.",
          "Failed to load saved mission state.", "Failed to load saved sector state."}},
        {"not text", std::string("\xff\xfe\x00{", 4), {}},
        {"no missions", damaged([](Json::Value& d) { d.removeMember("Missions"); }),
         {"The saved game's \"Missions\" section: missing or empty."}},
        {"empty missions", damaged([](Json::Value& d) { d["Missions"] = Json::objectValue; }),
         {"The saved game's \"Missions\" section: missing or empty."}},
        {"missions without difficulty", damaged([](Json::Value& d) { d["Missions"].removeMember("Difficulty"); }),
         {"The saved game's \"Missions\" section: no difficulty."}},
        {"a difficulty of zero", damaged([](Json::Value& d) { d["Missions"]["Difficulty"] = 0; }),
         {"The saved game's \"Missions\" section: no difficulty."}},
        {"missions without missions", damaged([](Json::Value& d) { d["Missions"] = parseJsonText(R"({"Difficulty":4})"); }),
         {"The saved game's \"Missions\" section: no missions."}},
        {"empty sector", damaged([](Json::Value& d) { d["Sector"] = Json::objectValue; }),
         {"The saved game's \"Sector\" section: missing or empty."}},
        {"sector without its seed", damaged([](Json::Value& d) { d["Sector"].removeMember("Seed"); }),
         {"The saved game's \"Sector\" section: no seed."}},
        {"no crew", damaged([](Json::Value& d) { d.removeMember("Characters"); }),
         {"The saved game's \"Characters\" section: missing or empty."}},
        {"only the dead", damaged([](Json::Value& d) { d["Characters"].removeMember("Alive"); }),
         {"The saved game's \"Characters\" section: no living crew."}},
        {"an empty crew list", damaged([](Json::Value& d) { d["Characters"]["Alive"] = Json::arrayValue; }),
         {"The saved game's \"Characters\" section: no living crew."}},
        {"empty ship", damaged([](Json::Value& d) { d["Ship"] = Json::objectValue; }),
         {"The saved game's \"Ship\" section: missing or empty."}},
    };
    for (const auto& c : cases) {
        // Files set aside by the previous case are removed first, so that expectKeptAside finds
        // exactly this case's file.
        for (const fs::path& old : setAside(home.path())) fs::remove(old);
        home.write("sessionSave.json", c.content);
        LogCapture log;
        RunningGameWorld continued(folder());
        EXPECT_EQ(continued.world.voyage.load(), RunningGameLoad::Outcome::SetAside) << c.name;
        // Each refused save logs the general failure line once, besides its section lines.
        EXPECT_EQ(log.count(kFailedLoad), 1) << c.name;
        for (const std::string& line : c.sectionLines) {
            EXPECT_EQ(log.count(line), 1) << c.name << ": " << line;
        }
        expectKeptAside(continued, c.content, c.name);
    }
}

TEST_F(RunningGameSaveTest, PointsFarOffTheMapAreDamageAndTheSaveIsSetAside)
{
    savePlayed();
    const Json::Value good = parseJsonText(readWholeFile(savePath()));
    const struct {
        const char* name;
        const char* member;
        double x, y;
        RunningGameLoad::Outcome outcome;
    } cases[] = {
        {"ship at 1e30", "Position", 1e30, 100, RunningGameLoad::Outcome::SetAside},
        {"ship at -1e38", "Position", 100, -1e38, RunningGameLoad::Outcome::SetAside},
        {"ship one map's breadth past the right edge", "Position", 1281, 100, RunningGameLoad::Outcome::SetAside},
        {"ship just inside that breadth", "Position", 1280, -360, RunningGameLoad::Outcome::Loaded},
        {"marker at 1e38", "MissionMarkers", 1e38, 1e38, RunningGameLoad::Outcome::SetAside},
        {"marker at -1e30", "MissionMarkers", -1e30, 20, RunningGameLoad::Outcome::SetAside},
        {"marker beside the map", "MissionMarkers", -12, 700, RunningGameLoad::Outcome::Loaded},
    };
    for (const auto& c : cases) {
        for (const fs::path& old : setAside(home.path())) fs::remove(old);
        Json::Value document = good;
        Json::Value point(Json::arrayValue);
        point.append(c.x);
        point.append(c.y);
        // A ship point replaces the saved position, while a marker point is appended to the saved
        // marker list beside the markers already there.
        if (std::string(c.member) == "Position") {
            document["Ship"]["Position"] = point;
        } else {
            Json::Value marker(Json::objectValue);
            marker["Name"] = "Far";
            marker["Position"] = point;
            document["Ship"]["MissionMarkers"].append(marker);
        }
        home.write("sessionSave.json", compact(document));
        // The fog file is rewritten each case, so every load starts from the fog saved with the
        // played voyage.
        home.write("fow.save", fogText);
        RunningGameWorld continued(folder());
        EXPECT_EQ(continued.world.voyage.load(), c.outcome) << c.name;
        // A set-aside load must leave exactly one .bad- file and a loaded one none. Removing old
        // ones at the top of the loop keeps that count to this case.
        EXPECT_EQ(setAside(home.path()).size(), c.outcome == RunningGameLoad::Outcome::SetAside ? 1u : 0u) << c.name;
    }
}

TEST_F(RunningGameSaveTest, NothingToContinueLeavesWhatIsThereAlone)
{
    LogCapture log;
    RunningGameWorld continued(folder());
    // With no file at all, the outcome is NoSave rather than SetAside, and nothing is moved.
    EXPECT_EQ(continued.world.voyage.load(), RunningGameLoad::Outcome::NoSave) << "no file";

    // A FIFO named like the save: refused from its metadata, never opened (that would block).
    ASSERT_EQ(mkfifo(savePath().c_str(), 0600), 0);
    EXPECT_EQ(continued.world.voyage.load(), RunningGameLoad::Outcome::NoSave) << "a FIFO";
    // The FIFO is still in place afterwards, neither moved aside nor replaced.
    EXPECT_TRUE(fs::is_fifo(savePath()));
    EXPECT_TRUE(setAside(home.path()).empty());
    // Each of the two NoSave loads logs the failure line once.
    EXPECT_EQ(log.count(kFailedLoad), 2);
}

TEST_F(RunningGameSaveTest, AStoredSaveThatCannotBeReadIsSetAsideBeforeTheFirstSaveReplacesIt)
{
    // The stored cases are a document cut off mid-array, a JSON array, and text that is not JSON.
    const char* const cases[] = {"{\"Ship\": {\"Position\": [1,", "[]", "not json at all"};
    for (const char* stored : cases) {
        for (const fs::path& old : setAside(home.path())) fs::remove(old);
        home.write("sessionSave.json", stored);
        RunningGameWorld played(folder());
        played.play();
        // The first save of a voyage succeeds even over an unreadable file, moving that file aside
        // whole before the new game file takes its place.
        ASSERT_TRUE(played.save.saveRunningGame()) << stored;
        const std::vector<fs::path> aside = setAside(home.path());
        ASSERT_EQ(aside.size(), 1u) << stored;
        EXPECT_EQ(readWholeFile(aside[0]), stored);
        EXPECT_TRUE(parseJsonText(readWholeFile(savePath())).isMember("Sector")) << stored;

        ASSERT_TRUE(played.save.saveRunningGame()) << stored;
        // A second save replaces the game's own file without setting anything more aside, so the
        // count stays at one.
        EXPECT_EQ(setAside(home.path()).size(), 1u) << stored << ": the game's own save is simply replaced";
    }
}

TEST_F(RunningGameSaveTest, TheFogIsWrittenOnlyOnceTheGameFileIsInPlace)
{
    // A folder where the game file should be: it cannot be replaced, so the fog must not move on.
    fs::create_directories(savePath());
    RunningGameWorld played(folder());
    played.play();
    EXPECT_FALSE(played.save.saveRunningGame());
    EXPECT_FALSE(fs::exists(home.path() / "fow.save"));
    // The folder in the save's place is neither removed nor replaced.
    EXPECT_TRUE(fs::is_directory(savePath())) << "left where it is";
}

TEST_F(RunningGameSaveTest, NoSaveIsTakenWhileAPartyIsDeployedOrAfterTheGameIsOver)
{
    // Deployed runs with gameOver false, and not deployed runs with gameOver true, so each
    // condition is shown to block the snapshot, the save and any file on its own.
    for (const bool deployed : {true, false}) {
        RunningGameWorld played(folder());
        played.play();
        played.world.manager.deployed = deployed;
        played.world.manager.gameOver = !deployed;
        EXPECT_FALSE(played.save.snapshot()) << deployed;
        EXPECT_FALSE(played.save.saveRunningGame()) << deployed;
        EXPECT_FALSE(fs::exists(savePath())) << deployed;
    }
}

// Each write ends with the folder flush; the calls of one save must follow each other.
TEST_F(RunningGameSaveTest, TwoSavesAskedAtOnceWriteOneAfterTheOther)
{
    RunningGameWorld played(folder());
    played.play();
    const std::optional<RunningGameSnapshot> first = played.save.snapshot();
    const std::optional<RunningGameSnapshot> second = played.save.snapshot();
    // Both snapshots are taken before any write starts, so the two writes race only inside
    // writeSnapshot.
    ASSERT_TRUE(first && second);

    std::mutex recording;
    std::vector<std::thread::id> writers;
    std::atomic<bool> secondAsked{false};
    std::atomic<int> flushes{0};
    // The hook runs on each folder flush and records the flushing thread under the mutex before
    // calling fsync on the descriptor.
    Qor::setFolderSync([&](int descriptor) {
        bool firstFlush = false;
        {
            const std::lock_guard<std::mutex> lock(recording);
            writers.push_back(std::this_thread::get_id());
            firstFlush = writers.size() == 1;
        }
        ++flushes;
        // The first flush holds its thread until thread b has asked for its save, then yields many
        // times more, so a second write that was not made to wait would flush in between.
        if (firstFlush) {
            // Give the other save every chance to cut in: it has been asked for by now.
            while (!secondAsked.load()) std::this_thread::yield();
            for (int i = 0; i < 20000; ++i) std::this_thread::yield();
        }
        return fsync(descriptor);
    });
    std::thread a([&] { EXPECT_TRUE(played.save.writeSnapshot(*first)); });
    std::thread b([&] {
        while (flushes.load() == 0) std::this_thread::yield();
        secondAsked = true;
        EXPECT_TRUE(played.save.writeSnapshot(*second));
    });
    a.join();
    b.join();
    Qor::setFolderSync(nullptr);

    ASSERT_EQ(writers.size(), 4u) << "two files each";
    // Flushes one and two come from one thread and three and four from the other, so one save's
    // two files were not interleaved with the other's.
    EXPECT_EQ(writers[0], writers[1]);
    EXPECT_EQ(writers[2], writers[3]);
    EXPECT_NE(writers[0], writers[2]);
}

} // namespace
