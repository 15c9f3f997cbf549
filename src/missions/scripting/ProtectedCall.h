#pragma once

#include <lua.hpp>

#include <string>
#include <type_traits>

namespace Scripting {

// Every entry into a Lua state goes through a protected call, so that a Lua error (or an
// allocation failure) can never reach the panic handler. The body runs inside lua_cpcall;
// a Lua error raised in it becomes a LuaError here, and a std::exception thrown by it is
// carried across Lua and thrown again on this side.
void runProtected(lua_State* L, void (*body)(lua_State*, void*), void* data);

template <class Body>
void protect(lua_State* L, Body&& body)
{
    using BodyType = std::remove_reference_t<Body>;
    runProtected(
        L, [](lua_State* state, void* data) { (*static_cast<BodyType*>(data))(state); },
        const_cast<void*>(static_cast<const void*>(&body)));
}

// The text of the error value at the given stack index, without touching the stack (no
// conversion, no allocation): strings as they are, numbers formatted, anything else described.
std::string errorText(lua_State* L, int index);

} // namespace Scripting
