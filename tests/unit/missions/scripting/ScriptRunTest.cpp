/*
 * Tests how ScriptState::runFile turns a Lua file into a ScriptRunResult: its outcome, the first
 * returned value as a whole number and as text, and error messages that carry the file and line.
 * The fixture writes each source into a temporary folder and runs it on one state, so a later run
 * in the same test also shows that the state survived earlier failures. Other tests call the
 * rounding helper directly, check that precompiled chunks are refused whether they come from a
 * file, load or loadstring, list which globals exist, and create and close many states in a row.
 */
#include "ScriptToys.h"
#include "platform/LoggerManager.h"
#include "missions/scripting/FirstResult.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

using Scripting::ScriptOutcome;
using Scripting::ScriptRunResult;
using Scripting::ScriptState;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Each test gets a fresh folder and a state built with no arguments.
class ScriptRun : public ::testing::Test {
protected:
    // The default name matters: the error cases expect messages to begin with "mission.lua:".
    ScriptRunResult run(const std::string& source, const std::string& name = "mission.lua")
    {
        return state.runFile(path(name, source));
    }
    std::string path(const std::string& name, const std::string& source) { return folder.write(name, source).string(); }

    TempFolder folder;
    ScriptState state;
};

// The text is left out where only the whole number is checked, as for 0/0 and 2147483647.4.
struct FirstResultCase {
    const char* source;
    int expected;
    std::optional<std::string> text; // checked when given
};

TEST_F(ScriptRun, ReadsTheFirstResultAsAWholeNumber)
{
    // Halves round away from zero (-0.5 to -1, 2.5 to 3), and strings that read as numbers count
    // (' 2.5 ' gives 3, '0x10' gives 16). Only the first value counts, so "return nil, 5" gives 0.
    // Results that are not finite or fall outside int count as 0: 2147483647.5 rounds to
    // 2147483648, one above INT_MAX, so it gives 0, while -2^31 is exactly INT_MIN and is kept.
    const FirstResultCase cases[] = {
        {"return 1", 1, "1"},
        {"return 0.6", 1, "0.6"},
        {"return '1'", 1, "1"},
        {"return 0.4", 0, "0.4"},
        {"return -0.5", -1, "-0.5"},
        {"return 0.5", 1, "0.5"},
        {"return 2.5", 3, "2.5"},
        {"return -1.4", -1, "-1.4"},
        {"return ' 2.5 '", 3, " 2.5 "},
        {"return '0x10'", 16, "0x10"},
        {"return 'abc'", 0, "abc"},
        {"return false", 0, ""},
        {"return true", 0, ""},
        {"return nil", 0, ""},
        {"", 0, ""},
        {"return {}", 0, ""},
        {"return print", 0, ""},
        {"return nil, 5", 0, ""},
        {"return 7, 1", 7, "7"},
        {"return 0/0", 0, std::nullopt},
        {"return 1/0", 0, "inf"},
        {"return -1/0", 0, "-inf"},
        {"return 2^31", 0, "2147483648"},
        {"return 2147483647.4", INT_MAX, std::nullopt},
        {"return 2147483647.5", 0, std::nullopt},
        {"return -2^31", INT_MIN, "-2147483648"},
        {"return 1e300", 0, "1e+300"},
    };
    // ASSERT_EQ stops the whole test at the first case that does not finish, and SCOPED_TRACE
    // names that case's source.
    for (const FirstResultCase& resultCase : cases) {
        SCOPED_TRACE(resultCase.source);
        const ScriptRunResult result = run(resultCase.source);
        ASSERT_EQ(result.outcome, ScriptOutcome::Finished) << result.errorMessage;
        EXPECT_EQ(result.firstResult, resultCase.expected);
        if (resultCase.text) {
            EXPECT_EQ(result.firstResultText, *resultCase.text);
        }
    }
}

