// The settings store against fixture files: what is read, what is kept, what is written.
#include "support/SettingsFakes.h"

#include "settings/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SettingsStoreFiles : public ::testing::Test {
protected:
    fs::path settingsPath() const { return folder.path() / "options.json"; }

    void placeFile(const std::string& content) const { folder.write("options.json", content); }

    std::unique_ptr<SettingsStore> makeStore(std::unique_ptr<VideoModeSource> modes = FakeVideoModes::fullHd())
    {
        auto fakeVolumes = std::make_unique<FakeVolumes>();
        // The raw pointer is taken before ownership moves into the store. It stays valid only
        // while that store lives, and each makeStore call replaces it.
        volumes = fakeVolumes.get();
        return std::make_unique<SettingsStore>(std::move(modes), std::move(fakeVolumes), settingsPath().string());
    }

    // A parse failure is reported through EXPECT with the file's text. The root is returned
    // anyway, so later checks fail rather than crash.
    Json::Value writtenFile() const
    {
        Json::Value root;
        Json::Reader reader;
        EXPECT_TRUE(reader.parse(readWholeFile(settingsPath()), root)) << readWholeFile(settingsPath());
        return root;
    }

    std::vector<fs::path> filesInFolder() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            files.push_back(entry.path().filename());
        }
        return files;
    }

    // rfind with position 0 matches only at the start of the name, so this finds files whose names
    // begin with the set-aside prefix.
    std::vector<fs::path> setAsideFiles() const
    {
        std::vector<fs::path> found;
        for (const fs::path& name : filesInFolder()) {
            if (name.string().rfind("options.json.bad-", 0) == 0) {
                found.push_back(folder.path() / name);
            }
        }
        return found;
    }

    TempFolder folder;
    FakeVolumes* volumes = nullptr;
};

// With no file, the store goes fullscreen at the 1920 x 1080 desktop, which the fake lists, and
// never touches the volumes. Saving writes every key under Options. No trackedSubbedCharacters
// member is written for an empty map, and the volumes written are the untouched 10 and 25.
TEST_F(SettingsStoreFiles, MissingFileGivesDefaultsAndFullscreenAtTheListedDesktopSize)
{
    LogCapture log;
    auto store = makeStore();

    EXPECT_TRUE(store->fullscreen);
    EXPECT_EQ(store->resolutionX, 1920u);
    EXPECT_EQ(store->resolutionY, 1080u);
    EXPECT_EQ(store->resolutions[store->resolutionIndex], "1920 x 1080");
    EXPECT_EQ(store->fontName, "monofur");
    EXPECT_TRUE(store->missionPrint);
    EXPECT_EQ(store->textMode, 0);
    EXPECT_EQ(store->wordsPerSecond, 6);
    EXPECT_TRUE(store->spriteCursor);
    EXPECT_EQ(volumes->musicSets + volumes->effectSets, 0) << "the audio manager's defaults stay";
    EXPECT_TRUE(log.lines().empty()) << "a first start has nothing to report";

    ASSERT_TRUE(store->saveSettings());
    const Json::Value root = writtenFile();
    EXPECT_EQ(root["Options"].getMemberNames(), kAllSettingsKeys);
    EXPECT_FALSE(root.isMember("trackedSubbedCharacters"));
    EXPECT_EQ(root["Options"]["MusicVol"].asUInt(), 10u);
    EXPECT_EQ(root["Options"]["FXVol"].asUInt(), 25u);
    EXPECT_EQ(root["Options"]["Fullscreen"].asBool(), true);
}

// Keys absent from an empty Options object keep their defaults rather than reading as zero. Unlike
// a missing file, the resolution here ends at a 1280 x 720 window.
TEST_F(SettingsStoreFiles, EmptyObjectKeepsEveryDefaultInsteadOfMutingTheGame)
{
    placeFile(settingsFixture("empty-object.json"));
    LogCapture log;
    auto store = makeStore();

    EXPECT_EQ(volumes->music, 10u);
    EXPECT_EQ(volumes->effects, 25u);
    EXPECT_TRUE(store->missionPrint);
    EXPECT_EQ(store->wordsPerSecond, 6);
    EXPECT_EQ(store->fontName, "monofur");
    EXPECT_FALSE(store->fullscreen) << "1280 x 720 windowed is listed, so it is kept";
    EXPECT_EQ(store->resolutionX, 1280u);
    EXPECT_EQ(store->resolutionY, 720u);
    EXPECT_TRUE(setAsideFiles().empty());
    EXPECT_TRUE(log.lines().empty());

    ASSERT_TRUE(store->saveSettings());
    EXPECT_EQ(writtenFile()["Options"].getMemberNames(), kAllSettingsKeys);
}

