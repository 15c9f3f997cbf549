#pragma once

#include <lua.hpp>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <type_traits>

namespace Scripting {

// Raises the Lua error for an argument a bound method cannot take: "bad argument #<position>
// to '<Type>:<method>' (<expected> expected, got <what the script passed>)". Must be called
// from inside a method trampoline (it reads the method's name from the running closure); it is
// defined in MethodTrampoline.cpp, next to the closure layout it reads.
[[noreturn]] void raiseArgumentError(lua_State* L, int stackIndex, int position, const char* expected);

// Strict conversion of one script argument to the parameter type of a bound method. The
// stack index is where the argument lies; the position is the one the script author sees
// (1 = the first argument after the object). Types outside this list do not compile.
template <class T>
struct ScriptArgument {
    static_assert(sizeof(T) == 0, "bound methods take int, float, bool or std::string parameters");
};

// A number with a whole value inside the int range; numeric strings are not taken.
template <>
struct ScriptArgument<int> {
    static int get(lua_State* L, int stackIndex, int position)
    {
        if (lua_type(L, stackIndex) == LUA_TNUMBER) {
            const lua_Number value = lua_tonumber(L, stackIndex);
            if (value >= INT_MIN && value <= INT_MAX && value == std::floor(value)) {
                return static_cast<int>(value);
            }
        }
        raiseArgumentError(L, stackIndex, position, "int");
    }
};

// Any finite number that a float can hold.
template <>
struct ScriptArgument<float> {
    static float get(lua_State* L, int stackIndex, int position)
    {
        if (lua_type(L, stackIndex) == LUA_TNUMBER) {
            const lua_Number value = lua_tonumber(L, stackIndex);
            if (std::isfinite(value) && std::fabs(value) <= FLT_MAX) {
                return static_cast<float>(value);
            }
        }
        raiseArgumentError(L, stackIndex, position, "float");
    }
};

// Any value, by Lua's truthiness (nil and false are false); only a missing argument is refused.
template <>
struct ScriptArgument<bool> {
    static bool get(lua_State* L, int stackIndex, int position)
    {
        if (lua_type(L, stackIndex) == LUA_TNONE) {
            raiseArgumentError(L, stackIndex, position, "bool");
        }
        return lua_toboolean(L, stackIndex) != 0;
    }
};

// A string, or a number written as Lua writes it. Embedded zero bytes are kept.
template <>
struct ScriptArgument<std::string> {
    static std::string get(lua_State* L, int stackIndex, int position)
    {
        const int type = lua_type(L, stackIndex);
        if (type != LUA_TSTRING && type != LUA_TNUMBER) {
            raiseArgumentError(L, stackIndex, position, "string");
        }
        std::size_t length = 0;
        const char* text = lua_tolstring(L, stackIndex, &length);
        return std::string(text, length);
    }
};

} // namespace Scripting
