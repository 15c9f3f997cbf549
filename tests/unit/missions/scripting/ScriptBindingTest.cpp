/*
 * Tests the binding layer of ScriptState using the toy types from ScriptToys: calls to members of
 * several signatures, virtual dispatch through a base binding, strict argument conversion with
 * exact error texts, checks on self, a hidden metatable, C++ exceptions turned into Lua errors,
 * vectors returned as fresh arrays, globals that are the live objects, a world mutex held only
 * during calls, and registration misuse that throws. Each script is written to a file in a
 * temporary folder and run with runFile, so error messages name that file and a line.
 */
#include "ScriptToys.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using Scripting::ScriptOutcome;
using Scripting::ScriptRunResult;
using Scripting::ScriptState;
using ::testing::HasSubstr;

namespace {

// Runs a script text as a file of its own in a fresh temporary folder.
ScriptRunResult runScript(ScriptState& state, const TempFolder& folder, const std::string& source,
                          const std::string& name = "script.lua")
{
    // Errors name this file and the script line, which tests match as script.lua:N:.
    return state.runFile(folder.write(name, source).string());
}

class ScriptBinding : public ::testing::Test {
protected:
    // Registering the Toy type first matters, because setGlobal throws for a type that is not
    // registered.
    ScriptBinding() { bindToyCrew(state); }

    // Every run uses the default file name, so messages always say script.lua.
    ScriptRunResult run(const std::string& source) { return runScript(state, folder, source); }

