// The settings file as a hostile or damaged thing: whatever lies at "options.json", the game
// starts with its defaults, logs one line that names the file, and keeps a file that may hold
// the player's settings by moving it aside (a FIFO, device, folder or looping link is left
// where it is and never opened).
#include "support/HostileFiles.h"
#include "support/KilledWriter.h"
#include "support/SettingsFakes.h"

#include "platform/AtomicFile.h"
#include "platform/JsonFileReader.h"
#include "settings/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<SettingsStore> startWith(const fs::path& path, FakeVolumes*& volumes)
{
    auto fakeVolumes = std::make_unique<FakeVolumes>();
    volumes = fakeVolumes.get();
    return std::make_unique<SettingsStore>(FakeVideoModes::fullHd(), std::move(fakeVolumes), path.string());
}

std::vector<std::string> fileNamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::function<void(const fs::path&)> contentOf(std::string text)
{
    return [text](const fs::path& path) {
        std::ofstream(path, std::ios::binary) << text;
    };
}

enum class Fate { MovedAside, LeftInPlace };

struct HostileSettingsCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    Fate fate;
    const char* reason; // part of the log line
};

TEST(SettingsHostileFile, StartsWithDefaultsAndOneLineWhateverLiesThere)
{
    const std::string options = "{\"Options\": {\"MusicVol\": 40, \"FontName\": ";
    const HostileSettingsCase cases[] = {
        {"nesting 999", contentOf(HostileFiles::nestedArrays(999, true)), Fate::MovedAside,
         "could not parse options! "},
        {"nesting 1001", contentOf(HostileFiles::nestedArrays(1001, false)), Fate::MovedAside, "levels deep"},
        {"nesting 100000", contentOf(HostileFiles::nestedArrays(100000, false)), Fate::MovedAside, "levels deep"},
        {"FIFO", HostileFiles::makeFifo, Fate::LeftInPlace, "is a FIFO, not a regular file; using the defaults"},
        {"folder", HostileFiles::makeFolder, Fate::LeftInPlace, "is a folder, not a regular file"},
        {"device", HostileFiles::makeDeviceLink, Fate::LeftInPlace, "is a device, not a regular file"},
        {"symlink loop", HostileFiles::makeSymlinkLoop, Fate::LeftInPlace, "is a symbolic link that loops"},
        {"50 MB string", contentOf(options + "\"" + std::string(50 * 1024 * 1024, 'm') + "\"}}"), Fate::MovedAside,
         "more than the limit of 4194304 for a settings file"},
        {"1e309", contentOf("{\"Options\": {\"MusicVol\": 1e309}}"), Fate::MovedAside, "is not valid JSON"},
        {"invalid UTF-8", contentOf(options + "\"mono\xC3\x28\"}}"), Fate::MovedAside, "is not valid UTF-8 text"},
        {"not an object", contentOf("[1, 2]"), Fate::MovedAside, "Failed to load options! "},
        {"empty", contentOf(""), Fate::MovedAside, "could not parse options! "},
    };
    for (const HostileSettingsCase& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        TempFolder folder;
        const fs::path path = folder.path() / "options.json";
        hostile.make(path);
        const std::vector<std::string> before = fileNamesIn(folder.path());
        LogCapture log;

        // On a thread of its own, so that a start that blocks fails the test instead of hanging it.
        FakeVolumes* volumes = nullptr;
        auto starting = std::async(std::launch::async, [&] { return startWith(path, volumes); });
        ASSERT_EQ(starting.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        const std::unique_ptr<SettingsStore> store = starting.get();

        EXPECT_EQ(volumes->musicSets, 0) << "nothing is taken from the file";
        EXPECT_EQ(store->fontName, "monofur");
        EXPECT_TRUE(store->fullscreen) << "the resolution falls back as for a missing file";

        const std::vector<std::string> lines = log.lines();
        ASSERT_EQ(lines.size(), 1u) << "one line for the file: " << ::testing::PrintToString(lines);
        EXPECT_NE(lines[0].find(path.string() + ": "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(hostile.reason), std::string::npos) << lines[0];

        if (hostile.fate == Fate::MovedAside) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
            const std::vector<std::string> after = fileNamesIn(folder.path());
            ASSERT_EQ(after.size(), 1u);
            EXPECT_EQ(after[0].rfind("options.json.bad-", 0), 0u);
            EXPECT_NE(lines[0].find("; moved aside to " + (folder.path() / after[0]).string()), std::string::npos)
                << lines[0];
        } else {
            EXPECT_EQ(fileNamesIn(folder.path()), before) << "left where it is";
        }
    }
}

TEST(SettingsHostileFile, AByteOrderMarkIsNoReasonToLoseTheSettings)
{
    TempFolder folder;
    const fs::path path = folder.write("options.json", "\xEF\xBB\xBF{\"Options\": {\"MusicVol\": 40, \"FontName\": \"Zo\xC3\xAB\"}}");
    LogCapture log;
    FakeVolumes* volumes = nullptr;
    const auto store = startWith(path, volumes);
    EXPECT_EQ(volumes->music, 40u);
    EXPECT_EQ(store->fontName, "Zo\xC3\xAB");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(fileNamesIn(folder.path()), std::vector<std::string>{"options.json"});
}

// Writes the settings (made large, so that a write takes a while) over and over until killed;
// says on `ready` when the writing begins.
[[noreturn]] void keepWritingSettings(const fs::path& path, int ready)
{
    FakeVolumes* volumes = nullptr;
    const auto store = startWith(path, volumes);
    for (unsigned id = 0; id < 500; ++id) {
        store->trackedSubbedCharacters[id] = id * 7;
    }
    const char signal = 'w';
    if (write(ready, &signal, 1) != 1) {
        _exit(1);
    }
    for (unsigned round = 0;; ++round) {
        store->wordsPerSecond = static_cast<std::uint8_t>(3 + round % 8);
        store->saveSettings();
    }
}


TEST(SettingsCrash, AWriterKilledAtAnyMomentLeavesAWholeFileAndNoTemporaryFile)
{
    TempFolder folder;
    const fs::path path = folder.path() / "options.json";
    {
        FakeVolumes* volumes = nullptr;
        ASSERT_TRUE(startWith(path, volumes)->saveSettings());
    }
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 30'000);
    int leftovers = 0;
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE(run);
        // Every other kill aims at the middle of a write: as soon as a temporary file shows.
        const std::function<bool()> midWrite = [&] { return fileNamesIn(folder.path()).size() >= 2; };
        const KilledWriter writer =
            killWhileWriting([&](int ready) { keepWritingSettings(path, ready); },
                             static_cast<useconds_t>(killAfterMicroseconds(random)), run % 2 == 1 ? midWrite : nullptr);
        ASSERT_TRUE(writer.started);
        ASSERT_TRUE(writer.killed);

        const std::vector<std::string> names = fileNamesIn(folder.path());
        leftovers += names.size() > 1 ? 1 : 0;

        const Qor::JsonReadResult file = Qor::readJsonFile(path.string(), Qor::FileKind::Settings);
        ASSERT_TRUE(file.ok) << file.error;
        for (const std::string& key : kAllSettingsKeys) {
            ASSERT_TRUE(file.value["Options"].isMember(key)) << key;
        }

        // The next start reads the file and clears what the killed writer left.
        FakeVolumes* volumes = nullptr;
        LogCapture log;
        startWith(path, volumes);
        EXPECT_TRUE(log.lines().empty());
        ASSERT_EQ(fileNamesIn(folder.path()), std::vector<std::string>{"options.json"});
    }
    // Kills landed mid-write (the temporary file was there): the test did what it says.
    EXPECT_GT(leftovers, 10);
    std::printf("killed mid-write %d times of 100\n", leftovers);
}

} // namespace
