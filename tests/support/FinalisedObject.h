#pragma once

#include <lua.hpp>

// Pushes a Lua object whose finaliser is `finaliser`: it runs when a collection frees the
// object or the state is closed. Scripts cannot make such objects; tests use them to see when
// the host collects or closes a state.
inline void pushFinalisedObject(lua_State* L, lua_CFunction finaliser)
{
    lua_newuserdata(L, 1);
    lua_newtable(L);
    lua_pushcfunction(L, finaliser);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
}
