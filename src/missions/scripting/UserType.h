#pragma once

#include "missions/scripting/MethodTrampoline.h"
#include "missions/scripting/ProtectedCall.h"
#include "missions/scripting/TextLimits.h"

#include <lua.hpp>

#include <cstddef>
#include <string>

namespace Scripting {

namespace detail {

// One registry key per bound C++ type (the address of this variable), under which a state
// keeps that type's metatable.
template <class T>
struct TypeKey {
    static inline const char key = 0;
};

template <class T>
void* typeKey()
{
    return const_cast<char*>(&TypeKey<T>::key);
}

} // namespace detail

// The registration of one C++ class as a Lua user type: a metatable whose __index is the
// method table, which is also the global of the type's name. Objects reach scripts only as
// globals pointing at live C++ objects (see ScriptState::setGlobal); nothing is constructed,
// copied or destroyed by Lua.
//
//     state.addType<Ship>("Ship").method("getFuel", &Ship::getFuel).method("adjustFuel", &Ship::adjustFuel);
//
// Any member of T or of a base of T can be bound; virtual members dispatch as in C++.
template <class T>
class UserType {
public:
    UserType(lua_State* state, std::string typeName) : L(state), name(std::move(typeName)) {}

    // Binds a member under a Lua name; scripts call it as object:luaName(...). A string
    // argument longer than `textLimit` bytes is refused with a script error.
    template <class Member>
    UserType& method(const std::string& luaName, Member member, std::size_t textLimit = maxNameBytes)
    {
        protect(L, [&](lua_State* state) {
            lua_pushlightuserdata(state, detail::typeKey<T>());
            lua_rawget(state, LUA_REGISTRYINDEX);
            lua_getfield(state, -1, "__index");
            detail::pushMethod<T>(state, -2, name, luaName, member, textLimit);
            lua_setfield(state, -2, luaName.c_str());
            lua_pop(state, 2);
        });
        return *this;
    }

    const std::string& typeName() const { return name; }

private:
    lua_State* L;
    std::string name;
};

} // namespace Scripting
