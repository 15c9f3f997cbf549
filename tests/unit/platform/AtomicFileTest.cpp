#include "platform/AtomicFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Limits the size any file of this process may reach, so that a write fails part-way the way
// it does on a full disk. The signal that would end the process is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

TEST(WriteFileAtomically, WritesANewFileAndReplacesAnOldOne)
{
    TempFolder folder;
    const std::string path = (folder.path() / "sessionSave.json").string();
    EXPECT_TRUE(Qor::writeFileAtomically(path, "{\"first\":1}\n"));
    EXPECT_EQ(readWholeFile(path), "{\"first\":1}\n");
    EXPECT_TRUE(Qor::writeFileAtomically(path, std::string("bytes\0with nul", 14)));
    EXPECT_EQ(readWholeFile(path), std::string("bytes\0with nul", 14));
    EXPECT_TRUE(Qor::writeFileAtomically(path, ""));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"sessionSave.json"});
}

TEST(WriteFileAtomically, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    TempFolder folder;
    const fs::path path = folder.write("playerSave.json", "old profile");
    const std::string big(256 * 1024, 'x');
    bool written = true;
    {
        FileSizeLimit limit(64 * 1024);
        written = Qor::writeFileAtomically(path.string(), big);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readWholeFile(path), "old profile");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"playerSave.json"});
}

TEST(WriteFileAtomically, ATargetThatIsAFolderIsLeftAlone)
{
    TempFolder folder;
    folder.write("options.json/keep.txt", "inside");
    EXPECT_FALSE(Qor::writeFileAtomically((folder.path() / "options.json").string(), "{}"));
    EXPECT_EQ(readWholeFile(folder.path() / "options.json" / "keep.txt"), "inside");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"options.json"});
}

TEST(WriteFileAtomically, AMissingFolderFails)
{
    TempFolder folder;
    EXPECT_FALSE(Qor::writeFileAtomically((folder.path() / "saved" / "fow.save").string(), "1,255\n"));
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(WriteFileAtomically, AReadOnlyFolderFails)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root";
    }
    TempFolder folder;
    const fs::path path = folder.write("saved/sessionSave.json", "old game");
    chmod((folder.path() / "saved").c_str(), 0555);
    const bool written = Qor::writeFileAtomically(path.string(), "new game");
    chmod((folder.path() / "saved").c_str(), 0755);
    EXPECT_FALSE(written);
    EXPECT_EQ(readWholeFile(path), "old game");
    EXPECT_EQ(namesIn(folder.path() / "saved"), std::set<std::string>{"sessionSave.json"});
}

TEST(MoveAside, RenamesWithTheTimeAndCountsUpWhenTaken)
{
    TempFolder folder;
    const std::string path = (folder.path() / "playerSave.json").string();
    const std::time_t when = 1700000000;

    folder.write("playerSave.json", "damaged 1");
    EXPECT_EQ(Qor::moveAside(path, when), path + ".bad-1700000000");
    folder.write("playerSave.json", "damaged 2");
    EXPECT_EQ(Qor::moveAside(path, when), path + ".bad-1700000000-1");
    folder.write("playerSave.json", "damaged 3");
    EXPECT_EQ(Qor::moveAside(path, when), path + ".bad-1700000000-2");

    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(readWholeFile(path + ".bad-1700000000"), "damaged 1");
    EXPECT_EQ(readWholeFile(path + ".bad-1700000000-1"), "damaged 2");
    EXPECT_EQ(readWholeFile(path + ".bad-1700000000-2"), "damaged 3");
}

TEST(MoveAside, UsesTheCurrentTimeByDefault)
{
    TempFolder folder;
    const std::string path = folder.write("options.json", "{").string();
    const std::time_t before = std::time(nullptr);
    const std::string moved = Qor::moveAside(path);
    const std::time_t after = std::time(nullptr);
    const std::string prefix = path + ".bad-";
    ASSERT_EQ(moved.rfind(prefix, 0), 0u) << moved;
    const long long seconds = std::stoll(moved.substr(prefix.size()));
    EXPECT_GE(seconds, static_cast<long long>(before));
    EXPECT_LE(seconds, static_cast<long long>(after));
    EXPECT_EQ(readWholeFile(moved), "{");
}

TEST(MoveAside, AMissingFileAnswersEmpty)
{
    TempFolder folder;
    EXPECT_EQ(Qor::moveAside((folder.path() / "nothing.json").string(), 1700000000), "");
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

} // namespace
