/*
 * Tests readTextFile, which returns the whole content of a regular file, or of a link to one, as a
 * TextReadResult whose status says why it failed otherwise. A missing path, a FIFO, a folder, a
 * device and a looping link each get a status and message of their own and are not damaged. A file
 * above its FileKind's byte limit or one that cannot be opened for reading is damaged. The limit
 * is inclusive, and every kind has one of at least 1 MiB and a description of its own.
 */
#include "platform/SafeFileReader.h"

#include "support/HostileFiles.h"
#include "support/TempFolder.h"
#include "support/UnprivilegedRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;
using Qor::FileKind;
using Qor::FileReadStatus;

namespace {

struct HostileCase {
    const char* name;
    // Builds the hostile entry at the given path; the missing case leaves nothing there.
    std::function<void(const fs::path&)> make;
    FileReadStatus status;
    const char* error;
};

TEST(ReadTextFile, RefusesWhatIsNoRegularFileWithoutBlocking)
{
    // The Script limit is 16777216 bytes, so a sparse file one byte larger is refused without
    // filling the disk, and the message names both sizes and the kind.
    const HostileCase cases[] = {
        {"missing", [](const fs::path&) {}, FileReadStatus::Missing, "does not exist"},
        {"FIFO", HostileFiles::makeFifo, FileReadStatus::NotRegularFile, "is a FIFO, not a regular file"},
        {"folder", HostileFiles::makeFolder, FileReadStatus::NotRegularFile, "is a folder, not a regular file"},
        {"device", HostileFiles::makeDeviceLink, FileReadStatus::NotRegularFile, "is a device, not a regular file"},
        {"symlink loop", HostileFiles::makeSymlinkLoop, FileReadStatus::NotRegularFile,
         "is a symbolic link that loops"},
        {"too large", [](const fs::path& path) { HostileFiles::makeSparseFile(path, Qor::maxFileSize(FileKind::Script) + 1); },
         FileReadStatus::TooLarge, "is 16777217 bytes, more than the limit of 16777216 for a script"},
    };
    for (const HostileCase& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        TempFolder folder;
        const fs::path path = folder.path() / "mission.lua";
        hostile.make(path);
        // On its own thread, so that a read that blocks fails the test instead of hanging it.
        auto reading = std::async(std::launch::async, [&] { return Qor::readTextFile(path.string(), FileKind::Script); });
        // A read that blocked on the FIFO or the device would leave the future unready after five
        // seconds and fail here.
        ASSERT_EQ(reading.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        const Qor::TextReadResult result = reading.get();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.status, hostile.status);
        EXPECT_EQ(result.error, hostile.error);
        EXPECT_TRUE(result.text.empty());
        // Of these refusals only the oversized file counts as damaged.
        EXPECT_EQ(result.damaged(), hostile.status == FileReadStatus::TooLarge);
    }
}

TEST(ReadTextFile, ReadsRegularFilesAndLinksToThemWholeAndExactly)
{
    TempFolder folder;
    // The length 17 keeps the NUL byte; CRLF, NUL and 0xff must come back unchanged, so the reader
    // neither translates line ends nor stops at a zero byte.
    const std::string bytes("line 1\r\n\0binary\xff\n", 17);
    const fs::path path = folder.write("palette.json", bytes);
    fs::create_symlink(path, folder.path() / "link.json");
    const fs::path empty = folder.write("empty.json", "");

    // The link is followed to its target, unlike the looping link refused above.
    for (const fs::path& target : {path, folder.path() / "link.json"}) {
        const Qor::TextReadResult result = Qor::readTextFile(target.string(), FileKind::Palette);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.status, FileReadStatus::Read);
        EXPECT_EQ(result.text, bytes);
        EXPECT_TRUE(result.error.empty());
        EXPECT_FALSE(result.damaged());
    }
    const Qor::TextReadResult nothing = Qor::readTextFile(empty.string(), FileKind::Palette);
    EXPECT_TRUE(nothing.ok);
    EXPECT_EQ(nothing.text, "");
}

TEST(ReadTextFile, AFileExactlyAtTheLimitIsRead)
{
    TempFolder folder;
    const fs::path path = folder.path() / "options.json";
    // A sparse file of exactly the Settings limit must still be read, since the limit is
    // inclusive.
    HostileFiles::makeSparseFile(path, Qor::maxFileSize(FileKind::Settings));
    const Qor::TextReadResult result = Qor::readTextFile(path.string(), FileKind::Settings);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.text.size(), Qor::maxFileSize(FileKind::Settings));
}

TEST(ReadTextFile, AnUnreadableFileIsDamaged)
{
    runAsUnprivilegedUser([] {
        TempFolder folder;
        const fs::path path = folder.write("playerSave.json", "{}");
        // Mode 0 clears every permission bit, so opening for reading fails with EACCES, whose
        // system message becomes the error.
        chmod(path.c_str(), 0);
        const Qor::TextReadResult result = Qor::readTextFile(path.string(), FileKind::Profile);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.status, FileReadStatus::Unreadable);
        EXPECT_EQ(result.error, "Permission denied");
        EXPECT_TRUE(result.damaged());
    });
}

TEST(ReadTextFile, EveryKindHasALimitAboveItsLargestLegitimateFile)
{
    constexpr std::uint64_t MB = 1024 * 1024;
    // A running game embeds every crew picture and both pictures of every memento.
    EXPECT_GE(Qor::maxFileSize(FileKind::RunningGame), 256 * MB);
    EXPECT_GE(Qor::maxFileSize(FileKind::Picture), 64 * MB);
    const FileKind kinds[] = {FileKind::Settings,    FileKind::Character, FileKind::Memento, FileKind::Mission,
                              FileKind::Profile,     FileKind::RunningGame, FileKind::Fog,   FileKind::NameList,
                              FileKind::ShipSystems, FileKind::Palette,   FileKind::Picture, FileKind::Script,
                              FileKind::Sound};
    for (const FileKind kind : kinds) {
        SCOPED_TRACE(Qor::describeKind(kind));
        // At least 1 MiB for every kind, and a kind-specific description instead of the generic
        // file.
        EXPECT_GE(Qor::maxFileSize(kind), 1 * MB);
        EXPECT_STRNE(Qor::describeKind(kind), "file");
    }
}

} // namespace
