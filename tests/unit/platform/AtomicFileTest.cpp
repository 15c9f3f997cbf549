#include "platform/AtomicFile.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/UnprivilegedRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
        // The limit held for the run log too: a line it could not write waits for the next one.
        // Writing one now lets it out in this test rather than into the log a later test reads.
        getStarlog() << "The test's file size limit is lifted" << std::endl;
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
    const LogCapture log;
    {
        FileSizeLimit limit(64 * 1024);
        written = Qor::writeFileAtomically(path.string(), big);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readWholeFile(path), "old profile");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"playerSave.json"});
    EXPECT_EQ(log.count("Unable to write " + path.string() + ": writing failed: File too large"), 1)
        << "the failure is told with its reason, whatever size the run log had reached";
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
    runAsUnprivilegedUser([] {
        TempFolder folder;
        const fs::path path = folder.write("saved/sessionSave.json", "old game");
        chmod((folder.path() / "saved").c_str(), 0555);
        const bool written = Qor::writeFileAtomically(path.string(), "new game");
        chmod((folder.path() / "saved").c_str(), 0755);
        EXPECT_FALSE(written);
        EXPECT_EQ(readWholeFile(path), "old game");
        EXPECT_EQ(namesIn(folder.path() / "saved"), std::set<std::string>{"sessionSave.json"});
    });
}

TEST(WriteFileAtomically, BytesOverTheReadingLimitOfTheirKindAreRefusedAndTheOldFileKept)
{
    TempFolder folder;
    const struct {
        Qor::FileKind kind;
        const char* name;
    } cases[] = {
        {Qor::FileKind::Settings, "options.json"},
        {Qor::FileKind::NameList, "names.json"},
        {Qor::FileKind::Profile, "playerSave.json"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.write(c.name, "old").string();
        const std::size_t limit = Qor::maxFileSize(c.kind);
        EXPECT_FALSE(Qor::writeFileAtomically(path, std::string(limit + 1, 'x'), c.kind)) << c.name;
        EXPECT_EQ(readWholeFile(path), "old") << c.name;

        ASSERT_TRUE(Qor::writeFileAtomically(path, std::string(limit, 'y'), c.kind)) << c.name << " at the limit";
        const Qor::TextReadResult read = Qor::readTextFile(path, c.kind);
        EXPECT_TRUE(read.ok) << c.name << ": what is written at the limit is read back: " << read.error;
    }
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"names.json", "options.json", "playerSave.json"}));
}