    TempFolder folder;
    ScriptState state;
    ToyCrew toy;
};

TEST_F(ScriptBinding, CallsMembersOfEveryShape)
{
    // The script's assertions and the checks after it depend on these starting values.
    toy.difficulty = 1;
    toy.count = 4;
    state.setGlobal("toy", &toy);
    const ScriptRunResult result = run(R"(
        assert(toy:pick(10, 20, 30) == 20, "three ints")
        assert(toy:detailOf(2, "rank") == "2:rank", "int and string")
        toy:adjustSensors(0.5, "better dish")
        assert(math.abs(toy:getSensors() - 2.5) < 1e-6, "float result")
        assert(toy:setFlag(true) == true, "bool in, bool out")
        assert(toy:getCount() == 4, "const member")
        assert(Toy.getCount(toy) == 4, "the type's global holds its methods")
        toy:setCount(12)
        return toy:describe()
    )");
    ASSERT_EQ(result.outcome, ScriptOutcome::Finished) << result.errorMessage;
    // firstResultText is the script's return value as text, here the result of describe.
    EXPECT_EQ(result.firstResultText, "crew");
    EXPECT_FLOAT_EQ(toy.sensors, 2.5f);
    EXPECT_EQ(toy.lastReason, "better dish");
    EXPECT_TRUE(toy.flag);
    EXPECT_EQ(toy.count, 12);
}

TEST_F(ScriptBinding, VirtualMembersReachTheOverride)
{
    ToyLeader leader;
    // The leader is exposed through its base type, and describe still reaches the override, which
    // the script's return value shows.
    state.setGlobal<ToyCrew>("crew", &leader);
    // A member of the base class can also be bound on the derived type's own registration.
    state.addType<ToyLeader>("Leader").method("describe", &ToyCrew::describe);
    state.setGlobal("leader", &leader);

    const ScriptRunResult result = run(R"(
        crew:addLine("hello")
        assert(leader:describe() == "leader", "base member bound on the derived type")
        return crew:describe()
    )");
    ASSERT_EQ(result.outcome, ScriptOutcome::Finished) << result.errorMessage;
    EXPECT_EQ(result.firstResultText, "leader");
    // addLine called through the base binding also ran the leader's override, which prefixed the
    // line.
    EXPECT_EQ(leader.lines, std::vector<std::string>{"leader:hello"});
}

struct ArgumentCase {
    const char* call;        // the method call after "toy:"
    bool accepted;
    // Holds the exact text the member recorded when accepted, or a part of the error when refused.
    std::string expectation; // the recorded argument, or a part of the error message
};

TEST_F(ScriptBinding, ConvertsArgumentsStrictly)
{
    // Ints must be whole numbers within the 32-bit range, so 3.0 passes while 1.5 and 2147483648
    // fail. Floats must be finite and within float range, so 1e39 fails. Any present value counts
    // as a bool by Lua truth, but a missing one is refused. Strings also accept numbers, and a
    // refused bound object is named by its registered type.
    const ArgumentCase cases[] = {
        {"takeInt(7)", true, "7"},
        {"takeInt(-2147483648)", true, "-2147483648"},
        {"takeInt(2147483647)", true, "2147483647"},
        {"takeInt(3.0)", true, "3"},
        {"takeInt(4, 'extra arguments are ignored')", true, "4"},
        {"takeInt(1.5)", false, "bad argument #1 to 'Toy:takeInt' (int expected, got number 1.5)"},
        {"takeInt(2147483648)", false, "(int expected, got number 2147483648)"},
        {"takeInt(-2147483649)", false, "(int expected, got number -2147483649)"},
        {"takeInt(0/0)", false, "(int expected, got number "},
        {"takeInt(1/0)", false, "(int expected, got number inf)"},
        {"takeInt('3')", false, "(int expected, got string)"},
        {"takeInt(true)", false, "(int expected, got boolean)"},
        {"takeInt(nil)", false, "(int expected, got nil)"},
        {"takeInt()", false, "bad argument #1 to 'Toy:takeInt' (int expected, got no value)"},
        {"takeFloat(0.25)", true, "0.25"},
        {"takeFloat(-3)", true, "-3"},
        {"takeFloat(1e30)", true, "1e+30"},
        {"takeFloat(1e39)", false, "(float expected, got number 1e+39)"},
        {"takeFloat(1/0)", false, "(float expected, got number inf)"},
        {"takeFloat(0/0)", false, "(float expected, got number "},
        {"takeFloat('0.5')", false, "(float expected, got string)"},
        {"takeFloat({})", false, "(float expected, got table)"},
        {"takeFloat()", false, "(float expected, got no value)"},
        {"takeBool(true)", true, "true"},
        {"takeBool(false)", true, "false"},
        {"takeBool(nil)", true, "false"},
        {"takeBool(0)", true, "true"},
        {"takeBool('')", true, "true"},
        {"takeBool({})", true, "true"},
        {"takeBool()", false, "bad argument #1 to 'Toy:takeBool' (bool expected, got no value)"},
        {"takeString('abc')", true, "abc"},
        {"takeString(12)", true, "12"},
        {"takeString(1.5)", true, "1.5"},
        {"takeString('a\\0b')", true, std::string("a\0b", 3)},
        {"takeString(nil)", false, "(string expected, got nil)"},
        {"takeString(false)", false, "(string expected, got boolean)"},
        {"takeString({})", false, "(string expected, got table)"},
        {"takeString(toy)", false, "(string expected, got Toy)"},
        {"takeString()", false, "(string expected, got no value)"},
        {"takeIntAndString(1, 'x')", true, "1 x"},
        {"takeIntAndString(1)", false, "bad argument #2 to 'Toy:takeIntAndString' (string expected, got no value)"},
        {"takeIntAndString('1', 'x')", false, "bad argument #1 to 'Toy:takeIntAndString' (int expected, got string)"},
    };
    state.setGlobal("toy", &toy);
    for (const ArgumentCase& argumentCase : cases) {
        SCOPED_TRACE(argumentCase.call);
        // The sentinel shows whether a refused call ever reached the member.
        toy.lastArgument = "untouched";
        const ScriptRunResult result = run(std::string("local ok, err = pcall(function() toy:") + argumentCase.call +
                                           " end)\nif ok then return 'accepted' end\nreturn err");
        ASSERT_EQ(result.outcome, ScriptOutcome::Finished) << result.errorMessage;
        if (argumentCase.accepted) {
            EXPECT_EQ(result.firstResultText, "accepted");
            EXPECT_EQ(toy.lastArgument, argumentCase.expectation);
        } else {
            EXPECT_THAT(result.firstResultText, HasSubstr(argumentCase.expectation));
            EXPECT_THAT(result.firstResultText, HasSubstr("script.lua:1:")) << "the error names the script line";
            EXPECT_EQ(toy.lastArgument, "untouched") << "the member must not run";
        }
    }
}

TEST_F(ScriptBinding, RefusesCallsWithoutTheObject)
{
    ToyShip ship;
    state.addType<ToyShip>("Ship").method("getFuel", &ToyShip::getFuel);
    state.setGlobal("toy", &toy);
    state.setGlobal("ship", &ship);
    // A missing or wrong self is reported with the expected type, what came instead and a hint to
    // call it with a colon.
    const std::pair<const char*, const char*> cases[] = {
        {"toy.takeInt(5)",
         "bad argument 'self' to 'Toy:takeInt' (Toy expected, got number 5; call it with a colon: obj:takeInt(...))"},
        {"toy.getCount()", "bad argument 'self' to 'Toy:getCount' (Toy expected, got no value;"},
        {"Toy.getCount(ship)", "(Toy expected, got Ship;"},
        {"Toy.getCount({})", "(Toy expected, got table;"},
        {"Ship.getFuel(toy)", "bad argument 'self' to 'Ship:getFuel' (Ship expected, got Toy;"},
    };
    for (const auto& [call, message] : cases) {
        SCOPED_TRACE(call);
        const ScriptRunResult result = run(std::string("\n") + call);
        ASSERT_EQ(result.outcome, ScriptOutcome::Error);
        EXPECT_THAT(result.errorMessage, HasSubstr(message));
        EXPECT_THAT(result.errorMessage, HasSubstr("script.lua:2:"));
    }
}

TEST_F(ScriptBinding, ObjectsHideTheirMetatable)
{
    state.setGlobal("toy", &toy);
    // getmetatable answers the type name rather than the metatable, so assigning a field on it
    // fails instead of changing the real metatable.
    EXPECT_EQ(run("return getmetatable(toy)").firstResultText, "Toy");
    const ScriptRunResult result = run("getmetatable(toy).__gc = function() end");
    EXPECT_EQ(result.outcome, ScriptOutcome::Error);
}

TEST_F(ScriptBinding, MemberExceptionsBecomeLuaErrors)
{
    state.setGlobal("toy", &toy);
    const std::string where = (folder.path() / "script.lua").string() + ":1: ";
    // The first two kinds pass their own text through; the third expects the fixed text "unknown
    // C++ exception".
    const std::pair<const char*, const char*> cases[] = {
        {"runtime", "reactor breach"},
        {"range", "no crew member 7"},
        {"other", "unknown C++ exception"},
    };
    for (const auto& [kind, text] : cases) {
        SCOPED_TRACE(kind);
        const std::string message = where + text;
        const ScriptRunResult caught = run(std::string("local ok, err = pcall(function() toy:fail('") + kind +
                                           "') end)\nassert(not ok)\nreturn err");
        ASSERT_EQ(caught.outcome, ScriptOutcome::Finished) << caught.errorMessage;
        EXPECT_EQ(caught.firstResultText, message);

        // Uncaught, the same message ends the run with Error, and the return is never reached.
        const ScriptRunResult uncaught = run(std::string("toy:fail('") + kind + "')\nreturn 1");
        EXPECT_EQ(uncaught.outcome, ScriptOutcome::Error);
        EXPECT_EQ(uncaught.errorMessage, message);
    }
    // A member that does not throw still works after the others did.
    EXPECT_EQ(run("toy:fail('none') return 5").firstResult, 5);
}

TEST_F(ScriptBinding, ListResultsBecomeNewArrays)
{
    // The C++ vector {0, 2} must become the Lua array {0, 2} at indices 1 and 2, with nothing at 0
    // or 3.
    toy.alive = {0, 2};
    toy.names = {"Ada", "Brin", "Cass"};
    state.setGlobal("toy", &toy);
    const ScriptRunResult filled = run(R"(
        local alive = toy:aliveCrew()
        assert(#alive == 2 and alive[1] == 0 and alive[2] == 2 and alive[0] == nil and alive[3] == nil)
        alive[1] = 99
        assert(toy:aliveCrew()[1] == 0, "every call answers a new table")
        local names = toy:crewNames()
        return table.concat(names, ",") .. "/" .. #names
    )");
    ASSERT_EQ(filled.outcome, ScriptOutcome::Finished) << filled.errorMessage;
    EXPECT_EQ(filled.firstResultText, "Ada,Brin,Cass/3");

    toy.alive.clear();
    // An empty vector still gives a table, an empty one, not nil.
    const ScriptRunResult empty = run("local t = toy:aliveCrew() return type(t) .. #t .. tostring(next(t))");
    EXPECT_EQ(empty.firstResultText, "table0nil");
}

TEST_F(ScriptBinding, GlobalsAreTheLiveObjects)
{
    toy.count = 5;
    state.setGlobal("toy", &toy);
    // Two globals point at one object, so a change made through one is seen through the other.
    state.setGlobal("sameToy", &toy);
    const ScriptRunResult first = run("assert(toy:getCount() == 5) toy:setCount(9) return sameToy:getCount()");
    ASSERT_EQ(first.outcome, ScriptOutcome::Finished) << first.errorMessage;
    EXPECT_EQ(first.firstResult, 9);
    EXPECT_EQ(toy.count, 9) << "a change made by the script is the game's";

    // A change made directly in C++ shows up in the next run, so globals hold the object itself,
    // not a copy.
    toy.count = 11;
    EXPECT_EQ(run("return toy:getCount()").firstResult, 11) << "a change made in C++ is the script's";
}

TEST(ScriptBindingLock, WorldMutexHeldOnlyDuringCalls)
{
    TempFolder folder;
    WorldMutex worldMutex;
    // One state is built with the world mutex and one without it, and probeLock records whether
    // the mutex was held during the call.
    const std::pair<WorldMutex*, bool> cases[] = {{&worldMutex, true}, {nullptr, false}};
    for (const auto& [mutex, heldInCall] : cases) {
        SCOPED_TRACE(mutex ? "with a world mutex" : "without one");
        ScriptState state(mutex);
        bindToyCrew(state);
        ToyCrew toy;
        toy.worldMutex = &worldMutex;
        state.setGlobal("toy", &toy);
        // A throwing member and a refused argument come between the two probes, and the mutex must
        // be released after each of them.
        const ScriptRunResult result = runScript(state, folder, R"(
            toy:probeLock()
            pcall(function() toy:fail('runtime') end)
            pcall(function() toy:takeInt('bad') end)
            toy:probeLock()
        )");
        ASSERT_EQ(result.outcome, ScriptOutcome::Finished) << result.errorMessage;
        EXPECT_EQ(toy.calls, 2);
        EXPECT_EQ(toy.lockHeldDuringCall, heldInCall);
        // No run may leave the world mutex held by the test thread.
        EXPECT_FALSE(worldMutex.heldByThisThread()) << "released after every call, failed ones included";
    }
}

TEST(ScriptBindingRegistration, RefusesMisuse)
{
    ScriptState state;
    ToyCrew toy;
    // Setting a global of an unregistered type, registering a type twice and setting a null object
    // each throw, and only the valid call at the end succeeds.
    EXPECT_THROW(state.setGlobal("toy", &toy), std::logic_error) << "type not registered";
    bindToyCrew(state);
    EXPECT_THROW(state.addType<ToyCrew>("Toy"), std::logic_error);
    EXPECT_THROW(state.setGlobal<ToyCrew>("toy", nullptr), std::invalid_argument);
    EXPECT_NO_THROW(state.setGlobal("toy", &toy));
}

} // namespace
