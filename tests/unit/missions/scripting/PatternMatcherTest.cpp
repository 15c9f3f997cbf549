// The script's string.find, match, gmatch, gsub, rep and table.concat against Lua 5.1's own:
// the same answers (values, positions, captures and error messages) for a table of patterns
// and for thousands of random ones.
#include "missions/scripting/BoundedLibrary.h"
#include "missions/scripting/ScriptStopControl.h"
#include "missions/scripting/StopEnforcement.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <random>
#include <string>
#include <vector>

namespace {

// Formats every result of a protected call of one expression, so two states can be compared.
const char* const kShowResults = R"(
function show(...)
  local parts = {}
  for i = 1, select('#', ...) do
    local v = select(i, ...)
    parts[#parts + 1] = type(v) .. ':' .. string.format('%q', tostring(v))
  end
  return table.concat(parts, ',')
end
function collect(iterator)
  local seen = {}
  for a, b, c in iterator do seen[#seen + 1] = show(a, b, c) if #seen > 50 then break end end
  return table.concat(seen, ';')
end
)";

// Two Lua states side by side: the reference has only the standard libraries, while ours also has
// stop enforcement and the bounded library installed over them. Both get the show and collect
// helpers, so the same expression can be run in each and the results compared as text.
class LuaPair : public ::testing::Test {
protected:
    LuaPair()
    {
        reference = luaL_newstate();
        luaL_openlibs(reference);
        ours = luaL_newstate();
        luaL_openlibs(ours);
        // The installers run inside a protected call, so a Lua error they raise becomes a nonzero
        // status checked below instead of escaping the constructor. The control object reaches the
        // captureless lambda as light userdata.
        lua_pushcfunction(ours, [](lua_State* L) {
            auto* control = static_cast<Scripting::ScriptStopControl*>(lua_touserdata(L, 1));
            Scripting::installStopEnforcement(L, *control);
            Scripting::installBoundedLibrary(L);
            return 0;
        });
        // control is a fixture member, so the pointer stays valid for the whole life of ours.
        lua_pushlightuserdata(ours, &control);
        // One argument (the control pointer) and no results.
        EXPECT_EQ(lua_pcall(ours, 1, 0, 0), 0);
        // Both states get the same helpers so their output formats match.
        for (lua_State* L : {reference, ours}) {
            EXPECT_EQ(luaL_dostring(L, kShowResults), 0);
        }
    }
    ~LuaPair() override
    {
        lua_close(reference);
        lua_close(ours);
    }

    // The expression runs inside pcall, so an error comes back as false plus the message, and show
    // renders every result. For example, string.find('hello', 'l+') gives
    // boolean:"true",number:"3",number:"4". A chunk that fails to compile is turned into text too,
    // so both states are still compared on that text.
    static std::string evaluate(lua_State* L, const std::string& expression)
    {
        const std::string chunk = "return show(pcall(function() return " + expression + " end))";
        if (luaL_dostring(L, chunk.c_str()) != 0) {
            std::string message = lua_tostring(L, -1);
            lua_pop(L, 1);
            return "chunk failed: " + message;
        }
        // Reading the explicit length keeps the whole result, even past a zero byte.
        std::size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        std::string result(text, length);
        lua_pop(L, 1);
        return result;
    }

    // On a mismatch the failure shows the expression along with both results.
    void expectSame(const std::string& expression)
    {
        EXPECT_EQ(evaluate(ours, expression), evaluate(reference, expression)) << expression;
    }

    Scripting::ScriptStopControl control;
    lua_State* reference = nullptr;
    lua_State* ours = nullptr;
};

// The table covers start positions out of range and negative, plain find, anchors, captures,
// position captures, balance and frontier items, back references, malformed patterns (whose error
// messages must match too), embedded zeros, gsub with string, table and function replacements and
// limits, gmatch, rep and table.concat with odd arguments.
TEST_F(LuaPair, PatternFunctionsAnswerAsLuasOwn)
{
    const char* expressions[] = {
        "string.find('hello world', 'o w')", "string.find('hello', 'l+')", "string.find('hello', 'xyz')",
        "string.find('a.b', '.', 1, true)", "string.find('a.b', '%.')", "string.find('abc', '', 10)",
        "string.find('abc', '', 4)", "string.find('abc', 'c', -1)", "string.find('abc', 'a', -10)",
        "string.find('abc', 'b', 0)", "string.find('', '')", "string.find('aaa', 'a-', 2)",
        "string.find('  key = value  ', '^%s*(%w+)%s*=%s*(%w+)')", "string.find('abc', '()b()')",
        "string.match('2024-05-06', '(%d+)-(%d+)-(%d+)')", "string.match('THE (quick) fox', '%((%a+)%)')",
        "string.match('hello', '^(h)(e)')", "string.match('hello', '^e')", "string.match('x = 10', '(%w+) = (%d+)$')",
        "string.match('[[nested]] text', '%b[]')", "string.match('f(a(b)c)d', '%b()')", "string.match('abc', '%bxy')",
        "string.match('THE END', '%f[%a]%a+')", "string.match('hello world', '%f[%w]%w+$')",
        "string.match('abab', '(ab)%1')", "string.match('abcabc', '(a)(b)(c)%1%2%3')", "string.match('aaa', '(a*)')",
        "string.match('key=val', '([^=]+)=(.*)')", "string.match('a]b', '[]]')", "string.match('a^b', '[%^]')",
        "string.match('a-b', '[a-]')", "string.match('z', '[^a-y]')", "string.match('A1_', '[%u%d_]+')",
        "string.match('\\0x', '%z')", "string.match('tab\\there', '%c')", "string.match('x', '[')",
        "string.match('x', '%')", "string.match('x', '(x')", "string.match('x', 'x)')", "string.match('x', '%1')",
        "string.match('x', '%0')", "string.match('x', '%f')", "string.match('x', '%bx')",
        "string.match(('a'):rep(10), ('(a)'):rep(33))", "string.match('hello', '.-l')", "string.match('hello', '.*l')",
        "string.match('hello', 'l?l?')", "string.match('a\\0b', 'a%zb')", "string.match('a\\0b', 'a\\0b')",
        "string.find('a\\0b', '\\0', 1, true)", "string.find('a\\0b', 'b\\0')", "string.match('end$', 'd$')",
        "string.match('a$b', '$b')", "string.match('hello', '^(.-)(l+)(.*)$')", "string.match(123, '2')",
        "string.match('x', 5)", "string.match(nil, 'x')", "string.find('abc', 'b', '2')",
        "string.match('%d', '%%d')", "string.match('é', '[\\128-\\255]+')",
        "string.gsub('hello world', 'o', '0')", "string.gsub('hello world', 'o', '0', 1)",
        "string.gsub('hello', '', '-')", "string.gsub('abc', '%w', '%0%0')", "string.gsub('abc', '(%w)', '%1-')",
        "string.gsub('abc', '%w', '%2')", "string.gsub('abc', 'b', '%')", "string.gsub('abc', 'b', '%x')",
        "string.gsub('$name is $age', '%$(%w+)', {name='Zoe', age=7})", "string.gsub('$a $b', '%$(%w+)', {a=false})",
        "string.gsub('a b', '%w', function(c) return c:upper() end)", "string.gsub('a b', '%w', function() end)",
        "string.gsub('a b', '%w', function() return {} end)", "string.gsub('abc', '^a', 'X')",
        "string.gsub('aaa', '^a', 'X')", "string.gsub('abc', 'x*', '-')", "string.gsub('abc', '.', 5)",
        "string.gsub('abc', '.', true)", "string.gsub('abc', '()', '%1')", "string.gsub('abc', '.', '%0', 0)",
        "string.gsub('abc', '.', '%0', -1)", "string.gsub('one two', '(%w+) (%w+)', '%2 %1')",
        "collect(string.gmatch('one two  three', '%a+'))", "collect(string.gmatch('k1=v1, k2=v2', '(%w+)=(%w+)'))",
        "collect(string.gmatch('abc', ''))", "collect(string.gmatch('abc', '()'))", "collect(string.gmatch('^a^', '^'))",
        "collect(string.gmatch('aXbXc', '[^X]*'))", "collect(string.gmatch('x', '('))",
        "('hello'):find('l')", "('a,b,,c'):gsub(',', ';')", "('x'):rep(3)", "('ab'):rep(3)", "('ab'):rep(0)",
        "('ab'):rep(-1)", "('ab'):rep(2.5)", "('ab'):rep(2.6)", "(''):rep(1e15)", "('x'):rep('2')",
        "table.concat({1, 2, 3}, ', ')", "table.concat({'a', 'b'}, '', 2)", "table.concat({'a', 'b'}, '', 3)",
        "table.concat({'a', 'b'}, '-', 1, 1)", "table.concat({})", "table.concat({1, {}, 3})",
        "table.concat({'a'}, nil, 1, 2)", "table.concat({'a', 'b', 'c'}, 7)", "table.concat('x')",
    };
    // Each expression is compared on its own, so one mismatch does not hide the others.
    for (const char* expression : expressions) {
        expectSame(expression);
    }
}

// Random subjects and patterns from a small alphabet that exercises every special character.
TEST_F(LuaPair, RandomPatternsAnswerAsLuasOwn)
{
    // A fixed seed makes every run test the same 3000 rounds.
    std::mt19937 random(20261212);
    const std::string subjectLetters = "aab b.()[]%-x\n";
    // The pieces include a lone '%', unbalanced parentheses, a back reference and anchors in any
    // position, so many patterns are malformed and exercise the error paths as well as matching.
    const std::vector<std::string> pieces = {"a", "b", ".", "%a", "%s", "%d", "[ab]", "[^a]", "*", "+", "-", "?",
                                             "(", ")", "()", "%1", "^", "$", "%b()", "%f[%a]", "[%a-]", "%", " ", "x"};
    // Builds a Lua single-quoted literal by escaping quotes and backslashes and writing a newline
    // as \n, so for example a'b becomes 'a\'b'.
    const auto quoted = [](const std::string& text) {
        std::string result = "'";
        for (const char c : text) {
            if (c == '\'' || c == '\\') {
                result += '\\';
            }
            result += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        return result + "'";
    };
    for (int round = 0; round < 3000; ++round) {
        std::string subject;
        // Subjects have 0 to 11 characters and patterns 0 to 6 pieces, so empty subjects and empty
        // patterns both occur.
        for (int i = random() % 12; i > 0; --i) {
            subject += subjectLetters[random() % subjectLetters.size()];
        }
        std::string pattern;
        for (int i = random() % 7; i > 0; --i) {
            pattern += pieces[random() % pieces.size()];
        }
        const std::string s = quoted(subject);
        const std::string p = quoted(pattern);
        expectSame("string.find(" + s + ", " + p + ")");
        // The start argument ranges from -2 to 2, covering negative, zero and positive starts.
        expectSame("string.match(" + s + ", " + p + ", " + std::to_string(static_cast<int>(random() % 5) - 2) + ")");
        // '<%0>' wraps each whole match, so both match positions and empty matches show up in the
        // output.
        expectSame("string.gsub(" + s + ", " + p + ", '<%0>')");
        expectSame("collect(string.gmatch(" + s + ", " + p + "))");
        // The round stops after the first failing pattern.
        if (HasFailure()) {
            break; // one bad pattern is enough to look at
        }
    }
}

TEST_F(LuaPair, SortOrdersAsLuasOwn)
{
    // With distinct keys (or keys equal only when indistinguishable) every correct sort gives
    // the same table, so ours must give Lua's.
    const std::string sorted = "(function(t, comp) table.sort(t, comp) local out = {} "
                               "for i = 1, #t do out[i] = tostring(type(t[i]) == 'table' and t[i].k or t[i]) end "
                               "return table.concat(out, ',') end)";
    // A linear congruential generator computed inside each state, so both sort the same 2000
    // values in 0..999, which means many duplicates; the later comparator breaks ties by value so
    // the order is unique.
    const std::string shuffled = "(function(n) local t, x = {}, 7 for i = 1, n do x = (x * 1103515245 + 12345) % "
                                 "2147483648 t[i] = x % 1000 end return t end)";
    // Keys are wrapped in tables ordered by __lt on field k, and sorted prints k, so the sort must
    // compare through metamethods.
    const std::string keyed = "(function(...) local mt = {__lt = function(a, b) return a.k < b.k end} local t = {} "
                              "for i = 1, select('#', ...) do t[i] = setmetatable({k = select(i, ...)}, mt) end "
                              "return t end)";
    // Besides plain sorts, the table covers a comparator that returns 1 or nil, a non-table
    // argument, a non-function comparator, and comparators that raise a string or a number.
    const std::string expressions[] = {
        sorted + "({})",
        sorted + "({5})",
        sorted + "({3, 1, 2})",
        sorted + "({1, 2, 3, 4, 5, 6, 7, 8})",
        sorted + "({8, 7, 6, 5, 4, 3, 2, 1})",
        sorted + "({2, 2, 2, 1, 1, 3, 3, 3, 0})",
        sorted + "({-1.5, 1e300, -1/0, 0, 1/0, 2.25})",
        sorted + "({'pear', 'apple', 'Zebra', 'apple pie', '', 'b'})",
        sorted + "({3, 1, 2}, function(a, b) return a > b end)",
        sorted + "({3, 1, 2, 5, 4}, function(a, b) return a > b and 1 or nil end)",
        sorted + "(" + shuffled + "(2000))",
        sorted + "(" + shuffled + "(2000), function(a, b) return a % 7 < b % 7 or (a % 7 == b % 7 and a < b) end)",
        sorted + "(" + keyed + "(4, 9, 1, 7, 3))",
        "table.sort(5)",
        "table.sort({}, 5)",
        "table.sort({3, 1, 2}, function() error('comparator broke') end)",
        "table.sort({3, 1, 2}, function() error(42) end)",
    };
    for (const std::string& expression : expressions) {
        expectSame(expression);
    }
    // Incomparable values fail as in Lua, whichever pair the sort happens to compare first.
    for (const char* mixed : {"table.sort({1, 'a', 2})", "table.sort({{}, {}})", "table.sort({1, nil, 3}, nil)"}) {
        EXPECT_NE(evaluate(ours, mixed).find("attempt to compare"), std::string::npos) << mixed;
    }
}

} // namespace