// The folder of a descriptor, as the system names it.
std::string folderOf(int fd)
{
    char target[PATH_MAX] = {};
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

// Replaces the folder flush for one test.
class FolderSyncStandIn {
public:
    explicit FolderSyncStandIn(Qor::FolderSync sync) { Qor::setFolderSync(std::move(sync)); }
    ~FolderSyncStandIn() { Qor::setFolderSync({}); }
};

TEST(WriteFileAtomically, FlushesTheFolderAfterTheRenameAndOnlyWarnsWhenThatFails)
{
    TempFolder folder;
    const fs::path path = folder.write("saved/sessionSave.json", "old game");
    struct Flush {
        std::string folder;
        std::string targetThen;
    };
    std::vector<Flush> flushes;
    int answer = 0;
    FolderSyncStandIn standIn([&](int fd) {
        flushes.push_back({folderOf(fd), readWholeFile(path)});
        errno = EIO;
        return answer;
    });

    ASSERT_TRUE(Qor::writeFileAtomically(path.string(), "new game"));
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_EQ(fs::path(flushes[0].folder), fs::canonical(folder.path() / "saved"));
    EXPECT_EQ(flushes[0].targetThen, "new game") << "the folder is flushed after the rename";

    answer = -1;
    LogCapture log;
    EXPECT_TRUE(Qor::writeFileAtomically(path.string(), "newer game")) << "the new file is in place all the same";
    EXPECT_EQ(readWholeFile(path), "newer game");
    EXPECT_TRUE(log.contains("Warning: could not flush the folder "));
    EXPECT_EQ(flushes.size(), 2u);
}

// A process id that belonged to a process now gone.
pid_t deadProcessId()
{
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

// A child of this test program that lives until the pipe's write end closes (a copy of the same
// program, as another game writing would be), or that has ended and was not reaped (a zombie).
class ChildProcess {
public:
    enum class Kind { Running, Zombie };

    explicit ChildProcess(Kind kind)
    {
        int channel[2];
        if (pipe(channel) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        pid = fork();
        if (pid == 0) {
            close(channel[1]);
            char byte;
            if (kind == Kind::Running) {
                while (read(channel[0], &byte, 1) < 0 && errno == EINTR) {
                }
            }
            _exit(0);
        }
        close(channel[0]);
        release = channel[1];
        if (kind == Kind::Zombie) {
            // Dead once its state reads "Z"; not reaped until this object goes.
            siginfo_t info{};
            waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
        }
    }
    ~ChildProcess()
    {
        close(release);
        waitpid(pid, nullptr, 0);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    std::string id() const { return std::to_string(pid); }

private:
    pid_t pid = -1;
    int release = -1;
};

// The writer removes what killed writes of the same file left, and nothing else: only names of
// its own exact pattern for that target, and only when no copy of the game is writing them.
TEST(WriteFileAtomically, RemovesTheStaleTemporaryFilesOfThatFileOnly)
{
    TempFolder folder;
    const ChildProcess running(ChildProcess::Kind::Running);
    const ChildProcess zombie(ChildProcess::Kind::Zombie);
    const std::string dead = std::to_string(deadProcessId());
    const std::string self = std::to_string(getpid());
    const std::string otherProgram = std::to_string(getppid()); // ctest or a shell, not this program
    const std::set<std::string> kept = {
        "options.json.tmp-" + running.id() + "-3", // another copy writing right now
        "playerSave.json.tmp-" + dead + "-1",      // another file's
        "playerSave.json.tmp-" + self + "-2",
        "options.json.tmp-" + dead,                // not of the writer's naming
        "options.json.tmp-x" + dead + "-1",
        "options.json.tmp-" + dead + "-1.keep",
        "xoptions.json.tmp-" + dead + "-1",
        "options.json.bad-1700000000",
        "notes.txt",
    };
    for (const std::string& name : kept) {
        folder.write(name, "kept");
    }
    const std::set<std::string> stale = {
        "options.json.tmp-" + dead + "-0",         // a killed writer
        "options.json.tmp-" + dead + "-17",
        "options.json.tmp-" + zombie.id() + "-2",  // a writer killed and not yet reaped
        "options.json.tmp-" + otherProgram + "-5", // its number now belongs to another program
        "options.json.tmp-" + self + "-900",       // an earlier process that had this number
    };
    for (const std::string& name : stale) {
        folder.write(name, "{\"Options\": {\"Mu");
    }
    const fs::path old = folder.write("options.json.tmp-" + running.id() + "-4", "older than any write takes");
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(2));

    ASSERT_TRUE(Qor::writeFileAtomically((folder.path() / "options.json").string(), "{}"));
    std::set<std::string> expected = kept;
    expected.insert("options.json");
    EXPECT_EQ(namesIn(folder.path()), expected);
    EXPECT_EQ(readWholeFile(folder.path() / "options.json"), "{}");

    // The same clean-up on its own, as a reader calls it at start-up.
    folder.write("options.json.tmp-" + dead + "-5", "{");
    Qor::removeStaleTemporaryFiles((folder.path() / "options.json").string());
    EXPECT_EQ(namesIn(folder.path()), expected);
}

// Two threads of one process writing the same file at once each clean up before they write: the
// other one's temporary file, of this process's own number, is in use and must stay.
TEST(WriteFileAtomically, ConcurrentWritesOfOneFileNeverTakeEachOthersTemporaryFile)
{
    TempFolder folder;
    const std::string path = (folder.path() / "sessionSave.json").string();
    std::atomic<int> failed{0};
    const auto writer = [&](const std::string& text) {
        for (int i = 0; i < 300; ++i) {
            failed += Qor::writeFileAtomically(path, text) ? 0 : 1;
        }
    };
    std::thread first(writer, std::string(4096, 'a'));
    std::thread second(writer, std::string(4096, 'b'));
    first.join();
    second.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"sessionSave.json"});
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
