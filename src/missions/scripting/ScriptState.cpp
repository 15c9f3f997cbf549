#include "missions/scripting/ScriptState.h"

#include "platform/LogText.h"
#include "platform/LoggerManager.h"
#include "missions/scripting/BoundedLibrary.h"
#include "missions/scripting/FirstResult.h"
#include "missions/scripting/SourceLoader.h"
#include "missions/scripting/StopEnforcement.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace Scripting {

namespace {

// Reached only if a Lua error escapes every protected call, which the layer is built never
// to allow; continuing would leave the state broken, so say what happened and stop.
int panic(lua_State* L)
{
    const char* message = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "(no message)";
    std::fprintf(stderr, "Lua panic: unprotected Lua error: %s\n", message);
    getStarlog() << "Lua panic: unprotected Lua error: " << message << std::endl;
    std::abort();
}

void openLibrary(lua_State* L, lua_CFunction opener, const char* name)
{
    lua_pushcfunction(L, opener);
    lua_pushstring(L, name);
    lua_call(L, 1, 0);
}

} // namespace

// Lua's standard allocator within the state's budget, with the owning ScriptState as its user
// data (see fromLua). Lua passes the old size of every block it frees or resizes, so the count
// is exact. Shrinking never fails, as Lua requires.
void* ScriptState::allocate(void* owner, void* block, std::size_t oldSize, std::size_t newSize)
{
    MemoryBudget& budget = static_cast<ScriptState*>(owner)->memory;
    const std::size_t released = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        budget.inUse -= released;
        return nullptr;
    }
    if (newSize > released && budget.inUse - released + newSize > budget.limit) {
        budget.limitReached = true;
        return nullptr;
    }
    void* resized = std::realloc(block, newSize);
    if (resized) {
        budget.inUse = budget.inUse - released + newSize;
    }
    return resized;
}

WorldMutex* worldMutexOf(lua_State* L)
{
    return ScriptState::fromLua(L).worldMutex();
}

bool enterBoundCall(lua_State* L)
{
    return ScriptState::fromLua(L).enterBoundCall();
}

void leaveBoundCall(lua_State* L)
{
    ScriptState::fromLua(L).leaveBoundCall();
}

ScriptState::ScriptState(WorldMutex* worldMutex, std::size_t memoryLimit) : mutex(worldMutex)
{
    memory.limit = memoryLimit;
    L = lua_newstate(allocate, this);
    if (!L) {
        throw std::bad_alloc();
    }
    lua_atpanic(L, panic);
    try {
        protect(L, [this](lua_State* state) {
            openLibrary(state, luaopen_base, "");
            openLibrary(state, luaopen_math, LUA_MATHLIBNAME);
            openLibrary(state, luaopen_string, LUA_STRLIBNAME);
            openLibrary(state, luaopen_table, LUA_TABLIBNAME);
            // Lua 5.1's base library brings the coroutine library along; scripts get only the
            // four libraries above.
            lua_pushnil(state);
            lua_setglobal(state, LUA_COLIBNAME);
            installBoundedLibrary(state);
            installSafeLoaders(state);
            installStopEnforcement(state, stopControl);
        });
    } catch (...) {
        lua_close(L);
        throw;
    }
}

ScriptState::~ScriptState()
{
    lua_close(L);
}

ScriptState& ScriptState::fromLua(lua_State* L)
{
    void* owner = nullptr;
    lua_getallocf(L, &owner);
    return *static_cast<ScriptState*>(owner);
}

void ScriptState::requestStop()
{
    stopControl.requestStop();
}

bool ScriptState::stopRequested() const
{
    return stopControl.stopRequested();
}

void ScriptState::addFunction(const std::string& globalName, lua_CFunction function)
{
    protect(L, [&](lua_State* state) {
        lua_pushcfunction(state, function);
        lua_setglobal(state, globalName.c_str());
    });
}

