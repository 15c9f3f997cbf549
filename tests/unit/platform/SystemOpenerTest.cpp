/*
 * Tests systemOpen, which hands a target to the xdg-open found on PATH, returns without waiting
 * for it and reaps it once it ends. setOpenerSpawner replaces starting the program with a function
 * that gets the whole argument list and returns 0 for a started program or an errno value. nullptr
 * puts the real start back, so each test that injects one resets it before later tests run. A
 * failure to start and a nonzero exit status each log one line per call.
 */
#include "platform/SystemOpener.h"

#include "platform/Clock.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(SystemOpener, HandsTheTargetOverAsOneArgumentWithoutQuoting)
{
    std::vector<std::vector<std::string>> calls;
    Qor::setOpenerSpawner([&](const std::vector<std::string>& arguments) {
        calls.push_back(arguments);
        return 0;
    });
    // Quotes, $(...), backticks and a semicolon carry no meaning here: the target must arrive as
    // one argument, exactly as given.
    const std::string awkward = "/home/u/My \"Saves\"/$(rm -rf ~)`x`; echo";
    Qor::systemOpen(awkward);
    Qor::systemOpen("file:///games/about/index.html");
    Qor::setOpenerSpawner(nullptr);

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", awkward}));
    EXPECT_EQ(calls[1], (std::vector<std::string>{"xdg-open", "file:///games/about/index.html"}));
}

namespace {

// Child processes of this process that have ended but were not reaped.
int zombieChildren()
{
    int zombies = 0;
    // Each /proc entry's stat begins with pid, name, state and parent pid; entries with no stat
    // fail the read and are skipped, and if /proc cannot be opened the count is 0.
    DIR* proc = opendir("/proc");
    while (const dirent* entry = proc ? readdir(proc) : nullptr) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string pid, name, state, parent;
        if (stat >> pid >> name >> state >> parent && state == "Z" && parent == std::to_string(getpid())) {
            ++zombies;
        }
    }
    if (proc) {
        closedir(proc);
    }
    return zombies;
}

bool waitFor(const std::function<bool()>& condition)
{
    // Polls every 10 ms for about five seconds, then checks one last time.
    for (int i = 0; i < 500; ++i) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

} // namespace

TEST(SystemOpener, RunsTheRealOpenerFromPathReapsItAndDoesNotWait)
{
    // A fake xdg-open first on PATH records its arguments, then lingers a little.
    TempFolder bin;
    const fs::path record = bin.path() / "opened.txt";
    // The script joins its arguments with | into a .part file and renames it, so the record is
    // never seen half written; it then sleeps a second and marks its end with .done.
    const fs::path opener = bin.write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + record.string() +
                                                      ".part\"\nmv \"" + record.string() + ".part\" \"" +
                                                      record.string() + "\"\nsleep 1\ntouch \"" + record.string() + ".done\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    // The fake's folder goes before the inherited PATH so it is found before any real xdg-open.
    const std::string path = bin.path().string() + ":" + (getenv("PATH") ? getenv("PATH") : "");
    ScopedEnv env("PATH", path.c_str());

    SteadyTimeSource clock;
    const auto before = clock.nowMicroseconds();
    Qor::systemOpen("/tmp/a folder/with \"quotes\"");
    const auto callTime = clock.nowMicroseconds() - before;
    // 900 ms is under the fake's one-second sleep, so a call that waited for the opener would
    // fail.
    EXPECT_LT(callTime, 900000) << "the call must not wait for the opener";

    ASSERT_TRUE(waitFor([&] { return fs::exists(record); })) << "the opener never ran";
    EXPECT_EQ(readWholeFile(record), "/tmp/a folder/with \"quotes\"|");
    ASSERT_TRUE(waitFor([&] { return fs::exists(record.string() + ".done"); })) << "the opener never finished";
    // Once .done exists the opener is about to exit; no zombie left means its exit status was
    // collected without the caller waiting.
    EXPECT_TRUE(waitFor([] { return zombieChildren() == 0; })) << "the opener was not reaped";
}

TEST(SystemOpener, AnOpenerThatCannotStartIsLoggedInOneLine)
{
    const std::string target = "/home/u/Library/logs/";
    const std::string line = "Could not start xdg-open to show " + target + ": No such file or directory";
    {
        // An injected opener that fails the way a missing program does.
        LogCapture log;
        // ENOENT is what starting a missing program reports, and its text ends the logged line.
        Qor::setOpenerSpawner([](const std::vector<std::string>&) { return ENOENT; });
        Qor::systemOpen(target);
        Qor::setOpenerSpawner(nullptr);
        EXPECT_EQ(log.count(line), 1);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    {
        // The real start, on a PATH where no opener is installed.
        TempFolder emptyBin;
        // An empty folder as the whole PATH: the real start fails the same way and must log the
        // same line.
        ScopedEnv env("PATH", emptyBin.path().c_str());
        LogCapture log;
        Qor::systemOpen(target);
        EXPECT_EQ(log.count(line), 1);
    }
    {
        // A started opener is not reported.
        LogCapture log;
        Qor::setOpenerSpawner([](const std::vector<std::string>&) { return 0; });
        Qor::systemOpen(target);
        Qor::setOpenerSpawner(nullptr);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(SystemOpener, AnOpenerThatRunsButFailsIsLoggedWithItsExitStatusOncePerCall)
{
    // A fake xdg-open that finds nothing to show the target with, as the real one answers 3.
    TempFolder bin;
    const fs::path opener = bin.write("xdg-open", "#!/bin/sh\nexit 3\n");
    fs::permissions(opener, fs::perms::owner_all);
    ScopedEnv env("PATH", bin.path().c_str());
    // The exit status arrives after systemOpen has returned, so the log is polled; each call adds
    // its own line.
    const std::string line = "xdg-open could not show file:///games/about/index.html: exit status 3";

    LogCapture log;
    Qor::systemOpen("file:///games/about/index.html");
    ASSERT_TRUE(waitFor([&] { return log.count(line) == 1; })) << "the failed opener was not logged";
    Qor::systemOpen("file:///games/about/index.html");
    ASSERT_TRUE(waitFor([&] { return log.count(line) == 2; })) << "the second press was not logged";
    EXPECT_TRUE(waitFor([] { return zombieChildren() == 0; }));
    EXPECT_EQ(log.lines().size(), 2u);
}
