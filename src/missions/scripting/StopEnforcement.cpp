#include "missions/scripting/StopEnforcement.h"

#include "missions/scripting/ScriptStopControl.h"

#include <cstdlib>

namespace Scripting {

namespace {

// How many VM instructions run between two looks at the stop request: rare enough to cost
// nothing measurable, frequent enough that a stop lands within microseconds.
constexpr int hookInterval = 1000;

char stopSentinelAddress;

// The hook's only way to its state's stop control without touching the Lua stack.
char stopControlKey;

const ScriptStopControl& stopControlOf(lua_State* L)
{
    lua_pushlightuserdata(L, &stopControlKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    const auto* control = static_cast<const ScriptStopControl*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return *control;
}

constexpr int hookMask = LUA_MASKCOUNT | LUA_MASKCALL;

[[noreturn]] void raiseStop(lua_State* L);

// The call of the host's own protected entry (no caller below it) is not the script's:
// a stop raised there would escape as a host failure instead of ending the script.
bool isHostEntry(lua_State* L, const lua_Debug* event)
{
    lua_Debug caller;
    return event->event == LUA_HOOKCALL && lua_getstack(L, 1, &caller) == 0;
}

void stopHook(lua_State* L, lua_Debug* event)
{
    // While no script is being stopped this is one atomic load.
    if (ScriptStopControl::anyStopRequested() && stopControlOf(L).graceExpired() && !isHostEntry(L, event)) {
        raiseStop(L);
    }
}

void raiseStop(lua_State* L)
{
    lua_sethook(L, stopHook, hookMask, 1);
    lua_pushlightuserdata(L, stopSentinel());
    lua_error(L);
    std::abort(); // lua_error never returns
}

// The message handler of the safe xpcall (upvalue 1: the script's handler). Once the stop is
// due, the error passes through unchanged; the script's handler would run with hooks off.
int stopAwareHandler(lua_State* L)
{
    if (isStopSentinel(L, 1) || stopControlOf(L).graceExpired()) {
        lua_settop(L, 1);
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// xpcall(f, handler) as in Lua 5.1, with the handler wrapped.
int safeXpcall(lua_State* L)
{
    luaL_checkany(L, 2);
    lua_settop(L, 2);
    lua_pushvalue(L, 2);
    lua_pushcclosure(L, stopAwareHandler, 1);
    lua_replace(L, 2);
    lua_insert(L, 1); // handler below the function
    const int status = lua_pcall(L, 0, LUA_MULTRET, 1);
    lua_pushboolean(L, status == 0);
    lua_replace(L, 1);
    return lua_gettop(L);
}

} // namespace

void raiseStopIfDue(lua_State* L)
{
    if (stopControlOf(L).graceExpired()) {
        raiseStop(L);
    }
}

void* stopSentinel()
{
    return &stopSentinelAddress;
}

bool isStopSentinel(lua_State* L, int index)
{
    return lua_type(L, index) == LUA_TLIGHTUSERDATA && lua_touserdata(L, index) == stopSentinel();
}

void installStopEnforcement(lua_State* L, const ScriptStopControl& stopControl)
{
    lua_pushlightuserdata(L, &stopControlKey);
    lua_pushlightuserdata(L, const_cast<ScriptStopControl*>(&stopControl));
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_pushcfunction(L, safeXpcall);
    lua_setglobal(L, "xpcall");
    lua_pushnil(L);
    lua_setglobal(L, "newproxy");
    lua_sethook(L, stopHook, hookMask, hookInterval);
}

} // namespace Scripting
