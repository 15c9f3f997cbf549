/*
 * Supplies the run-time side of bound C++ methods called from Lua: the Lua errors for a bad self,
 * a bad or overlong argument, a failed member or an abandoned state, the lock held around each
 * member call, and a per-thread pause a member can request. A member calls pauseAfterCall while it
 * runs. The trampoline runs the pause only after the lock is released and the call has succeeded.
 * raiseMethodFailure drops the request, so a failing call does not sleep.
 */
#include "missions/scripting/MethodTrampoline.h"

#include "core/WorldMutex.h"
#include "missions/scripting/StopEnforcement.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Scripting {

namespace {

// Set by pauseAfterCall during a member call and consumed by runPauseAfterCall; it is
// thread-local, so each script thread keeps its own request.
thread_local int pendingPause = 0; // microseconds

// "number 1.5", "string", "no value", or the type name of a bound object.
void pushValueDescription(lua_State* L, int stackIndex)
{
    const int type = lua_type(L, stackIndex);
    if (type == LUA_TNUMBER) {
        lua_pushfstring(L, "number %f", lua_tonumber(L, stackIndex));
        return;
    }
    // lua_getmetatable pushes nothing when the value has no metatable, so only this branch has
    // stack entries to clean up.
    if (type == LUA_TUSERDATA && lua_getmetatable(L, stackIndex)) {
        lua_getfield(L, -1, "__name");
        if (lua_type(L, -1) == LUA_TSTRING) {
            lua_remove(L, -2);
            return;
        }
        lua_pop(L, 2);
    }
    lua_pushstring(L, lua_typename(L, type));
}

const char* upvalueText(lua_State* L, int upvalue)
{
    const char* text = lua_tostring(L, lua_upvalueindex(upvalue));
    return text ? text : "?";
}

} // namespace

void raiseArgumentError(lua_State* L, int stackIndex, int position, const char* expected)
{
    pushValueDescription(L, stackIndex);
    // The position counts from the first argument after self, and the description pushed above is
    // read back from the top of the stack.
    luaL_error(L, "bad argument #%d to '%s:%s' (%s expected, got %s)", position,
               upvalueText(L, detail::typeNameUpvalue), upvalueText(L, detail::methodNameUpvalue), expected,
               lua_tostring(L, -1));
    std::abort(); // lua_error never returns
}

void pauseAfterCall(int microseconds)
{
    // A zero or negative request clears any earlier one, and a later request in the same member
    // replaces the first.
    pendingPause = microseconds > 0 ? microseconds : 0;
}

namespace detail {

void runPauseAfterCall()
{
    if (pendingPause > 0) {
        const int pause = pendingPause;
        pendingPause = 0;
        std::this_thread::sleep_for(std::chrono::microseconds(pause));
    }
}

void raiseSelfError(lua_State* L)
{
    pushValueDescription(L, 1);
    const char* method = upvalueText(L, methodNameUpvalue);
    luaL_error(L, "bad argument 'self' to '%s:%s' (%s expected, got %s; call it with a colon: obj:%s(...))",
               upvalueText(L, typeNameUpvalue), method, upvalueText(L, typeNameUpvalue), lua_tostring(L, -1),
               method);
    std::abort(); // lua_error never returns
}

void refuseOverlongText(lua_State* L, int stackIndex, int position)
{
    if (lua_type(L, stackIndex) != LUA_TSTRING) {
        return; // numbers become short texts; other values are refused by the conversion
    }
    // The limit was stored as a Lua number upvalue when the closure was built, so it is read back
    // and converted to a byte count.
    const auto limit = static_cast<std::size_t>(lua_tonumber(L, lua_upvalueindex(textLimitUpvalue)));
    const std::size_t length = lua_objlen(L, stackIndex);
    if (length > limit) {
        luaL_error(L, "bad argument #%d to '%s:%s' (string of at most %d bytes expected, got %d bytes)", position,
                   upvalueText(L, typeNameUpvalue), upvalueText(L, methodNameUpvalue), static_cast<int>(limit),
                   static_cast<int>(length > 0x7fffffff ? 0x7fffffff : length));
        std::abort(); // luaL_error never returns
    }
}

void raiseMethodFailure(lua_State* L, const std::string& message)
{
    // Drops any pause the member asked for, so the failure reaches the script without the sleep.
    pendingPause = 0;
    // Prefixes the message with the calling script's location at level 1, as luaL_error does.
    luaL_where(L, 1);
    lua_pushlstring(L, message.data(), message.size());
    lua_concat(L, 2);
    lua_error(L);
    std::abort(); // lua_error never returns
}

void raiseAbandonedCall(lua_State* L)
{
    // Raises the stop sentinel itself as the error value, with no message or location added.
    lua_pushlightuserdata(L, stopSentinel());
    lua_error(L);
    std::abort(); // lua_error never returns
}

CallLock::CallLock(WorldMutex* worldMutex) : mutex(worldMutex)
{
    // A null mutex means the state takes no lock, so construction and destruction both do nothing.
    if (mutex) {
        mutex->lock();
    }
}

CallLock::~CallLock()
{
    if (mutex) {
        mutex->unlock();
    }
}

} // namespace detail
} // namespace Scripting