TEST_F(SettingsStoreFiles, EveryKeyIsReadAndWrittenBackWithTrackedCharactersAndWithoutUnknownKeys)
{
    placeFile(settingsFixture("full.json"));
    auto store = makeStore();

    EXPECT_TRUE(store->consoleVisibility);
    EXPECT_FALSE(store->fullscreen);
    EXPECT_FALSE(store->missionPrint);
    EXPECT_EQ(store->textMode, 1);
    EXPECT_EQ(store->fontName, "hack");
    EXPECT_EQ(volumes->music, 70u);
    EXPECT_EQ(volumes->effects, 40u);
    EXPECT_EQ(store->wordsPerSecond, 8);
    EXPECT_TRUE(store->fastForwardText);
    EXPECT_TRUE(store->pauseText);
    EXPECT_FALSE(store->spriteCursor);
    EXPECT_TRUE(store->planetCheat);
    EXPECT_TRUE(store->foodCheat);
    EXPECT_EQ(store->trackedSubbedCharacters.size(), 2u);
    // The fixture repeats charID 17, and the element read last decides its value.
    EXPECT_EQ(store->trackedSubbedCharacters.at(17), 250u) << "the later element wins";
    EXPECT_EQ(store->trackedSubbedCharacters.at(4), 5u);

    ASSERT_TRUE(store->saveSettings());
    const Json::Value root = writtenFile();
    const Json::Value& options = root["Options"];
    EXPECT_EQ(options.getMemberNames(), kAllSettingsKeys) << "the unknown key is gone";
    EXPECT_TRUE(options["ConsoleVisibility"].asBool());
    EXPECT_EQ(options["FXVol"].asUInt(), 40u);
    EXPECT_TRUE(options["FastForwardText"].asBool());
    EXPECT_EQ(options["FontName"].asString(), "hack");
    EXPECT_TRUE(options["FoodCheat"].asBool());
    EXPECT_FALSE(options["Fullscreen"].asBool());
    EXPECT_FALSE(options["MissionPrint"].asBool());
    EXPECT_EQ(options["MusicVol"].asUInt(), 70u);
    EXPECT_TRUE(options["PauseText"].asBool());
    EXPECT_TRUE(options["PlanetCheat"].asBool());
    EXPECT_EQ(options["ResolutionX"].asUInt(), 1280u);
    EXPECT_EQ(options["ResolutionY"].asUInt(), 720u);
    EXPECT_FALSE(options["SpriteCursor"].asBool());
    EXPECT_EQ(options["TextMode"].asUInt(), 1u);
    EXPECT_EQ(options["WordsPerSecond"].asInt(), 8);

    const Json::Value& tracked = root["trackedSubbedCharacters"];
    ASSERT_TRUE(tracked.isArray());
    ASSERT_EQ(tracked.size(), 2u);
    // A map comparison is used, so the written array's element order does not matter.
    std::unordered_map<unsigned, unsigned> writtenBack;
    for (const Json::Value& element : tracked) {
        writtenBack[element["charID"].asUInt()] = element["updatedLast"].asUInt();
    }
    EXPECT_EQ(writtenBack, store->trackedSubbedCharacters);

    // The written file reads back to the same settings.
    auto again = makeStore();
    EXPECT_EQ(again->currentValues().fontName, "hack");
    EXPECT_EQ(again->trackedSubbedCharacters, store->trackedSubbedCharacters);
    EXPECT_EQ(volumes->music, 70u);
}

// Styled output uses tab indents and a "key" : value layout. ConsoleVisibility must come before
// WordsPerSecond.
TEST_F(SettingsStoreFiles, StyledOutputIsIndentedWithTabsInKeyOrder)
{
    auto store = makeStore();
    ASSERT_TRUE(store->saveSettings());
    const std::string text = readWholeFile(settingsPath());
    EXPECT_NE(text.find("\n\t\"Options\""), std::string::npos) << text;
    EXPECT_NE(text.find("\n\t\t\"ConsoleVisibility\" : false,"), std::string::npos) << text;
    EXPECT_LT(text.find("\"ConsoleVisibility\""), text.find("\"WordsPerSecond\""));
}

