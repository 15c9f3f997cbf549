#pragma once

#include "missions/scripting/ProtectedCall.h"
#include "missions/scripting/ScriptRunResult.h"
#include "missions/scripting/ScriptStopControl.h"
#include "missions/scripting/UserType.h"

#include <lua.hpp>

#include <atomic>
#include <stdexcept>
#include <string>

class WorldMutex;

namespace Scripting {

// One Lua state (one per mission) with the base, math, string and table libraries, the
// script API's user types and globals, and the means to run a script file and to stop it.
//
// Built and prepared on one thread, then handed to the script thread, which runs files on it;
// requestStop() may be called from any thread. Every entry into Lua is a protected call: the
// panic handler is installed only to make an unprotected call loud (log and abort), never to
// handle errors. Not movable: Lua keeps a pointer to it.
class ScriptState {
public:
    // With a world mutex, every bound call holds it while the C++ member runs.
    explicit ScriptState(WorldMutex* worldMutex = nullptr);
    ~ScriptState();
    ScriptState(const ScriptState&) = delete;
    ScriptState& operator=(const ScriptState&) = delete;

    // Registers T under the given name (metatable, method table, global of that name); bind
    // its methods on the answer. Throws std::logic_error when T is already registered.
    template <class T>
    UserType<T> addType(const std::string& typeName)
    {
        protect(L, [&](lua_State* state) {
            lua_pushlightuserdata(state, detail::typeKey<T>());
            lua_rawget(state, LUA_REGISTRYINDEX);
            const bool known = !lua_isnil(state, -1);
            lua_pop(state, 1);
            if (known) {
                throw std::logic_error("script type registered twice: " + typeName);
            }
            lua_newtable(state); // metatable
            lua_pushlstring(state, typeName.data(), typeName.size());
            lua_pushvalue(state, -1);
            lua_setfield(state, -3, "__name");
            // Scripts see the type name instead of the metatable, so they cannot give bound
            // objects metamethods (a __gc would run with the stop hook switched off).
            lua_setfield(state, -2, "__metatable");
            lua_newtable(state); // method table
            lua_pushvalue(state, -1);
            lua_setglobal(state, typeName.c_str());
            lua_setfield(state, -2, "__index");
            lua_pushlightuserdata(state, detail::typeKey<T>());
            lua_insert(state, -2);
            lua_rawset(state, LUA_REGISTRYINDEX);
        });
        return UserType<T>(L, typeName);
    }

    // Makes a global refer to a live object of a registered type: no copy, no ownership; the
    // object must outlive the state. Throws std::logic_error for an unregistered type and
    // std::invalid_argument for a null object.
    template <class T>
    void setGlobal(const std::string& globalName, T* object)
    {
        if (!object) {
            throw std::invalid_argument("script global '" + globalName + "' set to no object");
        }
        protect(L, [&](lua_State* state) {
            lua_pushlightuserdata(state, detail::typeKey<T>());
            lua_rawget(state, LUA_REGISTRYINDEX);
            if (lua_isnil(state, -1)) {
                throw std::logic_error("script global '" + globalName + "' has an unregistered type");
            }
            *static_cast<T**>(lua_newuserdata(state, sizeof(T*))) = object;
            lua_insert(state, -2);
            lua_setmetatable(state, -2);
            lua_setglobal(state, globalName.c_str());
        });
    }

    // Runs a script file (source text only) on the calling thread and reports how it ended.
    // A forced stop logs one line; errors are left to the caller to report.
    ScriptRunResult runFile(const std::string& path);

    // Any thread: asks the running script to stop. A script still running when the grace
    // period (ScriptStopControl::graceMicroseconds on the game's clock) is over is stopped by
    // force, even from inside pcall.
    void requestStop();
    bool stopRequested() const;

    // Any thread: the game gives up waiting for this script (it is stuck inside one call that
    // no hook can interrupt). Every bound call it makes from then on fails at once.
    void abandon() { abandoned.store(true); }
    bool isAbandoned() const { return abandoned.load(); }

    WorldMutex* worldMutex() const { return mutex; }

    // The state that owns a Lua state (for the hook and the method trampolines).
    static ScriptState& fromLua(lua_State* L);

private:

    WorldMutex* mutex;
    ScriptStopControl stopControl;
    std::atomic<bool> abandoned{false};
    lua_State* L = nullptr;
};

} // namespace Scripting
