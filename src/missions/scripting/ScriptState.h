#pragma once

#include "missions/scripting/ProtectedCall.h"
#include "missions/scripting/ScriptRunResult.h"
#include "missions/scripting/ScriptStopControl.h"
#include "missions/scripting/UserType.h"

#include <lua.hpp>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>

class WorldMutex;

namespace Scripting {

// One Lua state (one per mission) with the base, math, string and table libraries, the
// script API's user types and globals, and the means to run a script file and to stop it.
//
// Built and prepared on one thread, then handed to the script thread, which runs files on it
// (ScriptThread does this and bounds every wait for it); requestStop() and abandon() may be
// called from any thread. The libraries are the bounded ones (BoundedLibrary), memory is capped
// per state, and loaders read regular files only. Every entry into Lua is a protected call: the
// panic handler is installed only to make an unprotected call loud (log and abort), never to
// handle errors. Not movable: Lua keeps a pointer to it.
class ScriptState {
public:
    // What one state may allocate in all: far more than any mission needs, little enough that a
    // runaway script cannot starve the game.
    static constexpr std::size_t defaultMemoryLimit = std::size_t{256} * 1024 * 1024;

    // With a world mutex, every bound call holds it while the C++ member runs. An allocation
    // that would take the state over `memoryLimit` bytes fails as a Lua memory error, which
    // ends the script like any other error (a pcall in the script may catch it).
    explicit ScriptState(WorldMutex* worldMutex = nullptr, std::size_t memoryLimit = defaultMemoryLimit);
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

    // Makes a C function a global, for library functions of the game's own. Such a function
    // follows Lua's C API rules and touches no game data (bound methods do that, under the
    // world mutex).
    void addFunction(const std::string& globalName, lua_CFunction function);

    // Runs a script file (source text only) on the calling thread and reports how it ended.
    // A forced stop logs one line; errors are left to the caller to report.
    ScriptRunResult runFile(const std::string& path);

    // Any thread: asks the running script to stop. A script still running when the grace
    // period (ScriptStopControl::graceMicroseconds on the game's clock) is over is stopped by
    // force, even from inside pcall.
    void requestStop();
    bool stopRequested() const;

    WorldMutex* worldMutex() const { return mutex; }

    // Bytes the Lua state holds now.
    std::size_t memoryInUse() const { return memory.inUse; }

    // Script thread: the gate of every bound call. While a call holds it, the state cannot be
    // abandoned; once abandoned, every bound call fails at once without touching game data.
    // Answers false (and takes nothing) when the state was abandoned.
    bool enterBoundCall();
    void leaveBoundCall();

    // Any thread: gives the state up for good while its thread is still inside a library call
    // that no hook can interrupt. Waits for a bound call in progress to end. Afterwards the
    // script's bound calls fail and its world mutex and objects are never touched again, so they
    // may go away while the thread (which keeps the state) finishes on its own.
    void abandon();
    bool abandoned() const;
    // The state that owns a Lua state (for the hook and the method trampolines).
    static ScriptState& fromLua(lua_State* L);

private:
    struct MemoryBudget {
        std::size_t inUse = 0;
        std::size_t limit = 0;
        bool limitReached = false;
        // A run reached the limit and its garbage has not been collected yet.
        bool garbageAtLimit = false;
    };
    static void* allocate(void* owner, void* block, std::size_t oldSize, std::size_t newSize);

    WorldMutex* mutex;
    ScriptStopControl stopControl;
    MemoryBudget memory;
    std::mutex callGate;
    std::atomic<bool> givenUp{false};
    lua_State* L = nullptr;
};

} // namespace Scripting