TEST_F(SettingsStoreFiles, UnreadableFilesAreMovedAsideNotOverwritten)
{
    struct Case {
        const char* fixture;
        const char* logLine;
    };
    const Case cases[] = {
        {"unparsable.json", "could not parse options!"},
        {"not-an-object.json", "Failed to load options!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Both cases share one folder, so the previous case's set-aside file is removed to keep
        // the count of set-aside files at one.
        for (const fs::path& old : setAsideFiles()) {
            fs::remove(old);
        }
        const std::string original = settingsFixture(c.fixture);
        placeFile(original);
        LogCapture log;
        auto store = makeStore();

        EXPECT_TRUE(log.contains(c.logLine));
        EXPECT_TRUE(log.contains("aside"));
        const std::vector<fs::path> aside = setAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // The set-aside copy must equal the fixture byte for byte. The settings path itself must
        // be gone, and the store must fall back to defaults and fullscreen.
        EXPECT_EQ(readWholeFile(aside.front()), original) << "the player's file is kept byte for byte";
        EXPECT_FALSE(fs::exists(settingsPath()));
        EXPECT_EQ(volumes->musicSets, 0) << "nothing is taken from an unreadable file";
        EXPECT_TRUE(store->fullscreen) << "an unreadable file's resolution falls back like a missing one";

        ASSERT_TRUE(store->saveSettings());
        EXPECT_EQ(readWholeFile(aside.front()), original) << "the next save does not touch the kept file";
    }
}

TEST_F(SettingsStoreFiles, EmptyFileIsMovedAsideToo)
{
    placeFile("");
    auto store = makeStore();
    EXPECT_EQ(setAsideFiles().size(), 1u);
    EXPECT_EQ(store->fontName, "monofur");
}

// One value of the wrong type logs one line and leaves only that key at its default. Keys on
// either side are read, and the file stays in place.
TEST_F(SettingsStoreFiles, AWrongTypeMidFileCostsOnlyThatKey)
{
    placeFile(settingsFixture("wrong-type-mid-file.json"));
    LogCapture log;
    auto store = makeStore();

    EXPECT_EQ(log.count("Failed to load options!"), 1);
    EXPECT_TRUE(store->consoleVisibility) << "read before the bad key";
    EXPECT_TRUE(store->missionPrint) << "the bad key keeps its default";
    EXPECT_EQ(store->textMode, 2) << "every later key is still read";
    EXPECT_EQ(store->fontName, "hack");
    EXPECT_EQ(volumes->music, 33u);
    EXPECT_EQ(volumes->effects, 44u);
    EXPECT_EQ(store->wordsPerSecond, 9);
    EXPECT_TRUE(store->fastForwardText);
    EXPECT_TRUE(store->pauseText);
    EXPECT_FALSE(store->spriteCursor);
    EXPECT_TRUE(store->planetCheat);
    EXPECT_TRUE(store->foodCheat);
    EXPECT_EQ(store->trackedSubbedCharacters.at(3), 9u);
    EXPECT_TRUE(setAsideFiles().empty()) << "a readable file with one bad value is not set aside";
}

// Out-of-range values are clamped. For example, music above the top becomes 100, a negative
// effects volume becomes 0, and WordsPerSecond 300 becomes 10 rather than its low byte 44. An
// unknown TextMode 7 is kept and written back unchanged. None of this counts as a load failure.
TEST_F(SettingsStoreFiles, OutOfRangeValuesAreBroughtIntoRange)
{
    placeFile(settingsFixture("out-of-range.json"));
    LogCapture log;
    auto store = makeStore();

    EXPECT_EQ(volumes->music, 100u);
    EXPECT_EQ(volumes->effects, 0u) << "a negative volume is silence, not a wrapped huge gain";
    EXPECT_EQ(store->wordsPerSecond, 10) << "300 is the slider's top, not its low byte 44";
    EXPECT_EQ(store->textMode, 7) << "an unknown mode is kept (and shown as green)";
    EXPECT_EQ(log.count("Failed to load options!"), 0);

    ASSERT_TRUE(store->saveSettings());
    EXPECT_EQ(writtenFile()["Options"]["TextMode"].asUInt(), 7u);
    EXPECT_EQ(writtenFile()["Options"]["FXVol"].asUInt(), 0u);
}

// One key at a time: the value in the file and what the store holds after reading it.
struct KeyCase {
    const char* name;
    const char* options; // the members of "Options"
    std::function<void(const SettingsStore&, const FakeVolumes&)> check;
    // This is the number of "Failed to load options!" lines expected, one per rejected value.
    int failuresLogged;
    const char* trackedCharacters = nullptr; // the value of "trackedSubbedCharacters", if any
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture is reused for its folder and makeStore, with one KeyCase per instantiation.
class SettingsKeyValues : public SettingsStoreFiles, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SettingsKeyValues, ReadAsExpected)
{
    // The root object is assembled around the case's members. For example, "TextMode" : -1 becomes
    // { "Options" : { "TextMode" : -1 } } with the closing brace added below. Tracked characters,
    // when given, go beside Options at the root.
    std::string document = std::string("{ \"Options\" : { ") + GetParam().options + " }";
    if (GetParam().trackedCharacters != nullptr) {
        document += std::string(", \"trackedSubbedCharacters\" : ") + GetParam().trackedCharacters;
    }
    placeFile(document + " }");
    LogCapture log;
    auto store = makeStore();
    GetParam().check(*store, *volumes);
    EXPECT_EQ(log.count("Failed to load options!"), GetParam().failuresLogged);
}

// Out-of-range numbers are clamped silently: TextMode -1 gives 0, and WordsPerSecond 0 or -4 gives
// 3. A value of the wrong JSON type, including a fraction, a bool or null, logs once and keeps the
// default. Tracked characters that are not an array log once and yield none.
INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsKeyValues,
    ::testing::Values(
        KeyCase{"NegativeTextModeIsGreen", "\"TextMode\" : -1",
                [](const SettingsStore& s, const FakeVolumes&) { EXPECT_EQ(s.textMode, 0); }, 0},
        KeyCase{"TextModeAsTextKeepsDefault", "\"TextMode\" : \"amber\"",
                [](const SettingsStore& s, const FakeVolumes&) { EXPECT_EQ(s.textMode, 0); }, 1},
        KeyCase{"WordsPerSecondBelowRange", "\"WordsPerSecond\" : 0",
                [](const SettingsStore& s, const FakeVolumes&) { EXPECT_EQ(s.wordsPerSecond, 3); }, 0},
        KeyCase{"WordsPerSecondNegative", "\"WordsPerSecond\" : -4",
                [](const SettingsStore& s, const FakeVolumes&) { EXPECT_EQ(s.wordsPerSecond, 3); }, 0},
        KeyCase{"WordsPerSecondInRange", "\"WordsPerSecond\" : 7",
                [](const SettingsStore& s, const FakeVolumes&) { EXPECT_EQ(s.wordsPerSecond, 7); }, 0},
        KeyCase{"MusicVolumeAsBoolKeepsDefault", "\"MusicVol\" : true",
                [](const SettingsStore&, const FakeVolumes& v) { EXPECT_EQ(v.music, 10u); }, 1},
        KeyCase{"MusicVolumeFractionKeepsDefault", "\"MusicVol\" : 40.5",
                [](const SettingsStore&, const FakeVolumes& v) { EXPECT_EQ(v.music, 10u); }, 1},
        KeyCase{"EffectsVolumeNull", "\"FXVol\" : null",
                [](const SettingsStore&, const FakeVolumes& v) { EXPECT_EQ(v.effects, 25u); }, 1},
        KeyCase{"MissingMissionPrintStaysOn", "\"Fullscreen\" : false",
                [](const SettingsStore& s, const FakeVolumes&) { EXPECT_TRUE(s.missionPrint); }, 0},
        KeyCase{"FullscreenAsNumber", "\"Fullscreen\" : 1, \"ResolutionX\" : 1280, \"ResolutionY\" : 720",
                [](const SettingsStore& s, const FakeVolumes&) { EXPECT_FALSE(s.fullscreen); }, 1},
        KeyCase{"FontNameAsNumber", "\"FontName\" : 5",
                [](const SettingsStore& s, const FakeVolumes&) { EXPECT_EQ(s.fontName, "monofur"); }, 1},
        KeyCase{"NegativeWidth", "\"ResolutionX\" : -1280, \"ResolutionY\" : 720",
                [](const SettingsStore& s, const FakeVolumes&) {
                    // A negative width is rejected with one log line, and the result is a
                    // 1280-wide window.
                    EXPECT_EQ(s.resolutionX, 1280u);
                    EXPECT_FALSE(s.fullscreen);
                },
                1},
        KeyCase{"TrackedCharactersNotAList", "\"Fullscreen\" : false",
                [](const SettingsStore& s, const FakeVolumes&) { EXPECT_TRUE(s.trackedSubbedCharacters.empty()); },
                1, "{ \"charID\" : 1, \"updatedLast\" : 2 }"},
        KeyCase{"BadTrackedElementSkippedAlone", "\"Fullscreen\" : false",
                [](const SettingsStore& s, const FakeVolumes&) {
                    // ASSERT stops the case before at() could throw if key 8 were missing. The two
                    // bad elements each log once, while the good one is still read.
                    ASSERT_EQ(s.trackedSubbedCharacters.size(), 1u);
                    EXPECT_EQ(s.trackedSubbedCharacters.at(8), 9u);
                },
                2,
                "[ { \"charID\" : -1, \"updatedLast\" : 2 }, \"eight\", { \"charID\" : 8, \"updatedLast\" : 9 } ]"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Three saves in a row must leave only options.json in the folder. A save into a folder that does
// not exist returns false and logs "Unable to write".
TEST_F(SettingsStoreFiles, SavingLeavesNoTemporaryFileAndFailsLoudly)
{
    auto store = makeStore();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(store->saveSettings());
    }
    EXPECT_EQ(filesInFolder(), std::vector<fs::path>{"options.json"});

    // Constructing a store for a path in a missing folder must succeed; only the save is expected
    // to fail.
    auto elsewhere = std::make_unique<SettingsStore>(FakeVideoModes::fullHd(), std::make_unique<FakeVolumes>(),
                                                     (folder.path() / "no-such-folder" / "options.json").string());
    LogCapture log;
    EXPECT_FALSE(elsewhere->saveSettings());
    EXPECT_TRUE(log.contains("Unable to write"));
}

TEST_F(SettingsStoreFiles, ChoosingTheSameResolutionChangesNothingButSavesAgain)
{
    placeFile(settingsFixture("full.json"));
    auto store = makeStore();
    ASSERT_EQ(store->resolutions[store->resolutionIndex], "1280 x 720");
    // The file is deleted first, so its reappearance proves chooseResolution saved.
    fs::remove(settingsPath());

    store->chooseResolution(store->resolutionIndex);
    EXPECT_FALSE(store->resolutionChanged);
    EXPECT_TRUE(fs::exists(settingsPath()));

    fs::remove(settingsPath());
    const int fullHd = 0;
    ASSERT_EQ(store->resolutions[fullHd], "1920 x 1080");
    // Index 0 is a different size, so the change flag, index, dimensions and file all move to 1920
    // x 1080.
    store->chooseResolution(fullHd);
    EXPECT_TRUE(store->resolutionChanged);
    EXPECT_EQ(store->resolutionIndex, fullHd);
    EXPECT_EQ(store->resolutionX, 1920u);
    EXPECT_EQ(store->resolutionY, 1080u);
    EXPECT_EQ(writtenFile()["Options"]["ResolutionX"].asUInt(), 1920u);
}

TEST_F(SettingsStoreFiles, AnUnreadableResolutionEntryFallsBackToTheDefaultWindow)
{
    auto store = makeStore();
    store->resolutions.push_back("wide");
    LogCapture log;
    // "wide" cannot be parsed, so choosing it logs once and falls back to a 1280 x 720 window. The
    // change is still flagged.
    store->chooseResolution(static_cast<int>(store->resolutions.size()) - 1);
    EXPECT_EQ(log.count("Error: Couldn't apply resolution. Falling back to 1280x720"), 1);
    EXPECT_EQ(store->resolutionX, 1280u);
    EXPECT_EQ(store->resolutionY, 720u);
    EXPECT_FALSE(store->fullscreen);
    EXPECT_TRUE(store->resolutionChanged);
}

TEST_F(SettingsStoreFiles, TextModeChoiceMarksColoursOnlyWhenTheModeChanges)
{
    auto store = makeStore();
    // The flag is cleared first, so only chooseTextMode can set it during this test.
    store->textColorsChanged = false;

    store->chooseTextMode(0);
    EXPECT_FALSE(store->textColorsChanged) << "the same mode again";
    EXPECT_TRUE(fs::exists(settingsPath())) << "but the file is written";

    store->chooseTextMode(1);
    EXPECT_TRUE(store->textColorsChanged) << "Amber while Green";
    EXPECT_EQ(writtenFile()["Options"]["TextMode"].asUInt(), 1u);

    store->chooseTextMode(2);
    // The flag is cleared after the switch to mode 2, so choosing 2 again shows that a repeat
    // leaves it false.
    store->textColorsChanged = false;
    store->chooseTextMode(2);
    EXPECT_FALSE(store->textColorsChanged) << "Inverted while Inverted";
}

} // namespace
