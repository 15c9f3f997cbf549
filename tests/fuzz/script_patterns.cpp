// The script's string.find, match, gmatch and gsub against Lua 5.1's own, on any subject and
// pattern: the same results and the same errors. Input: one byte saying where the pattern
// starts, then the subject and the pattern.
#include "FuzzSetup.h"

#include "missions/scripting/BoundedLibrary.h"
#include "missions/scripting/ScriptStopControl.h"
#include "missions/scripting/StopEnforcement.h"

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char* const kCompare = R"(
local subject, pattern = ...
local function show(...)
  local parts = {}
  for i = 1, select('#', ...) do parts[#parts + 1] = type((select(i, ...))) .. ':' .. tostring((select(i, ...))) end
  return table.concat(parts, ',')
end
local out = {}
out[1] = show(pcall(string.find, subject, pattern))
out[2] = show(pcall(string.match, subject, pattern, 2))
out[3] = show(pcall(string.gsub, subject, pattern, '<%0>'))
out[4] = show(pcall(function()
  local seen = {}
  for a, b in string.gmatch(subject, pattern) do
    seen[#seen + 1] = show(a, b)
    if #seen > 100 then break end
  end
  return table.concat(seen, ';')
end))
return table.concat(out, '|')
)";

lua_State* reference = nullptr;
lua_State* ours = nullptr;
Scripting::ScriptStopControl stopControl;

int prepareOurs(lua_State* L)
{
    Scripting::installStopEnforcement(L, stopControl);
    Scripting::installBoundedLibrary(L);
    return 0;
}

std::string compare(lua_State* L, const std::string& subject, const std::string& pattern)
{
    lua_getglobal(L, "compareAll");
    lua_pushlstring(L, subject.data(), subject.size());
    lua_pushlstring(L, pattern.data(), pattern.size());
    if (lua_pcall(L, 2, 1, 0) != 0) {
        FuzzSetup::fail();
    }
    std::size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    std::string result(text, length);
    lua_pop(L, 1);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    reference = luaL_newstate();
    luaL_openlibs(reference);
    ours = luaL_newstate();
    luaL_openlibs(ours);
    if (lua_cpcall(ours, prepareOurs, nullptr) != 0) {
        FuzzSetup::fail();
    }
    for (lua_State* L : {reference, ours}) {
        if (luaL_loadstring(L, kCompare) != 0) {
            FuzzSetup::fail();
        }
        lua_setglobal(L, "compareAll");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = std::min<std::size_t>(data[0], rest.size());
    const std::string subject = rest.substr(0, split);
    const std::string pattern = rest.substr(split);
    // Lua's own matcher backtracks without bound: keep its time small so that a slow input is
    // never mistaken for a hang of ours.
    int quantifiers = 0;
    for (const char c : pattern) {
        quantifiers += (c == '*' || c == '+' || c == '-' || c == '?') ? 1 : 0;
    }
    if (subject.size() > 48 || pattern.size() > 24 || quantifiers > 2) {
        return 0;
    }
    if (compare(ours, subject, pattern) != compare(reference, subject, pattern)) {
        FuzzSetup::fail();
    }
    // Garbage left for later would look like a leak of this input to the leak check.
    lua_gc(ours, LUA_GCCOLLECT, 0);
    lua_gc(reference, LUA_GCCOLLECT, 0);
    return 0;
}
