/*
 * Replaces print, string.rep, table.concat and table.sort with versions that check a result's size
 * before building it and look at the stop request while they loop, then installs the pattern
 * functions. Each replacement keeps Lua 5.1's arguments and results and reports errors through
 * luaL_error.
 */
#include "missions/scripting/BoundedLibrary.h"

#include "missions/scripting/BoundedSort.h"
#include "missions/scripting/PatternMatcher.h"
#include "missions/scripting/StopEnforcement.h"
#include "missions/scripting/TextLimits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Scripting {

namespace {

// Pieces added between two looks at the stop request.
constexpr unsigned stopCheckInterval = 4096;

// Raises a Lua error that names the function, gives the size in bytes and states the limit in
// whole megabytes.
[[noreturn]] void refuseLength(lua_State* L, const char* function, double length)
{
    luaL_error(L, "resulting string too large in '%s' (%f bytes; a script's strings may have up to %d MB)", function,
               length, static_cast<int>(maxScriptStringBytes / (1024 * 1024)));
    std::abort(); // luaL_error never returns
}

// string.rep(s, n) as in Lua 5.1 (n cut to a whole number).
int stringRep(lua_State* L)
{
    std::size_t length = 0;
    const char* s = luaL_checklstring(L, 1, &length);
    const double count = std::trunc(luaL_checknumber(L, 2));
    // The count is cut toward zero first, so 2.9 repeats twice; 0, negative counts and NaN (which
    // fails every comparison) give the empty string.
    if (!(count >= 1) || length == 0) {
        lua_pushliteral(L, "");
        return 1;
    }
    // Measured as a double so a huge count cannot wrap: 'abc' repeated 30,000,000 times is
    // 90,000,000 bytes, above the 67,108,864-byte limit, so it is refused before any copying.
    const double total = count * static_cast<double>(length);
    if (total > static_cast<double>(maxScriptStringBytes)) {
        refuseLength(L, "rep", total);
    }
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    const auto times = static_cast<std::size_t>(count);
    for (std::size_t i = 0; i < times; i++) {
        luaL_addlstring(&b, s, length);
        if ((i + 1) % stopCheckInterval == 0) {
            raiseStopIfDue(L);
        }
    }
    luaL_pushresult(&b);
    return 1;
}

void addField(lua_State* L, luaL_Buffer& b, int i)
{
    lua_rawgeti(L, 1, i);
    if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid value (%s) at index %d in table for 'concat'", luaL_typename(L, -1), i);
    }
    luaL_addvalue(&b);
}

// table.concat(t, sep, i, j) as in Lua 5.1, measuring the result before building it.
int tableConcat(lua_State* L)
{
    std::size_t separatorLength = 0;
    const char* separator = luaL_optlstring(L, 2, "", &separatorLength);
    luaL_checktype(L, 1, LUA_TTABLE);
    const int first = luaL_optint(L, 3, 1);
    const int last = luaL_opt(L, luaL_checkint, 4, static_cast<int>(lua_objlen(L, 1)));

    double total = 0;
    // A first pass adds up the lengths without building anything, so an oversized result is
    // refused before memory is spent on it.
    for (int i = first; i <= last; i++) {
        lua_rawgeti(L, 1, i);
        if (!lua_isstring(L, -1)) {
            lua_pop(L, 1);
            break; // reported by the building below, as Lua reports it
        }
        // A separator follows every piece but the last: pieces of 3, 4 and 5 bytes joined with ",
        // " total 16.
        total += static_cast<double>(lua_objlen(L, -1)) + (i < last ? static_cast<double>(separatorLength) : 0);
        lua_pop(L, 1);
        if (total > static_cast<double>(maxScriptStringBytes)) {
            refuseLength(L, "concat", total);
        }
        if ((static_cast<unsigned>(i - first) + 1) % stopCheckInterval == 0) {
            raiseStopIfDue(L);
        }
        if (i == last) {
            break; // last may be INT_MAX
        }
    }

    luaL_Buffer b;
    luaL_buffinit(L, &b);
    int i = first;
    // Every piece before the last takes a separator and the last is added after the loop, so an
    // empty range (first > last) yields the empty string.
    for (; i < last; i++) {
        addField(L, b, i);
        luaL_addlstring(&b, separator, separatorLength);
    }
    if (i == last) {
        addField(L, b, i);
    }
    luaL_pushresult(&b);
    return 1;
}

// print(...) as in Lua 5.1 (tostring of each argument, tabs between, a line end, to stdout),
// refusing a line longer than a line of mission text before anything is written.
int boundedPrint(lua_State* L)
{
    const int count = lua_gettop(L);
    std::size_t total = 0;
    lua_getglobal(L, "tostring");
    for (int i = 1; i <= count; i++) {
        // Calls the global tostring on each argument, as Lua's print does.
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        if (!lua_isstring(L, -1)) {
            return luaL_error(L, LUA_QL("tostring") " must return a string to " LUA_QL("print"));
        }
        total += lua_objlen(L, -1) + (i > 1 ? 1 : 0);
        if (total > maxLineBytes) {
            return luaL_error(L, "line too long for 'print' (a printed line may have up to %d bytes)",
                              static_cast<int>(maxLineBytes));
        }
        // Each argument is replaced by its string, so the writing loop needs no second tostring
        // call and nothing is written until every length has passed.
        lua_replace(L, i);
    }
    for (int i = 1; i <= count; i++) {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, i, &length);
        if (i > 1) {
            std::fputc('\t', stdout);
        }
        std::fwrite(text, 1, length, stdout);
    }
    std::fputc('\n', stdout);
    return 0;
}

void replace(lua_State* L, const char* library, const char* name, lua_CFunction function)
{
    lua_getglobal(L, library);
    lua_pushcfunction(L, function);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

} // namespace

void installBoundedLibrary(lua_State* L)
{
    // print is set as a global, and the others as fields of their library tables.
    lua_pushcfunction(L, boundedPrint);
    lua_setglobal(L, "print");
    replace(L, LUA_STRLIBNAME, "rep", stringRep);
    replace(L, LUA_TABLIBNAME, "concat", tableConcat);
    replace(L, LUA_TABLIBNAME, "sort", boundedTableSort);
    installPatternFunctions(L);
}

} // namespace Scripting
