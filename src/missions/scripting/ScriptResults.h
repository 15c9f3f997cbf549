#pragma once

#include <lua.hpp>

#include <string>
#include <vector>

namespace Scripting {

// Pushes the result of a bound method onto the Lua stack of the call.
template <class T>
struct ScriptResult {
    static_assert(sizeof(T) == 0,
                  "bound methods answer void, int, float, bool, std::string or a std::vector of those");
};

template <>
struct ScriptResult<int> {
    static void push(lua_State* L, int value) { lua_pushinteger(L, value); }
};

template <>
struct ScriptResult<float> {
    static void push(lua_State* L, float value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
};

template <>
struct ScriptResult<bool> {
    static void push(lua_State* L, bool value) { lua_pushboolean(L, value ? 1 : 0); }
};

template <>
struct ScriptResult<std::string> {
    static void push(lua_State* L, const std::string& value) { lua_pushlstring(L, value.data(), value.size()); }
};

// A list becomes a new Lua array: element i of the list under the key i + 1.
template <class Element>
struct ScriptResult<std::vector<Element>> {
    static void push(lua_State* L, const std::vector<Element>& values)
    {
        lua_createtable(L, static_cast<int>(values.size()), 0);
        int key = 1;
        for (const Element& value : values) {
            ScriptResult<Element>::push(L, value);
            lua_rawseti(L, -2, key++);
        }
    }
};

} // namespace Scripting
