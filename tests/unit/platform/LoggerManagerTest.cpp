/*
 * Tests the run log kept by the process-wide LoggerManager: the file name built from the local
 * start time, fresh paths that claim their file at once and number later runs of the same second,
 * appending to what is already there, whole lines from many threads, a closed log that drops
 * lines, and a log folder that cannot be made. getInstance hands out one logger for the whole
 * process. Tests that must close it, or start with none, therefore run in death-test child
 * processes.
 */
#include "platform/LoggerManager.h"

#include "platform/Folders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

TEST(LoggerManager, FileNameIsStarlogWithTheLocalStartTime)
{
    // tm_mon counts from 0, so 2 is March and prints as 03; tm_isdst of -1 lets mktime decide
    // summer time, so the same local fields come back in the name.
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 14;
    local.tm_min = 7;
    local.tm_sec = 9;
    local.tm_isdst = -1;
    EXPECT_EQ(LoggerManager::logFileName(std::mktime(&local)), "starlog-2024-03-05T14.07.09.log");
    // For the current time only the shape is checked, with dots instead of colons between hour,
    // minute and second.
    EXPECT_TRUE(std::regex_match(LoggerManager::logFileName(std::time(nullptr)),
                                 std::regex(R"(starlog-\d{4}-\d\d-\d\dT\d\d\.\d\d\.\d\d\.log)")));
}

TEST(LoggerManager, RunsStartedInTheSameSecondEachGetALogOfTheirOwn)
{
    TempFolder folder;
    const std::string logs = folder.path().string() + "/";
    const std::time_t now = std::time(nullptr);
    const std::string name = LoggerManager::logFileName(now);
    // Drops the four characters of .log so the numbered names can be built from the stem.
    const std::string stem = name.substr(0, name.size() - 4);
    // Each call creates the file it returns, so the next call in the same second finds the name
    // taken and adds -2, then -3.
    const std::string first = LoggerManager::freshLogPath(logs, now);
    const std::string second = LoggerManager::freshLogPath(logs, now);
    const std::string third = LoggerManager::freshLogPath(logs, now);
    EXPECT_EQ(first, logs + name);
    EXPECT_EQ(second, logs + stem + "-2.log");
    EXPECT_EQ(third, logs + stem + "-3.log");
    for (const std::string& path : {first, second, third}) {
        EXPECT_TRUE(std::filesystem::exists(path)) << path << " is claimed at once";
    }
    // A folder that does not exist: the path of the plain name, for the opening to report.
    EXPECT_EQ(LoggerManager::freshLogPath(logs + "missing/", now), logs + "missing/" + name);
}

TEST(LoggerManager, LogLiesInTheLogFolderAndKeepsWhatWasThereBefore)
{
    // The test program's HOME is a fresh folder: the log opens there on first use.
    const std::string path = LoggerManager::getInstance()->logPath;
    // rfind from position 0 only matches at the start, so this asserts that the log folder is a
    // prefix of the path.
    ASSERT_EQ(path.rfind(Qor::getLogFolder(), 0), 0u) << path;
    // A run started in the same second appends to the same file instead of wiping it.
    {
        std::ofstream earlier(path, std::ios::app);
        earlier << "line of an earlier run\n";
    }
    getStarlog() << "second run's line" << std::endl;
    // The logger's line must come right after the earlier one, which holds only if the file was
    // not truncated and endl pushed the line out to it.
    const std::string content = readWholeFile(path);
    EXPECT_NE(content.find("line of an earlier run\nsecond run's line\n"), std::string::npos) << content;
}

TEST(LoggerManager, LinesFromManyThreadsArriveWhole)
{
    const std::string path = LoggerManager::getInstance()->logPath;
    // 8 writers of 200 lines each: exactly 1600 lines must come back, none torn or lost.
    constexpr int threads = 8;
    constexpr int linesEach = 200;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < linesEach; ++i) {
                getStarlog() << "writer " << t << " line " << i << " end" << std::endl;
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    std::istringstream content(readWholeFile(path));
    const std::regex whole(R"(writer (\d) line (\d+) end)");
    int seen = 0;
    std::string line;
    while (std::getline(content, line)) {
        // Lines from earlier tests share this file, so only lines that start with writer are
        // judged.
        if (line.rfind("writer ", 0) == 0) {
            EXPECT_TRUE(std::regex_match(line, whole)) << "torn line: " << line;
            ++seen;
        }
    }
    EXPECT_EQ(seen, threads * linesEach);
}

TEST(LoggerManager, ClosedLogIsASilentSinkAndOpensNoSecondFile)
{
    // Closing is final for the process, so it is tried in a forked child that shares this log.
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string logFolder = Qor::getLogFolder();
    const std::string path = LoggerManager::getInstance()->logPath;
    // With the fast style the child is forked from this process and shares its logger; it exits 0
    // only if getInstance after closeLog hands back a logger with an empty path.
    EXPECT_EXIT(
        {
            getStarlog() << "before closing" << std::endl;
            LoggerManager::closeLog();
            getStarlog() << "after closing" << std::endl;
            LoggerManager::getInstance()->getStarlog() << "still after closing" << std::endl;
            std::exit(LoggerManager::getInstance()->logPath.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    const std::string content = readWholeFile(path);
    EXPECT_NE(content.find("before closing\n"), std::string::npos);
    EXPECT_EQ(content.find("after closing"), std::string::npos);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(logFolder)) {
        ++files;
    }
    // One entry in the log folder means neither the closed logger nor the later getInstance
    // created another log.
    EXPECT_EQ(files, 1);
}

TEST(LoggerManager, LogThatCannotBeCreatedDropsLinesAndTheProgramRunsOn)
{
    // A fresh process, so that this test's logger is the first one opened.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The captured standard error is written out again after the streams are restored, so the
    // expected warning can be matched. The exit code sums up the rest: a path was chosen but no
    // file exists there, no start message was printed, one warning line was written, and
    // whereabouts reports Not a directory.
    EXPECT_EXIT(
        {
            TempFolder home;
            ScopedEnv env("HOME", home.path().c_str());
            // A file where the log folder should be: no log can be created, even as root.
            home.write(".local/share/Farwatch/logs", "in the way");
            std::ostringstream out;
            std::ostringstream err;
            std::streambuf* realOut = std::cout.rdbuf(out.rdbuf());
            std::streambuf* realErr = std::cerr.rdbuf(err.rdbuf());
            getStarlog() << "nowhere to go" << std::endl;
            getStarlog() << "still nowhere" << std::endl;
            const LogWhereabouts where = LoggerManager::whereabouts();
            std::cout.rdbuf(realOut);
            std::cerr.rdbuf(realErr);
            const std::string path = LoggerManager::getInstance()->logPath;
            const std::string told = err.str();
            std::cerr << told;
            const bool claimed = out.str().find("Starting new log at") != std::string::npos;
            const bool toldOnce = std::count(told.begin(), told.end(), '\n') == 1;
            std::exit(!path.empty() && !std::filesystem::exists(path) && !claimed && toldOnce && !where.exists()
                              && where.problem == "Not a directory"
                          ? 0
                          : 1);
        },
        testing::ExitedWithCode(0), "Warning: the run log cannot be created at .*/logs/starlog-.*\\.log \\(Not a "
                                    "directory\\): this run keeps no log\\.");
}