TEST(ScriptRunResultRounding, KeepsOnlyFiniteValuesInRange)
{
    // This is the largest double below 0.5, so it catches a rounding that adds 0.5 and then
    // truncates: in double arithmetic that sum is exactly 1.0.
    EXPECT_EQ(Scripting::wholeScriptResult(0.49999999999999994), 0);
    EXPECT_EQ(Scripting::wholeScriptResult(-2.5), -3);
    // -2147483648.4 rounds to INT_MIN and is kept, but -2147483648.5 rounds away from zero to
    // -2147483649, below INT_MIN, so it gives nullopt.
    EXPECT_EQ(Scripting::wholeScriptResult(-2147483648.4), INT_MIN);
    EXPECT_EQ(Scripting::wholeScriptResult(-2147483648.5), std::nullopt);
    EXPECT_EQ(Scripting::wholeScriptResult(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(Scripting::wholeScriptResult(-std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST_F(ScriptRun, LogsAResultThatCannotCount)
{
    const std::string script = path("nan_result.lua", "return 0/0");
    EXPECT_EQ(state.runFile(script).firstResult, 0);
    // The warning goes to the file named by the logger singleton's logPath, so the test reads that
    // whole file.
    const std::string log = readWholeFile(LoggerManager::getInstance()->logPath);
    EXPECT_THAT(log, HasSubstr("Script " + script + " returned "));
    EXPECT_THAT(log, HasSubstr("which is not a whole number within range; counted as 0"));
}

TEST_F(ScriptRun, ReportsErrorsWithFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"local a = 1\nlocal b = 2\nlocal c = = 3\n", "mission.lua:3: unexpected symbol near '='"},
        {"local a = 1\nerror('boom')\n", "mission.lua:2: boom"},
        {"local t\n\nt.x = 1\n", "mission.lua:3: attempt to index local 't' (a nil value)"},
        {"local s = 'x' .. {}\n", "mission.lua:1: attempt to concatenate a table value"},
        {"#!/usr/bin/env lua\nerror('after the hash line')\n", "mission.lua:2: after the hash line"},
        {"error({code = 5})", "(error object is a table value)"},
        {"error(12)", "12"},
    };
    for (const auto& [source, message] : cases) {
        SCOPED_TRACE(source);
        const ScriptRunResult result = run(source);
        EXPECT_EQ(result.outcome, ScriptOutcome::Error);
        EXPECT_THAT(result.errorMessage, HasSubstr(message));
        EXPECT_EQ(result.firstResult, 0);
    }

    const std::string missing = (folder.path() / "absent.lua").string();
    const ScriptRunResult result = state.runFile(missing);
    EXPECT_EQ(result.outcome, ScriptOutcome::Error);
    // A file that cannot be opened gives exactly "cannot open " followed by the path, with no Lua
    // position.
    EXPECT_EQ(result.errorMessage, "cannot open " + missing);

    // The state stays usable after failed runs.
    EXPECT_EQ(run("return 3").firstResult, 3);
}

TEST_F(ScriptRun, RefusesPrecompiledChunks)
{
    // Lua's own string.dump writes a real precompiled chunk (its function would return 42).
    const ScriptRunResult dumped = run("return string.dump(function() return 42 end)");
    ASSERT_EQ(dumped.outcome, ScriptOutcome::Finished) << dumped.errorMessage;
    // The dumped chunk comes back through firstResultText, so that text must keep all of its
    // bytes.
    const std::string bytecode = dumped.firstResultText;
    ASSERT_THAT(bytecode, StartsWith("\x1bLua"));

    const std::string binaryPath = path("compiled.luac", bytecode);
    const ScriptRunResult direct = state.runFile(binaryPath);
    EXPECT_EQ(direct.outcome, ScriptOutcome::Error);
    EXPECT_EQ(direct.errorMessage, binaryPath + ": precompiled chunks are refused (only Lua source text is loaded)");

    // A hash line in front of the bytecode must not get it past the check; a firstResult other
    // than 42 shows the dumped function never ran.
    const ScriptRunResult afterHashLine = state.runFile(path("hashed.luac", "#!/usr/bin/lua\n" + bytecode));
    EXPECT_EQ(afterHashLine.outcome, ScriptOutcome::Error);
    EXPECT_NE(afterHashLine.firstResult, 42);

    // The reader that returns one byte per call checks that a chunk fed in pieces is still
    // recognised. The two source-text cases must load and run, reporting "value 5".
    const std::pair<std::string, std::string> loaders[] = {
        {"loadstring(bytes)", "precompiled chunks are refused"},
        {"loadstring(bytes, '=named')", "named: precompiled chunks are refused"},
        {"load(function() local b = bytes; bytes = nil; return b end)", "precompiled chunks are refused"},
        {"load(function() local b = bytes; bytes = bytes and bytes:sub(2) or nil; return b and b:sub(1, 1) end)",
         "precompiled chunks are refused"},
        {"loadstring('return 5')", "value 5"},
        {"load(function() local s = source; source = nil; return s end)", "value 5"},
        {"load(function() return {} end)", "reader function must return a string"},
    };
    for (const auto& [expression, expected] : loaders) {
        SCOPED_TRACE(expression);
        // If the call errors, the script returns the error. If load returns nil, it returns the
        // message that comes with it. A loaded function is called, so its result is reported.
        const ScriptRunResult result = run("local bytes = string.dump(function() return 42 end)\n"
                                           "local source = 'return 5'\n"
                                           "local ok, a, b = pcall(function() return " +
                                           expression +
                                           " end)\n"
                                           "if not ok then return a end\n"
                                           "if a == nil then return b end\n"
                                           "if type(a) == 'function' then a = a() end\n"
                                           "return 'value ' .. tostring(a)\n");
        ASSERT_EQ(result.outcome, ScriptOutcome::Finished) << result.errorMessage;
        EXPECT_THAT(result.firstResultText, HasSubstr(expected));
    }
}

TEST(ScriptStateLibraries, OpensOnlyBaseMathStringAndTable)
{
    TempFolder folder;
    ScriptState state;
    const std::pair<const char*, const char*> globals[] = {
        {"string", "table"},  {"math", "table"},    {"table", "table"},  {"print", "function"},
        {"pcall", "function"}, {"load", "function"}, {"io", "nil"},       {"os", "nil"},
        {"package", "nil"},   {"require", "nil"},   {"module", "nil"},   {"debug", "nil"},
        {"coroutine", "nil"}, {"newproxy", "nil"},  {"loadfile", "nil"}, {"dofile", "nil"},
    };
    for (const auto& [name, type] : globals) {
        SCOPED_TRACE(name);
        // The same probe file is rewritten for each name, and one state runs all of them.
        const ScriptRunResult result = state.runFile(folder.write("probe.lua", std::string("return type(") + name + ")").string());
        EXPECT_EQ(result.firstResultText, type);
    }
}

TEST(ScriptStateLibraries, XpcallKeepsItsMeaning)
{
    TempFolder folder;
    ScriptState state;
    const std::pair<const char*, const char*> cases[] = {
        {"return select('#', xpcall(function() return 1, 2 end, print)) .. tostring(select(3, xpcall(function() return 1, 2 end, print)))",
         "32"},
        {"local ok, e = xpcall(function() error('x', 0) end, function(e) return 'handled ' .. e end) return tostring(ok) .. ' ' .. e",
         "false handled x"},
        {"local ok, e = xpcall(function() local t = nil; return t.x end, function(e) return 'seen' end) return e", "seen"},
        {"return tostring(pcall(xpcall, print))", "false"},
    };
    for (const auto& [source, expected] : cases) {
        SCOPED_TRACE(source);
        const ScriptRunResult result = state.runFile(folder.write("xpcall.lua", source).string());
        ASSERT_EQ(result.outcome, ScriptOutcome::Finished) << result.errorMessage;
        EXPECT_EQ(result.firstResultText, expected);
    }
}

TEST(ScriptStateLifecycle, ManyStatesCreatedAndClosed)
{
    // Run under AddressSanitizer in CI, where a leak per state fails the run.
    TempFolder folder;
    const std::string script = folder.write("small.lua", "toy:setCount(toy:getCount() + 1) return toy:getCount()").string();
    WorldMutex worldMutex;
    // The toy outlives every state, so its count keeps growing: iteration i expects i + 1.
    ToyCrew toy;
    int finished = 0;
    for (int i = 0; i < 1000; ++i) {
        ScriptState state(&worldMutex);
        bindToyCrew(state);
        state.setGlobal("toy", &toy);
        const ScriptRunResult result = state.runFile(script);
        // The bool adds 1 for each run that finished with the expected count.
        finished += result.outcome == ScriptOutcome::Finished && result.firstResult == i + 1;
    }
    EXPECT_EQ(finished, 1000);
}

} // namespace