bool ScriptState::enterBoundCall()
{
    callGate.lock();
    if (givenUp.load(std::memory_order_relaxed)) {
        callGate.unlock();
        return false;
    }
    return true;
}

void ScriptState::leaveBoundCall()
{
    callGate.unlock();
}

void ScriptState::abandon()
{
    stopControl.requestStop();
    std::lock_guard<std::mutex> gate(callGate);
    givenUp.store(true, std::memory_order_relaxed);
}

bool ScriptState::abandoned() const
{
    return givenUp.load(std::memory_order_relaxed);
}

ScriptRunResult ScriptState::runFile(const std::string& path)
{
    ScriptRunResult result;
    std::string unusableResult; // the text of a first result that could not count
    if (memory.garbageAtLimit) {
        // Lua 5.1 does not collect before it gives up on an allocation: what the run that
        // reached the limit left is garbage, collected here so that this run has room. Not at
        // the end of that run: its state is usually dropped next (a mission's script is its
        // state's last run), and a full collection of a state at its limit can take longer than
        // the host waits for a stopped script. Outside the protected call, whose own entry
        // needs memory: a collection allocates nothing, and no object in a script state has a
        // finaliser of the script's (scripts cannot give one to an object).
        memory.garbageAtLimit = false;
        lua_gc(L, LUA_GCCOLLECT, 0);
    }
    try {
        protect(L, [&](lua_State* state) {
            const int base = lua_gettop(state);
            int status = loadSourceFile(state, path);
            if (status == 0) {
                status = lua_pcall(state, 0, LUA_MULTRET, 0);
            }
            if (status != 0) {
                if (isStopSentinel(state, -1)) {
                    result.outcome = ScriptOutcome::Stopped;
                } else {
                    result.outcome = ScriptOutcome::Error;
                    result.errorMessage = errorText(state, -1);
                }
            } else {
                result.outcome = ScriptOutcome::Finished;
                if (lua_gettop(state) > base) {
                    const int first = base + 1;
                    const int type = lua_type(state, first);
                    if (type == LUA_TNUMBER || type == LUA_TSTRING) {
                        // Read the number before the text: lua_tolstring turns a number slot
                        // into its (rounded) text form.
                        const bool numeric = lua_isnumber(state, first) != 0;
                        const lua_Number value = lua_tonumber(state, first);
                        std::size_t length = 0;
                        const char* text = lua_tolstring(state, first, &length);
                        result.firstResultText.assign(text, length);
                        if (numeric) {
                            const auto whole = wholeScriptResult(value);
                            if (whole) {
                                result.firstResult = *whole;
                            } else {
                                unusableResult = result.firstResultText;
                            }
                        }
                    }
                }
            }
            lua_settop(state, base);
        });
    } catch (const std::exception& error) {
        result = ScriptRunResult{};
        result.outcome = ScriptOutcome::Error;
        result.errorMessage = error.what();
    }

    if (result.outcome == ScriptOutcome::Error && memory.limitReached
        && result.errorMessage.find("not enough memory") != std::string::npos) {
        result.errorMessage += " (the script reached its memory limit of " + std::to_string(memory.limit / (1024 * 1024))
                               + " MB)";
    }
    memory.garbageAtLimit = memory.garbageAtLimit || memory.limitReached;
    memory.limitReached = false;

    if (abandoned()) {
        // The game has gone on without this script and said so; nothing more to report.
    } else if (result.outcome == ScriptOutcome::Stopped) {
        getStarlog() << "Script stopped: still running "
                     << ScriptStopControl::graceMicroseconds / 1'000'000 << " s after the stop request: " << path
                     << std::endl;
    } else if (!unusableResult.empty()) {
        getStarlog() << "Script " << path << " returned " << Qor::logSafe(unusableResult)
                     << ", which is not a whole number within range; counted as 0" << std::endl;
    }
    return result;
}

} // namespace Scripting
